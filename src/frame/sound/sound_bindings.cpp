#include "frame/bindings.h"
#include "frame/sound/sound_manager.h"

namespace tactics {
namespace {

using AudioType = AudioInfo::AudioType;

template <AudioType kCategory>
float GetVolume() {
    return CMgrAudio::Volume(kCategory);
}

template <AudioType kCategory>
void SetVolume(float volume) {
    CMgrAudio::SetVolume(kCategory, volume);
}

}  // namespace

void DescribeSound(Registry& registry) {
    registry.Class<AudioInfo, Record>("AudioInfo")
        .Property("CriAs", &AudioInfo::CriAs)
        .Property("Name", &AudioInfo::Name);
    registry.Enum<AudioType>("AudioInfo.AudioType", {{"None", AudioType::None},
                                                     {"BGM", AudioType::BGM},
                                                     {"Effect", AudioType::Effect},
                                                     {"Role", AudioType::Role},
                                                     {"Fight", AudioType::Fight},
                                                     {"Plot", AudioType::Plot}});
    DescribeManager<CMgrAudio>(registry, "CMgrAudio")
        .StaticProperty("Vol_All", &CMgrAudio::MasterVolume, &CMgrAudio::SetMasterVolume)
        .StaticProperty("Vol_BGM", &GetVolume<AudioType::BGM>, &SetVolume<AudioType::BGM>)
        .StaticProperty("Vol_Effect", &GetVolume<AudioType::Effect>, &SetVolume<AudioType::Effect>)
        .StaticProperty("Vol_Role", &GetVolume<AudioType::Role>, &SetVolume<AudioType::Role>)
        .StaticProperty("Vol_Fight", &GetVolume<AudioType::Fight>, &SetVolume<AudioType::Fight>)
        .StaticProperty("Vol_Plot", &GetVolume<AudioType::Plot>, &SetVolume<AudioType::Plot>)
        .StaticProperty("Vol_Speed", &CMgrAudio::Speed, &CMgrAudio::SetSpeed)
        .Method("AddCueSheet", &CMgrAudio::AddCueSheet)
        .Method("PlayBGM", &CMgrAudio::PlayBGM, 1.0f, 0.0f, false, 1000, 1000, "Normal")
        .Method("PlayEffect", &CMgrAudio::PlayEffect, 1.0f, 0.0f, false, 0, 0, "Normal")
        .Method("PlayRole", &CMgrAudio::PlayRole, 1.0f, 0.0f, false, 0, 0, "Normal")
        .Method("PlayFight", &CMgrAudio::PlayFight, 1.0f, 0.0f, false, 0, 0, "Normal")
        .Method("PlayPlot", &CMgrAudio::PlayPlot, 1.0f, 0.0f, false, 0, 0, "Normal")
        .Method("PlayFightLap", &CMgrAudio::PlayFightLap, 1.0f, 0.0f, false, 0, 0)
        .Method("PauseBGM", &CMgrAudio::PauseBGM, "")
        .Method("PauseEffect", &CMgrAudio::PauseEffect, "")
        .Method("PauseRole", &CMgrAudio::PauseRole, "")
        .Method("PauseFight", &CMgrAudio::PauseFight, "")
        .Method("PausePlot", &CMgrAudio::PausePlot, "")
        .Method("PauseAll", &CMgrAudio::PauseAll)
        .Method("StopBGM", &CMgrAudio::StopBGM, "", true)
        .Method("StopEffect", &CMgrAudio::StopEffect, "", true)
        .Method("StopRole", &CMgrAudio::StopRole, "", true)
        .Method("StopFight", &CMgrAudio::StopFight, "", true)
        .Method("StopPlot", &CMgrAudio::StopPlot, "", true)
        .Method("StopAll", &CMgrAudio::StopAll)
        .Method("ClearFightAudio", &CMgrAudio::ClearFightAudio)
        .Method("CheckRoleStatus", &CMgrAudio::CheckRoleStatus)
        .Method("CheckPlotStatus", &CMgrAudio::CheckPlotStatus)
        .Method("CheckStatus", &CMgrAudio::CheckStatus);
}

}  // namespace tactics

/*
 * Registers the audio record, its categories and the audio manager with the script registry. The
 * manager's static functions take a category as an argument, while a script property has none, so
 * small templates fix the category at compile time and give each property its own pair of
 * functions. Volumes appear twice, in names that differ only in the case of the first letter:
 * "Vol_" goes through the manager's getters and setters, "vol_" goes straight to the stored
 * values.
 */
#include "frame/bindings.h"
#include "frame/sound/sound_manager.h"

namespace tactics {
namespace {

using AudioType = AudioInfo::AudioType;

// Each category used below yields a separate plain function whose address can be registered as a
// getter.
template <AudioType kCategory>
float GetVolume() {
    return CMgrAudio::Volume(kCategory);
}

template <AudioType kCategory>
void SetVolume(float volume) {
    CMgrAudio::SetVolume(kCategory, volume);
}

template <AudioType kCategory>
float GetStoredVolume() {
    return CMgrAudio::VolumeStore(kCategory);
}

// Assigns through the reference that VolumeStore returns and does not pass through
// CMgrAudio::SetVolume, so anything done there beyond storing is left out.
template <AudioType kCategory>
void StoreVolume(float volume) {
    CMgrAudio::VolumeStore(kCategory) = volume;
}

template <AudioType kCategory>
CMgrAudio::LaneTable GetLanes() {
    return CMgrAudio::LaneStore(kCategory);
}

// Replaces the whole table of one category; it does not merge with the lanes already there.
template <AudioType kCategory>
void SetLanes(const CMgrAudio::LaneTable& lanes) {
    CMgrAudio::LaneStore(kCategory) = lanes;
}

}  // namespace

void DescribeSound(Registry& registry) {
    // _poolId is given a getter and no setter, so it is registered for reading only. CriAs and
    // _criAs reach the same member, so a write through one is seen through the other.
    registry.Class<AudioInfo, Record>("AudioInfo")
        .Field("_criAs", &AudioInfo::_criAs)
        .Field("_type", &AudioInfo::_type)
        .Field("_vpTimeStretch", &AudioInfo::_vpTimeStretch)
        .StaticProperty("_poolId", [] { return AudioInfo::_poolId; })
        .Field("_volume", &AudioInfo::_volume)
        .Field("_name", &AudioInfo::_name)
        .Field("iep", &AudioInfo::iep)
        .Property(
            "CriAs", [](const AudioInfo& self) { return self._criAs; },
            [](AudioInfo& self, Handle<CueSource> source) { self._criAs = source; })
        .Property("Name", &AudioInfo::Name);
    // The text names are what scripts see, so a new category needs an entry here as well as its
    // own properties on the manager below.
    registry.Enum<AudioType>("AudioInfo.AudioType", {{"None", AudioType::None},
                                                     {"BGM", AudioType::BGM},
                                                     {"Effect", AudioType::Effect},
                                                     {"Role", AudioType::Role},
                                                     {"Fight", AudioType::Fight},
                                                     {"Plot", AudioType::Plot}});
    // Default arguments are not part of a member pointer's type, so the values after each pointer
    // restate them for the trailing parameters. PlayBGM differs from the other categories in
    // passing 1000 and 1000 where they pass 0 and 0, and PlayFightLap has no closing "Normal". A
    // change to a signature has to be matched here. "vol_All" uses the store of AudioType::None,
    // while "Vol_All" goes through the master volume functions. The speed lambdas wrap SpeedStore
    // so that reading returns a plain value and writing assigns to the store.
    DescribeManager<CMgrAudio>(registry, "CMgrAudio")
        .StaticProperty("Vol_All", &CMgrAudio::MasterVolume, &CMgrAudio::SetMasterVolume)
        .StaticProperty("Vol_BGM", &GetVolume<AudioType::BGM>, &SetVolume<AudioType::BGM>)
        .StaticProperty("Vol_Effect", &GetVolume<AudioType::Effect>, &SetVolume<AudioType::Effect>)
        .StaticProperty("Vol_Role", &GetVolume<AudioType::Role>, &SetVolume<AudioType::Role>)
        .StaticProperty("Vol_Fight", &GetVolume<AudioType::Fight>, &SetVolume<AudioType::Fight>)
        .StaticProperty("Vol_Plot", &GetVolume<AudioType::Plot>, &SetVolume<AudioType::Plot>)
        .StaticProperty("Vol_Speed", &CMgrAudio::Speed, &CMgrAudio::SetSpeed)
        .StaticProperty("_CacheBGMList", &GetLanes<AudioType::BGM>, &SetLanes<AudioType::BGM>)
        .StaticProperty("_CacheEffectList", &GetLanes<AudioType::Effect>,
                        &SetLanes<AudioType::Effect>)
        .StaticProperty("_CacheRoleList", &GetLanes<AudioType::Role>, &SetLanes<AudioType::Role>)
        .StaticProperty("_CacheFightList", &GetLanes<AudioType::Fight>, &SetLanes<AudioType::Fight>)
        .StaticProperty("_CachePlotList", &GetLanes<AudioType::Plot>, &SetLanes<AudioType::Plot>)
        .StaticProperty("vol_All", &GetStoredVolume<AudioType::None>, &StoreVolume<AudioType::None>)
        .StaticProperty("vol_BGM", &GetStoredVolume<AudioType::BGM>, &StoreVolume<AudioType::BGM>)
        .StaticProperty("vol_Effect", &GetStoredVolume<AudioType::Effect>,
                        &StoreVolume<AudioType::Effect>)
        .StaticProperty("vol_Role", &GetStoredVolume<AudioType::Role>,
                        &StoreVolume<AudioType::Role>)
        .StaticProperty("vol_Fight", &GetStoredVolume<AudioType::Fight>,
                        &StoreVolume<AudioType::Fight>)
        .StaticProperty("vol_Plot", &GetStoredVolume<AudioType::Plot>,
                        &StoreVolume<AudioType::Plot>)
        .StaticProperty(
            "vol_Speed", [] { return CMgrAudio::SpeedStore(); },
            [](float speed) { CMgrAudio::SpeedStore() = speed; })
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

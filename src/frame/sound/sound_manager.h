#pragma once

#include "frame/manager.h"
#include "frame/sound/sound_lane.h"
#include "platform/core/dictionary.h"

namespace tactics {

/// Plays every sound of the game, on lanes in five categories. All instances share one state.
/// Before Init there are no lane tables, and whatever needs one is an error.
///
/// Delays and fades are in milliseconds, whatever their names say. In a pause or a stop, no lane
/// id means every lane of the category.
class CMgrAudio : public MgrBase<CMgrAudio> {
public:
    using AudioType = AudioInfo::AudioType;
    using LaneTable = Dictionary<std::string, Ref<AudioInfo>>;

    std::string GetName() const override { return "Mgr_Audio"; }
    void Init() override;
    /// `path` is both the sheet's name and its place in the content cache.
    void AddCueSheet(const std::string& path) const;

    /// Leaves a cue that the lane is playing already as it is.
    void PlayBGM(const OptionalText& pName, float volume = 1, float delay = 0, bool isLoop = false,
                 int fadeInSeconds = 1000, int fadeOutSeconds = 1000,
                 const std::string& aid = "Normal");
    void PlayEffect(const OptionalText& pName, float volume = 1, float delay = 0,
                    bool isLoop = false, int fadeInSeconds = 0, int fadeOutSeconds = 0,
                    const std::string& aid = "Normal");
    void PlayRole(const OptionalText& pName, float volume = 1, float delay = 0, bool isLoop = false,
                  int fadeInSeconds = 0, int fadeOutSeconds = 0, const std::string& aid = "Normal");
    void PlayFight(const OptionalText& pName, float volume = 1, float delay = 0,
                   bool isLoop = false, int fadeInSeconds = 0, int fadeOutSeconds = 0,
                   const std::string& aid = "Normal");
    void PlayPlot(const OptionalText& pName, float volume = 1, float delay = 0, bool isLoop = false,
                  int fadeInSeconds = 0, int fadeOutSeconds = 0, const std::string& aid = "Normal");
    /// On the first battle-sound lane that is free, or a new one; with eleven busy, not at all.
    void PlayFightLap(const OptionalText& pName, float volume = 1, float delay = 0,
                      bool isLoop = false, int fadeInSeconds = 0, int fadeOutSeconds = 0);

    // A second pause resumes.
    void PauseBGM(const OptionalText& aid = "") { Pause(AudioType::BGM, aid); }
    void PauseEffect(const OptionalText& aid = "") { Pause(AudioType::Effect, aid); }
    void PauseRole(const OptionalText& aid = "") { Pause(AudioType::Role, aid); }
    void PauseFight(const OptionalText& aid = "") { Pause(AudioType::Fight, aid); }
    void PausePlot(const OptionalText& aid = "") { Pause(AudioType::Plot, aid); }
    void PauseAll();

    void StopBGM(const OptionalText& aid = "", bool cFade = true);
    void StopEffect(const OptionalText& aid = "", bool cFade = true);
    void StopRole(const OptionalText& aid = "", bool cFade = true);
    void StopFight(const OptionalText& aid = "", bool cFade = true);
    void StopPlot(const OptionalText& aid = "", bool cFade = true);
    void StopAll();
    void ClearFightAudio();

    /// Whether the voice has played to its end.
    bool CheckRoleStatus(const std::string& aid) const;
    /// Whether the story sound is preparing or playing.
    bool CheckPlotStatus(const std::string& aid) const;
    /// A SoundStatus; -1 when there is no such lane.
    int CheckStatus(int type, const std::string& aid) const;

    // To the scripts these are Vol_All, Vol_BGM and its four kin, and Vol_Speed.
    static float MasterVolume();
    static void SetMasterVolume(float volume);
    static float Volume(AudioType category);
    static void SetVolume(AudioType category, float volume);
    static float Speed();
    /// Battle sounds keep step with it. A lane that PlayFight makes later does so only from the
    /// next change on.
    static void SetSpeed(float speed);

    // What the properties above keep their values in. Scripts reach these as _CacheBGMList and
    // its four kin, vol_All, vol_BGM and its kin, and vol_Speed; setting one applies nothing.
    /// None before Init.
    static LaneTable& LaneStore(AudioType category);
    /// AudioType::None stands for the master volume.
    static float& VolumeStore(AudioType category);
    static float& SpeedStore();

private:
    Ref<AudioInfo> GetOrCreateLane(AudioType category, const std::string& aid);
    static void Pause(AudioType category, const OptionalText& aid);
    static void Stop(AudioType category, const OptionalText& aid, bool cFade);
};

}  // namespace tactics

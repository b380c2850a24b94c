#pragma once

#include <functional>
#include <string>

#include "platform/audio/cue_source.h"
#include "platform/audio/voice_pool.h"
#include "platform/scene/scene_object.h"

namespace tactics {

/// Who waits out the lanes' delayed plays. A service; the battle stage fills it in.
struct DelayedSoundHost {
    /// With none the play is dropped, and when the host goes so do the plays that wait on it.
    std::function<Handle<Component>()> find;
};

/// A sound lane: one source, found again by its category and its id.
class AudioInfo : public Record {
public:
    enum class AudioType { None, BGM, Effect, Role, Fight, Plot };

    struct Request {
        std::string cue;
        float volume;
        float delayMilliseconds;  // of game time; below 1 it plays at once
        bool loops;
        int fadeInMilliseconds;
        int fadeOutMilliseconds;
    };

    // The lane's state, as scripts see it too.
    Handle<CueSource> _criAs;
    AudioType _type;
    Ref<VoicePool> _vpTimeStretch;  // battle-sound lanes only
    static constexpr uint32_t _poolId = 10000;
    float _volume = 1;
    std::string _name = "null";
    Routine iep;  // the latest delayed play, the only one that a stop or a new play cancels

    AudioInfo(AudioType type, const std::string& aid, SceneObject& parent);

    /// The cue of the last play.
    const std::string& Name() const { return _name; }
    /// A lane whose source is gone counts as stopped.
    SoundStatus Status() const { return _criAs ? _criAs->Status() : SoundStatus::Stopped; }
    bool IsBusy() const;

    void Play(const Request& request);
    /// Cancels the latest delayed play; without `cFade`, a lane that is in the middle of a fade
    /// is left alone.
    void Stop(bool cFade);
    void TogglePause() const;
    void ApplyVolume() const;
    void SetSpeed(float speed) const;
    /// Gives up its voices, its latest delayed play and its object, without which no earlier one
    /// can sound.
    void Release();

private:
    bool ApplySettings(const Request& request);
    Routine IePlay(Request request);
};

}  // namespace tactics

#pragma once

#include <string>

#include "platform/audio/voice.h"
#include "platform/scene/component.h"

namespace tactics {

/// Plays cues by name, one at a time: the one before fades out while the next fades in.
class CueSource : public Component {
public:
    // These count from the next play or stop.
    bool loop = false;
    int fadeInMilliseconds = 0;
    int fadeOutMilliseconds = 0;
    uint32_t voicePool = 0;

    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    /// A cue that no sheet holds is logged, and gives the error status.
    void Play(const std::string& cueName);
    void Stop();
    SoundStatus Status() const { return playing_.voice ? playing_.voice->Status() : idleStatus_; }
    bool IsFading() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// Outlasts plays and stops.
    bool IsPaused() const { return isPaused_; }
    void SetPaused(bool isPaused);
    /// How many times as long a cue takes, at the same pitch, if its voice pool stretches.
    float TimeStretch() const { return timeStretch_; }
    /// A ratio that is not finite and positive is refused, with a warning.
    void SetTimeStretch(float ratio);

private:
    struct Playback {
        std::shared_ptr<Voice> voice;
        float cueVolume = 1;
        bool stretches = false;
    };

    void ApplySettings() const;

    float volume_ = 1;
    float timeStretch_ = 1;
    bool isPaused_ = false;
    SoundStatus idleStatus_ = SoundStatus::Stopped;
    Playback playing_;
    Playback fadingOut_;
};

}  // namespace tactics

#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator_binding.h"
#include "platform/scene/component.h"

namespace tactics {

enum class TimelineTrackKind {
    /// Its object is active while a clip of the track covers the time, and inactive otherwise.
    Activation,
    /// Its object plays the clips' animation where they cover the time.
    Animation,
};

/// One stretch of a track. Times are seconds of the timeline.
struct TimelineClip : Record {
    float start = 0;
    /// 0 or less: the animation's length, or nothing for an activation track.
    float duration = 0;
    Ref<AnimationClip> animation;
    /// Seconds into the animation at which the stretch begins.
    float clipIn = 0;

    float Length() const;
};

struct TimelineTrack : Record {
    TimelineTrackKind kind = TimelineTrackKind::Animation;
    /// The object it drives, by names joined with "/" from the player's object; empty for that.
    std::string path;
    List<Ref<TimelineClip>> clips;
};

/// Tracks laid out in time, which a timeline player plays. A ".playable" file.
class TimelineAsset : public Asset {
public:
    List<Ref<TimelineTrack>> tracks;
    /// 0 or less: where the last clip ends.
    float length = 0;

    float Duration() const;
};

/// What a timeline does at its end.
enum class TimelineWrap { None, Hold, Loop };
enum class TimelineUpdate { GameTime, UnscaledGameTime, Manual };

/// Plays a timeline on its object and those below. Each time it is enabled with `playOnAwake` it
/// starts again from `initialTime`, which may be set while the object is inactive.
class TimelinePlayer : public Component {
public:
    enum class PlayState { Stopped, Playing, Paused };

    Ref<TimelineAsset> playableAsset;
    bool playOnAwake = true;
    TimelineWrap extrapolationMode = TimelineWrap::None;
    TimelineUpdate timeUpdateMode = TimelineUpdate::GameTime;
    /// Seconds at which a play from the stopped state begins.
    double initialTime = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// From `initialTime` when stopped; otherwise from where it is.
    void Play();
    void Pause();
    void Resume();
    /// Back to the start, not playing; the objects stay as they are.
    void Stop();
    /// Sets everything to how it is at the present time, calling no events.
    void Evaluate();

    double GetTime() const { return time_; }
    /// The next step goes on from there.
    void SetTime(double seconds);
    double Duration() const { return playableAsset ? playableAsset->Duration() : 0; }
    PlayState State() const { return state_; }

    /// Moves the time on while playing; the frame calls it unless the mode is Manual.
    void Step(float seconds);

private:
    void Apply(double from, bool callsEvents);

    PlayState state_ = PlayState::Stopped;
    double time_ = 0;
    Ref<TimelineAsset> bound_;
    std::vector<std::vector<std::optional<ClipBinding>>> bindings_;  // by track and clip
    ListPlace place_;
};

}  // namespace tactics

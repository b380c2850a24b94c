/*
 * Plays timelines by moving a clock and setting each track's object to match it. Enabled players
 * stand in a service's list; the frame steps them, and Step settles what happens at the end before
 * Apply does the work. Apply receives the previous time as well, so it can finish clips just
 * passed and collect the events in between.
 */
#include "platform/animation/timeline.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

/// Steps every live timeline player once a frame, with the animators.
struct TimelineStepper {
    TimelineStepper() {
        World::Current().AddToFrame(Phase::Animation, [this] {
            players.ForEach([](TimelinePlayer& player) {
                // Manual players stay in the list and are merely skipped, so a change of mode
                // takes effect at the next frame.
                if (player.timeUpdateMode != TimelineUpdate::Manual) {
                    player.Step(player.timeUpdateMode == TimelineUpdate::GameTime
                                    ? Time::Delta()
                                    : Time::UnscaledDelta());
                }
            });
        });
    }

    StepList<TimelinePlayer> players;
};

}  // namespace

float TimelineClip::Length() const {
    if (duration > 0) {
        return duration;
    }
    // An animation of 2 seconds with clipIn 0.5 gives 1.5; a clipIn beyond its end gives 0.
    return animation ? std::max(0.0f, animation->Length() - clipIn) : 0;
}

float TimelineAsset::Duration() const {
    if (length > 0) {
        return length;
    }
    // Takes the latest end, so clips may stand in any order; without clips the result is 0.
    float end = 0;
    for (const Ref<TimelineTrack>& track : tracks) {
        for (const Ref<TimelineClip>& clip : track->clips) {
            end = std::max(end, clip->start + clip->Length());
        }
    }
    return end;
}

void TimelinePlayer::OnEnable() {
    Service<TimelineStepper>().players.Add(*this, place_);
    if (playOnAwake) {
        // Disabling keeps the state, so without this Play would go on from the old time instead of
        // initialTime.
        Stop();
        Play();
    }
}

void TimelinePlayer::OnDisable() {
    Service<TimelineStepper>().players.Remove(place_);
}

void TimelinePlayer::Play() {
    if (state_ == PlayState::Stopped) {
        time_ = initialTime;
    }
    state_ = PlayState::Playing;
    // Shows the first pose without events; those at the very start come with the first step, which
    // begins from this same time.
    Apply(time_, false);
}

void TimelinePlayer::Pause() {
    if (state_ == PlayState::Playing) {
        state_ = PlayState::Paused;
    }
}

void TimelinePlayer::Resume() {
    if (state_ == PlayState::Paused) {
        state_ = PlayState::Playing;
    }
}

void TimelinePlayer::Stop() {
    state_ = PlayState::Stopped;
    time_ = 0;
}

void TimelinePlayer::Evaluate() {
    Apply(time_, false);
}

void TimelinePlayer::SetTime(double seconds) {
    time_ = std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
}

void TimelinePlayer::Step(float seconds) {
    // The finite test also stops NaN, which would pass the comparison with 0.
    if (state_ != PlayState::Playing || !playableAsset || !std::isfinite(seconds) || seconds < 0) {
        return;
    }
    const double before = time_;
    time_ += seconds;
    const double duration = Duration();
    if (time_ < duration) {
        Apply(before, true);
        return;
    }
    switch (extrapolationMode) {
        case TimelineWrap::Hold:
            // The state remains Playing, so later steps return here and are held at the end again.
            time_ = duration;
            Apply(before, true);
            break;
        case TimelineWrap::Loop:
            Apply(before, true);  // up to the end
            // With a duration of 4, a time of 4.5 becomes 0.5. A duration of 0 is handled apart
            // because fmod would give NaN.
            time_ = duration > 0 ? std::fmod(time_, duration) : 0;
            Apply(0, true);
            break;
        case TimelineWrap::None:
            time_ = duration;
            Apply(before, true);
            // Stop resets the time, so the final pose must be applied before it.
            Stop();
            break;
    }
}

void TimelinePlayer::Apply(double from, bool callsEvents) {
    if (!playableAsset) {
        return;
    }
    // Bindings are kept by track index, so another asset or track count discards them all.
    if (bound_ != playableAsset || bindings_.size() != size_t(playableAsset->tracks.Count())) {
        bound_ = playableAsset;
        bindings_.assign(playableAsset->tracks.Count(), {});
    }
    // Event handlers may destroy the player or the object, so both handles are tested before each
    // event is sent.
    const Handle<TimelinePlayer> self(this);
    for (int t = 0; t < playableAsset->tracks.Count(); ++t) {
        const TimelineTrack& track = *playableAsset->tracks[t];
        const Handle<SceneObject> object =
            track.path.empty() ? Handle<SceneObject>(Owner()) : Owner().Find(track.path);
        if (!object) {
            continue;
        }
        auto& clips = bindings_[t];
        clips.resize(track.clips.Count());
        bool covered = false;
        std::vector<Ref<ClipEvent>> due;
        for (int c = 0; c < track.clips.Count(); ++c) {
            const TimelineClip& clip = *track.clips[c];
            const double end = clip.start + clip.Length();
            // The end is excluded: of two clips that meet at 3, only the second covers 3.
            const bool inside = time_ >= clip.start && time_ < end;
            covered |= inside;
            if (track.kind != TimelineTrackKind::Animation || !clip.animation) {
                continue;
            }
            // A clip that the time has just passed is left at its end.
            if (!inside && !(from < end && time_ >= end)) {
                continue;
            }
            const AnimationClip& animation = *clip.animation;
            // For a clip from 2 to 5 with clipIn 0.5, a time of 5.2 gives 3.5. If the animation
            // lasts 3 seconds, looping turns that into 0.5; otherwise it stays at 3.
            const double local = std::min(time_, end) - clip.start + clip.clipIn;
            const double length = animation.Length();
            if (!clips[c]) {
                clips[c].emplace(animation, *object);
            }
            clips[c]->Apply(static_cast<float>(
                animation.loop && length > 0 ? std::fmod(local, length) : std::min(local, length)));
            if (callsEvents) {
                // When the step reaches back to the clip's start or earlier, events are collected
                // from clipIn on; otherwise from where the last step ended.
                const bool begins = from <= clip.start;
                CollectClipEvents(animation, begins ? clip.clipIn : from - clip.start + clip.clipIn,
                                  local, begins, due);
            }
        }
        if (track.kind == TimelineTrackKind::Activation && object->IsActiveSelf() != covered) {
            object->SetActive(covered);
        }
        for (const Ref<ClipEvent>& event : due) {
            if (!self || !object) {
                return;
            }
            Guarded([&] { SendClipEvent(*object, *event); });
        }
    }
}

}  // namespace tactics

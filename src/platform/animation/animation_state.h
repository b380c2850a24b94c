#pragma once

#include <deque>

#include "platform/animation/skeleton.h"
#include "platform/ui/events/signal.h"

namespace tactics {

/// One clip playing, or waiting to play, on a track.
struct TrackEntry : Record {
    Ref<SkeletonClip> animation;  // none for the empty clip that blends a track out
    int trackIndex = 0;
    bool loop = false;
    float timeScale = 1;
    /// Seconds on the track before it starts, once it is queued after another.
    float delay = 0;
    /// Seconds that it has played.
    float trackTime = 0;
    float mixDuration = 0;
    float mixTime = 0;
    /// How much of its pose is laid over what the tracks below it made.
    float alpha = 1;
    Ref<TrackEntry> mixingFrom;
    Ref<TrackEntry> next;

    /// Empty for the empty clip.
    std::string AnimationName() const;
    /// Seconds into the clip: past the end a loop starts over and anything else holds its end.
    float AnimationTime() const;
    /// After one whole pass.
    bool IsComplete() const;

private:
    friend class AnimationState;

    // The track time at the last update (-1 before the first), and the passes through the clip
    // already reported complete.
    float lastTrackTime_ = -1;
    int completedPasses_ = 0;
    bool hasEnded_ = false;
};

inline Json ToArgument(const Ref<TrackEntry>& entry) {
    return Json(entry ? entry->AnimationName() : "");
}
inline Json ToArgument(const Ref<SkeletonEvent>& event) {
    return Json(event ? event->Name() : "");
}

using TrackSignal = Signal<Ref<TrackEntry>>;
using KeyedEventSignal = Signal<Ref<TrackEntry>, Ref<SkeletonEvent>>;

/// Plays clips on tracks and blends between them. What happens while it steps is queued, and handed
/// to the listeners once the step is over, since a listener may well set another clip. Setting and
/// asking work also while the figure is not stepped.
class AnimationState : public Record {
public:
    SignalRef<Ref<TrackEntry>> Start = New<TrackSignal>();
    /// Another clip took over before this one ended.
    SignalRef<Ref<TrackEntry>> Interrupt = New<TrackSignal>();
    /// The entry will never be applied again.
    SignalRef<Ref<TrackEntry>> End = New<TrackSignal>();
    /// After every whole pass through the clip, looped or not.
    SignalRef<Ref<TrackEntry>> Complete = New<TrackSignal>();
    SignalRef<Ref<TrackEntry>, Ref<SkeletonEvent>> Event = New<KeyedEventSignal>();
    /// Speeds up or slows down every track.
    float timeScale = 1;

    explicit AnimationState(Ref<SkeletonData> data);

    const Ref<SkeletonData>& Data() const { return data_; }

    /// Replaces what the track plays, blending from it. Throws for a name that the data lacks.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    Ref<TrackEntry> SetClip(int track, Ref<SkeletonClip> clip, bool loop);
    /// Plays after what is queued on the track; a delay of 0 or less counts from the end of the
    /// last clip queued, less the blend.
    Ref<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    Ref<TrackEntry> AddClip(int track, Ref<SkeletonClip> clip, bool loop, float delay);
    /// Blends the track out to the setup pose over `mixDuration` seconds.
    Ref<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    /// Leaves the track without a clip, at once.
    void ClearTrack(int track);
    void ClearTracks();
    /// None when nothing plays on it.
    Ref<TrackEntry> GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    /// Moves time on, in seconds; queues what happened.
    void Update(float seconds);
    /// Poses the skeleton from the setup pose and every track, the lowest first.
    void Apply(Skeleton& skeleton);
    /// Hands what was queued to the listeners; what they cause is handed on in the same call.
    void DeliverEvents();

private:
    enum class Happening { Start, Interrupt, End, Complete, Event };
    struct Queued {
        Happening what = Happening::Start;
        Ref<TrackEntry> entry;
        Ref<SkeletonEvent> event;
    };

    Ref<TrackEntry> NewEntry(int track, Ref<SkeletonClip> clip, bool loop,
                             const TrackEntry* last) const;
    Ref<SkeletonClip> Require(std::string_view name) const;
    void Replace(int track, Ref<TrackEntry> entry, bool interrupt);
    void EndEntry(const Ref<TrackEntry>& entry);
    void ReportPasses(const Ref<TrackEntry>& entry, float before);
    void UpdateMixing(TrackEntry& entry, float seconds);
    void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha);

    Ref<SkeletonData> data_;
    std::vector<Ref<TrackEntry>> tracks_;
    std::deque<Queued> queue_;
    bool isDelivering_ = false;
    bool slotsChanged_ = false;  // an entry ended, so its pictures and colours go back
    std::vector<Ref<SkeletonEvent>> foundEvents_;
    std::vector<std::vector<BonePose>> bases_;  // by depth of blending; kept for their memory
    size_t baseDepth_ = 0;
};

}  // namespace tactics

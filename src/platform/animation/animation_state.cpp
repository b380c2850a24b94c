/*
 * Plays skeleton clips on numbered tracks, blends from one to the next and tells listeners what
 * happened. Update advances the times and swaps in waiting entries, Apply turns those times into a
 * pose, and DeliverEvents raises what has been queued. On a track, `next` links the entries still
 * waiting and `mixingFrom` those fading out below the current one. Listeners are called from
 * DeliverEvents alone, so they can change tracks without disturbing a running Update.
 */
#include "platform/animation/animation_state.h"

#include <cmath>

#include "platform/core/number.h"

namespace tactics {
namespace {

// An entry without a clip, as SetEmptyAnimation makes, lasts 0 seconds.
float DurationOf(const TrackEntry& entry) {
    return entry.animation ? entry.animation->duration : 0;
}

// Past this many passes in one step, a tiny looped clip reports only its last.
constexpr int kMostPassesReported = 1000;
// Past this many passes in all, passes are no longer counted.
constexpr double kMostPasses = 1e9;
// Past this many blends at once on a track, the oldest is dropped.
constexpr int kDeepestBlend = 8;

}  // namespace

std::string TrackEntry::AnimationName() const {
    return animation ? animation->name : std::string();
}

// With a clip of 2 seconds and a track time of 5, a looped entry stands at 1 and any other holds
// its end at 2.
float TrackEntry::AnimationTime() const {
    const float duration = DurationOf(*this);
    if (loop && duration > 0) {
        return std::fmod(trackTime, duration);
    }
    return std::min(trackTime, duration);
}

// For a looped entry this means that at least one pass is over.
bool TrackEntry::IsComplete() const {
    return trackTime >= DurationOf(*this);
}

AnimationState::AnimationState(Ref<SkeletonData> data) : data_(std::move(data)) {
    if (!data_) {
        throw Error("an animation state needs skeleton data");
    }
}

// Throws before a track is touched, so a wrong name leaves the playback as it was.
Ref<SkeletonClip> AnimationState::Require(std::string_view name) const {
    Ref<SkeletonClip> clip = data_->FindAnimation(name);
    if (!clip) {
        throw Error("the skeleton \"{}\" has no clip \"{}\"", data_->name, name);
    }
    return clip;
}

Ref<TrackEntry> AnimationState::NewEntry(int track, Ref<SkeletonClip> clip, bool loop,
                                         const TrackEntry* last) const {
    const Ref<TrackEntry> entry = New<TrackEntry>();
    entry->trackIndex = track;
    entry->loop = loop;
    // Read before the clip is moved away below. With no entry to come from, the blend time is 0.
    entry->mixDuration = last ? data_->GetMix(last->animation.Get(), clip.Get()) : 0;
    entry->animation = std::move(clip);
    return entry;
}

Ref<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    return SetClip(track, Require(name), loop);
}

Ref<TrackEntry> AnimationState::SetClip(int track, Ref<SkeletonClip> clip, bool loop) {
    if (track < 0) {
        throw Error("track {} is not a track", track);
    }
    const Ref<TrackEntry> current = GetCurrent(track);
    const Ref<TrackEntry> entry = NewEntry(track, std::move(clip), loop, current.Get());
    Replace(track, entry, true);
    return entry;
}

void AnimationState::Replace(int track, Ref<TrackEntry> entry, bool interrupt) {
    if (tracks_.size() <= static_cast<size_t>(track)) {
        // Setting track 3 first leaves tracks 0 to 2 null, which is why the loops over tracks test
        // each entry.
        tracks_.resize(track + 1);
    }
    const Ref<TrackEntry> current = tracks_[track];
    if (current) {
        // Drops what waited behind the old entry. The new entry keeps its own `next`, so a queue
        // goes on when Update hands over to its first member.
        current->next = nullptr;
        if (interrupt) {
            queue_.push_back({Happening::Interrupt, current, nullptr});
        }
        // Negative until the first Update. If "run" replaces "walk" and "jump" replaces "run"
        // before any Update, "jump" blends straight from "walk".
        if (current->lastTrackTime_ < 0) {
            // Never shown: the new one takes its place outright.
            entry->mixingFrom = current->mixingFrom;
            // Must come before EndEntry, which follows `mixingFrom` and would end the clip that is
            // still fading out.
            current->mixingFrom = nullptr;
            EndEntry(current);
        } else {
            entry->mixingFrom = current;
        }
        // Without a blend time everything below ends at once. Written as a negation so that a
        // value that is no number counts as none.
        if (entry->mixingFrom && !(entry->mixDuration > 0)) {
            EndEntry(entry->mixingFrom);
            entry->mixingFrom = nullptr;
        }
        // Clips set faster than they blend would otherwise pile up without end.
        TrackEntry* deepest = entry.Get();
        for (int depth = 0; deepest->mixingFrom; ++depth, deepest = deepest->mixingFrom.Get()) {
            // Eight fading entries stay below the new one; a ninth is ended with whatever hangs
            // under it.
            if (depth == kDeepestBlend) {
                EndEntry(deepest->mixingFrom);
                deepest->mixingFrom = nullptr;
                break;
            }
        }
    }
    tracks_[track] = std::move(entry);
    // Queued last, so listeners hear of the old entry's interruption and end before this start.
    queue_.push_back({Happening::Start, tracks_[track], nullptr});
}

Ref<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                             float delay) {
    return AddClip(track, Require(name), loop, delay);
}

Ref<TrackEntry> AnimationState::AddClip(int track, Ref<SkeletonClip> clip, bool loop, float delay) {
    Ref<TrackEntry> last = GetCurrent(track);
    // On a free track the clip starts at once and `delay` is not used.
    if (!last) {
        return SetClip(track, std::move(clip), loop);
    }
    // The blend and the delay are reckoned from the entry that this one will follow, not from the
    // one playing now.
    while (last->next) {
        last = last->next;
    }
    const Ref<TrackEntry> entry = NewEntry(track, std::move(clip), loop, last.Get());
    // A delay of 0 or less counts back from the end of the last clip, so that the blend finishes
    // with it: 2 seconds long with a blend of 0.2 gives 1.8, and a delay of -0.5 gives 1.3. A
    // positive delay counts from the start of the last entry.
    if (delay <= 0) {
        delay = std::max(0.0f, delay + DurationOf(*last) - entry->mixDuration);
    }
    entry->delay = delay;
    last->next = entry;
    return entry;
}

// The entry has no clip, so the old pose fades out towards whatever lies below it. It stays the
// current entry until it is replaced or cleared.
Ref<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (track < 0) {
        throw Error("track {} is not a track", track);
    }
    const Ref<TrackEntry> entry = NewEntry(track, nullptr, false, nullptr);
    entry->mixDuration = mixDuration;
    Replace(track, entry, true);
    return entry;
}

void AnimationState::EndEntry(const Ref<TrackEntry>& entry) {
    // Entries still fading out below end too; the flag keeps End from being queued twice for one
    // entry.
    for (Ref<TrackEntry> from = entry; from; from = from->mixingFrom) {
        if (!from->hasEnded_) {
            from->hasEnded_ = true;
            queue_.push_back({Happening::End, from, nullptr});
        }
    }
    // Has the next Apply put the slots back, so nothing set by an ended clip lingers.
    slotsChanged_ = true;
}

// Cuts the pose off without a blend, and queues End but no Interrupt. The slot in the list
// remains, so the other tracks keep their numbers.
void AnimationState::ClearTrack(int track) {
    const Ref<TrackEntry> current = GetCurrent(track);
    if (!current) {
        return;
    }
    current->next = nullptr;
    EndEntry(current);
    tracks_[track] = nullptr;
}

void AnimationState::ClearTracks() {
    for (int track = 0; track < TrackCount(); ++track) {
        ClearTrack(track);
    }
}

// Any track outside the list reads as empty. A negative one given to AddClip thus reaches SetClip,
// which throws.
Ref<TrackEntry> AnimationState::GetCurrent(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track] : nullptr;
}

void AnimationState::Update(float seconds) {
    const float delta = seconds * timeScale;
    for (size_t track = 0; track < tracks_.size(); ++track) {
        Ref<TrackEntry> entry = tracks_[track];
        if (!entry) {
            continue;
        }
        const float step = delta * entry->timeScale;
        // Starting from -1 on the first step includes events keyed at time 0.
        const float before = entry->lastTrackTime_ < 0 ? -1 : entry->trackTime;
        entry->trackTime += step;
        ReportPasses(entry, before);
        // Has to precede the handover: Replace drops an entry with a negative time instead of
        // blending from it.
        entry->lastTrackTime_ = entry->trackTime;
        if (const Ref<TrackEntry> next = entry->next; next && entry->trackTime >= next->delay) {
            // The time past the delay carries over: due at 1.8 and reached at 1.85, the next entry
            // starts at 0.05 times its own time scale. At most one entry takes over per track and
            // step.
            const float overflow = entry->trackTime - next->delay;
            Replace(static_cast<int>(track), next, true);
            next->trackTime = overflow * next->timeScale;
            ReportPasses(next, -1);
            next->lastTrackTime_ = next->trackTime;
            entry = next;
        }
        UpdateMixing(*entry, delta);
    }
}

// Works from the oldest blend upwards. Fading entries keep moving but no longer report events or
// passes. The blend itself runs on the state's time, whatever the time scale of the entry.
void AnimationState::UpdateMixing(TrackEntry& entry, float seconds) {
    const Ref<TrackEntry> from = entry.mixingFrom;
    if (!from) {
        return;
    }
    UpdateMixing(*from, seconds);
    from->trackTime += seconds * from->timeScale;
    entry.mixTime += seconds;
    if (entry.mixTime >= entry.mixDuration) {
        EndEntry(from);
        entry.mixingFrom = nullptr;
    }
}

void AnimationState::ReportPasses(const Ref<TrackEntry>& entry, float before) {
    const float duration = DurationOf(*entry);
    const float now = entry->trackTime;
    const auto report = [&](float from, float to) {
        foundEvents_.clear();
        if (entry->animation) {
            entry->animation->CollectEvents(from, to, foundEvents_);
        }
        for (Ref<SkeletonEvent>& event : foundEvents_) {
            queue_.push_back({Happening::Event, entry, std::move(event)});
        }
    };
    if (!entry->loop || !(duration > 0)) {
        // A clip played once reports nothing after its completion, while a looped one of no length
        // completes at every step.
        if (entry->loop || entry->completedPasses_ == 0) {
            report(before, std::min(now, duration));
            if (now >= duration) {
                entry->completedPasses_ = 1;
                queue_.push_back({Happening::Complete, entry, nullptr});
            }
        }
        return;
    }
    // With a duration of 1, going from 0.8 to 2.3 touches passes 0, 1 and 2: events from 0.8 to 1,
    // then a full pass, then up to 0.3, with two completions.
    const double first = before < 0 ? 0 : std::floor(before / duration);
    const double last = std::floor(now / duration);
    if (!(last >= first)) {
        return;  // time ran backwards, or a script made it no number at all
    }
    // One completion stands for them all, and no events are collected. The second limit also keeps
    // the conversion to int below in range.
    if (last - first > kMostPassesReported || !(last < kMostPasses)) {
        queue_.push_back({Happening::Complete, entry, nullptr});
        return;
    }
    const int firstPass = FloorToInt(first), lastPass = FloorToInt(last);
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        const float start = static_cast<float>(pass) * duration;
        // Only the first pass resumes midway; the later ones start at -1 to catch events at time
        // 0.
        const float from = pass == firstPass && before >= 0 ? before - start : -1;
        report(from, pass == lastPass ? now - start : duration);
        if (pass < lastPass) {
            entry->completedPasses_ = pass + 1;
            queue_.push_back({Happening::Complete, entry, nullptr});
        }
    }
}

void AnimationState::ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha) {
    alpha *= entry.alpha;
    if (!entry.mixingFrom || !(entry.mixDuration > 0)) {
        if (entry.animation) {
            entry.animation->Apply(skeleton, entry.AnimationTime(), alpha);
        }
        return;
    }
    // The old pose fades towards the one below it while the new one grows from there, so a bone
    // that both key moves in a straight line from one to the other.
    const float mix = std::min(1.0f, entry.mixTime / entry.mixDuration);
    if (bases_.size() <= baseDepth_) {
        bases_.resize(baseDepth_ + 1);
    }
    // Holds the pose below both clips. With a bone at 0 here, 40 in the old clip and 80 in the
    // new, a mix of 0.25 gives 40 * 0.75 + 80 * 0.25 = 50.
    std::vector<BonePose>& base = bases_[baseDepth_];
    base.assign(skeleton.Bones().begin(), skeleton.Bones().end());
    // Gives the nested call a buffer of its own, so it cannot overwrite this one.
    ++baseDepth_;
    ApplyEntry(*entry.mixingFrom, skeleton, alpha * (1 - mix));
    --baseDepth_;
    if (entry.animation) {
        // Indexed again, since the nested call may have resized `bases_` and left `base` dangling.
        entry.animation->Apply(skeleton, entry.AnimationTime(), alpha * mix, &bases_[baseDepth_]);
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Bones start afresh at every call, as a clip need not key them all. Slots keep their state
    // until an entry has ended.
    skeleton.SetBonesToSetupPose();
    if (std::exchange(slotsChanged_, false)) {
        skeleton.SetSlotsToSetupPose();
    }
    // Tracks go in rising order, so a higher one is laid over those below.
    for (const Ref<TrackEntry>& entry : tracks_) {
        if (entry) {
            ApplyEntry(*entry, skeleton, 1);
        }
    }
}

void AnimationState::DeliverEvents() {
    // A listener may call this again; what it queued is then delivered by the loop already
    // running.
    if (isDelivering_) {
        return;
    }
    isDelivering_ = true;
    // Clears the flag even if a listener throws, so later calls can deliver the rest.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{isDelivering_};
    while (!queue_.empty()) {
        // Taken off the queue before it is raised: listeners may add to the queue, and one that
        // throws does not get the same happening again.
        const Queued next = std::move(queue_.front());
        queue_.pop_front();
        switch (next.what) {
            case Happening::Start:
                Raise(Start, next.entry);
                break;
            case Happening::Interrupt:
                Raise(Interrupt, next.entry);
                break;
            case Happening::End:
                Raise(End, next.entry);
                break;
            case Happening::Complete:
                Raise(Complete, next.entry);
                break;
            case Happening::Event:
                Raise(Event, next.entry, next.event);
                break;
        }
    }
}

}  // namespace tactics

/*
 * Plays a keyed clip onto a skeleton. Load reads a clip from a file of its own, Resolve stores the
 * bone and slot indexes for one skeleton data, and Apply samples each timeline and moves the
 * skeleton towards the result. Apply uses the stored indexes only for the data they were made for
 * and otherwise finds targets by name. CollectEvents is separate from posing, so a caller asks for
 * the events of a time range itself.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/animation/clip_reader.h"
#include "platform/animation/skeleton.h"

namespace tactics {
namespace {

/// The timeline's values at `time`; before the first key, those of the first.
void Sample(const Timeline& timeline, float time, size_t count, float* out) {
    const std::vector<ClipKey>& keys = timeline.keys;
    // Finds the first key later than the time, so of several keys at the same time the last one
    // wins and the value jumps there. The keys must not be empty, as one is read in any case.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const ClipKey& key) { return t < key.time; });
    if (after == keys.begin() || after == keys.end() || (after - 1)->stepped) {
        const ClipKey& key = after == keys.begin() ? keys.front() : *(after - 1);
        std::copy_n(key.values, count, out);
        return;
    }
    // Keys of 10 at 0 seconds and 20 at 1 second give 12.5 at 0.25.
    const ClipKey& from = *(after - 1);
    const float span = after->time - from.time;
    const float k = span > 0 ? (time - from.time) / span : 1;
    for (size_t i = 0; i < count; ++i) {
        out[i] = from.values[i] + (after->values[i] - from.values[i]) * k;
    }
}

/// Into (-180, 180].
float Wrap(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90, and -180 becomes 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) {
        degrees -= 360;
    } else if (degrees <= -180) {
        degrees += 360;
    }
    return degrees;
}

float Blend(float from, float to, float alpha) {
    return from + (to - from) * alpha;
}

}  // namespace

const std::string& SkeletonEvent::Name() const {
    static const std::string kNone;
    return data ? data->name : kNone;
}

Ref<Asset> SkeletonClip::Load(const AssetFile& file) {
    const Json json = Json::Parse(file.bytes);
    std::map<std::string, Ref<EventData>, std::less<>> events;
    // No skeleton declares the events here, so the first use of a name creates its data, with
    // default values, and later uses share it.
    const auto findEvent = [&](const std::string& name, const Json&) {
        Ref<EventData>& found = events[name];
        if (!found) {
            found = New<EventData>();
            found->name = name;
        }
        return found;
    };
    return ReadClip(json, "", findEvent);
}

void SkeletonClip::Resolve(const SkeletonData& data) {
    for (Timeline& timeline : timelines) {
        // A name the data lacks must give an index below 0, which Apply skips.
        timeline.index = timeline.what == Keyed::Color || timeline.what == Keyed::Attachment
                             ? data.FindSlot(timeline.target)
                             : data.FindBone(timeline.target);
    }
    resolvedFor_ = data.Serial();
}

void SkeletonClip::Apply(Skeleton& skeleton, float time, float alpha,
                         const std::vector<BonePose>* base) const {
    const SkeletonData& data = *skeleton.Data();
    // The serial number tells whether the indexes belong to this data; with other data the same
    // index could be another bone.
    const bool isResolved = data.Serial() == resolvedFor_;
    for (const Timeline& timeline : timelines) {
        const bool isSlot = timeline.what == Keyed::Color || timeline.what == Keyed::Attachment;
        const int index = isResolved ? timeline.index
                          : isSlot   ? data.FindSlot(timeline.target)
                                     : data.FindBone(timeline.target);
        if (index < 0) {
            continue;
        }
        float v[4];
        if (isSlot) {
            Slot& slot = skeleton.Slots()[index];
            if (timeline.what == Keyed::Color) {
                Sample(timeline, time, 4, v);
                slot.color = {Blend(slot.color.r, v[0], alpha), Blend(slot.color.g, v[1], alpha),
                              Blend(slot.color.b, v[2], alpha), Blend(slot.color.a, v[3], alpha)};
            } else if (alpha >= 0.5f) {
                // Picks the key as Sample does, the first one before it starts. Names run parallel
                // to the keys, and an empty one takes the picture away.
                const auto after =
                    std::upper_bound(timeline.keys.begin(), timeline.keys.end(), time,
                                     [](float t, const ClipKey& key) { return t < key.time; });
                const size_t key =
                    after == timeline.keys.begin() ? 0 : after - timeline.keys.begin() - 1;
                const std::string& name = timeline.attachments[key];
                slot.attachment = name.empty() ? nullptr : skeleton.GetAttachment(index, name);
            }
            continue;
        }
        Bone& bone = skeleton.Bones()[index];
        const BoneData& setup = *bone.data;
        // Without a base the bone moves from where it is; with one, by the base's distance.
        const BonePose& from = base ? (*base)[index] : bone;
        switch (timeline.what) {
            case Keyed::Rotate:
                Sample(timeline, time, 1, v);
                // Wrapping turns the bone the shorter way: from -170 to 170 is -20 degrees, not
                // 340. With a base, the bone's present angle does not enter the distance, so
                // several clips can each add their share.
                bone.rotation += Wrap(setup.rotation + v[0] - from.rotation) * alpha;
                break;
            case Keyed::Translate:
                Sample(timeline, time, 2, v);
                bone.x += (setup.x + v[0] - from.x) * alpha;
                bone.y += (setup.y + v[1] - from.y) * alpha;
                break;
            case Keyed::Scale:
                Sample(timeline, time, 2, v);
                // Scale keys multiply the setup scale, where the other bone keys are added: a
                // setup of 2 and a key of 1.5 aim at 3.
                bone.scaleX += (setup.scaleX * v[0] - from.scaleX) * alpha;
                bone.scaleY += (setup.scaleY * v[1] - from.scaleY) * alpha;
                break;
            default:
                break;
        }
    }
}

void SkeletonClip::CollectEvents(float from, float to,
                                 std::vector<Ref<SkeletonEvent>>& found) const {
    for (const Ref<SkeletonEvent>& event : keyedEvents) {
        if (event->time > to) {
            break;
        }
        // Leaving out the start keeps adjoining ranges from reporting an event twice: one at 0.5
        // is found in 0.4 to 0.5, but not in 0.5 to 0.6. An event at 0 needs a start below 0.
        if (event->time > from || (from < 0 && event->time == 0)) {
            found.push_back(event);
        }
    }
}

}  // namespace tactics

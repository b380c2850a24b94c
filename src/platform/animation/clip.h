#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/list.h"
#include "platform/core/math.h"

namespace tactics {

class Skeleton;
struct BonePose;
struct BonePose;
class SkeletonData;
struct EventData;

/// One occurrence of a keyed event, as handlers receive it.
struct SkeletonEvent : Record {
    Ref<EventData> data;
    float time = 0;  // seconds into the clip
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    const std::string& Name() const;
};

/// A keyed value: `values` holds up to two numbers, or a colour in four.
struct ClipKey {
    float time = 0;
    float values[4] = {};
    bool stepped = false;  // holds its value until the next key instead of moving towards it
};

enum class Keyed { Rotate, Translate, Scale, Color, Attachment };

/// The keys of one property of one bone or slot, in time order.
struct Timeline {
    Keyed what = Keyed::Rotate;
    std::string target;  // the bone's or slot's name
    int index = -1;      // of that bone or slot in the skeleton data the clip came with
    std::vector<ClipKey> keys;
    std::vector<std::string> attachments;  // by key, for Keyed::Attachment; empty for none
};

/// A keyed animation: rotations, moves and scales of bones relative to the setup pose, slot colours
/// and pictures, and events. It may come with a skeleton or in a ".clip" file of its own, which
/// suits any skeleton whose bones and slots have the names it keys.
class SkeletonClip : public Asset {
public:
    /// In seconds; the last key unless the file says otherwise.
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<Ref<SkeletonEvent>> keyedEvents;  // in time order

    static Ref<Asset> Load(const AssetFile& file);

    float Duration() const { return duration; }
    /// Poses the skeleton at `time` seconds into the clip, blended by `alpha` from its present
    /// pose. With `base`, the bones by index as they were before a blend began, the bones move
    /// instead by `alpha` of the way from that base to the clip's pose. Pictures change only when
    /// `alpha` is at least one half.
    void Apply(Skeleton& skeleton, float time, float alpha,
               const std::vector<BonePose>* base = nullptr) const;
    /// Appends the events keyed in (from, to]; at 0 itself when `from` is below 0.
    void CollectEvents(float from, float to, std::vector<Ref<SkeletonEvent>>& found) const;
    /// The bones and slots that the clip keys, for the skeleton data that it was read with.
    void Resolve(const SkeletonData& data);

private:
    uint64_t resolvedFor_ = 0;  // the serial number of that data
};

}  // namespace tactics

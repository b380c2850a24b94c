#pragma once

#include "platform/animation/skeleton_data.h"
#include "platform/render/geometry.h"

namespace tactics {

/// Where a bone stands relative to its parent.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

/// A bone of one figure: its pose relative to its parent, and where that puts it in the skeleton's
/// space (an affine map: x' = a x + b y + worldX, y' = c x + d y + worldY).
struct Bone : BonePose {
    const BoneData* data = nullptr;
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    void SetToSetupPose();
    /// Counter-clockwise, in degrees, in the skeleton's space.
    float WorldRotation() const;
    float WorldScaleX() const;
    float WorldScaleY() const;
};

struct Slot {
    const SlotData* data = nullptr;
    Color color = kWhite;
    Ref<Attachment> attachment;

    void SetToSetupPose(const Skeleton& skeleton);
};

/// One figure's pose of a skeleton, with its look (skin), tint and facing.
class Skeleton : public Record {
public:
    /// Multiplies every slot's colour; its alpha fades the whole figure.
    Color color = kWhite;
    /// -1 faces the other way.
    float scaleX = 1, scaleY = 1;
    /// Where the root stands, in skeleton pixels.
    float x = 0, y = 0;

    explicit Skeleton(Ref<SkeletonData> data);

    const Ref<SkeletonData>& Data() const { return data_; }
    /// None stands for the default skin alone.
    const Ref<Skin>& GetSkin() const { return skin_; }
    /// The pictures named in the setup pose are taken from the new skin. Throws for a name that the
    /// data lacks; an empty name is the default skin.
    void SetSkin(std::string_view name);
    void SetSkin(Ref<Skin> skin);

    /// From the skin, else from the default skin; none when neither has it.
    Ref<Attachment> GetAttachment(int slot, std::string_view name) const;
    /// An empty name clears the slot. Throws when the slot or the picture is not there.
    void SetAttachment(std::string_view slot, std::string_view name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    /// After the pose has changed and before anything reads the bones' world values.
    void UpdateWorldTransform();

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    /// Null when there is no such bone or slot.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// The number of pictures that are shown.
    int VisibleCount() const;
    /// Writes four vertices a shown picture into `quads`, in the skeleton's space times `scale`,
    /// through `toWorld`. Returns the number written, at most quads.size() / 4.
    size_t WriteQuads(std::span<Vertex> quads, const Matrix& toWorld, float scale,
                      Color tint) const;

private:
    Ref<SkeletonData> data_;
    Ref<Skin> skin_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace tactics

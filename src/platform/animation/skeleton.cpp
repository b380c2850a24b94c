/*
 * Holds one figure's pose and turns it into textured quads. Bones and slots point into the shared
 * SkeletonData, and their order there is their index here. Changes to the local pose reach the
 * world values through UpdateWorldTransform, which has to run before WriteQuads or the World
 * getters are used. Slots take their pictures by name from the current skin, then from the default
 * one, so a new skin means looking the names up again.
 */
#include "platform/animation/skeleton.h"

#include <cmath>

namespace tactics {

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

// The direction of the bone's x axis, which is the matrix column (a, c): a 0 and c 1 give 90
// degrees.
float Bone::WorldRotation() const {
    return std::atan2(c, a) * kDegreesPerRadian;
}

float Bone::WorldScaleX() const {
    return std::sqrt(a * a + c * c);
}

// The sign of the determinant tells a mirrored bone, and the mirroring is reported here whichever
// axis caused it. A bone with scaleX -1 and no turn reads as turned by half a circle, with x scale
// 1 and y scale -1.
float Bone::WorldScaleY() const {
    // Negative when the bone is mirrored.
    const float length = std::sqrt(b * b + d * d);
    return a * d - b * c < 0 ? -length : length;
}

void Slot::SetToSetupPose(const Skeleton& skeleton) {
    color = data->color;
    // The slot's index is its distance from the start of the data's list, so `data` must point
    // into the list of this same skeleton's data.
    const int index = static_cast<int>(data - skeleton.Data()->slots.data());
    attachment =
        data->attachment.empty() ? nullptr : skeleton.GetAttachment(index, data->attachment);
}

// Throws for null data. The figure is left in its setup pose with world values worked out, ready
// to be drawn.
Skeleton::Skeleton(Ref<SkeletonData> data) : data_(std::move(data)) {
    if (!data_) {
        throw Error("a skeleton needs its data");
    }
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        // A plain pointer into the data's vector: data_ keeps that data alive, but adding or
        // removing bones there while a figure exists would leave it dangling. The same holds for
        // the slots below.
        bones_[i].data = &data_->bones[i];
    }
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data = &data_->slots[i];
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetSkin(std::string_view name) {
    if (name.empty()) {
        SetSkin(Ref<Skin>());
        return;
    }
    Ref<Skin> skin = data_->FindSkin(name);
    if (!skin) {
        throw Error("the skeleton \"{}\" has no skin \"{}\"", data_->name, name);
    }
    SetSkin(std::move(skin));
}

void Skeleton::SetSkin(Ref<Skin> skin) {
    skin_ = std::move(skin);
    for (size_t i = 0; i < slots_.size(); ++i) {
        // The picture now shown is looked up by its name; a slot that shows nothing goes back to
        // its setup picture. A name found in neither skin leaves the slot empty.
        const std::string& shown =
            slots_[i].attachment ? slots_[i].attachment->name : slots_[i].data->attachment;
        if (!shown.empty()) {
            slots_[i].attachment = GetAttachment(static_cast<int>(i), shown);
        }
    }
}

Ref<Attachment> Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (skin_) {
        if (Ref<Attachment> found = skin_->Find(slot, name)) {
            return found;
        }
    }
    return data_->DefaultSkin()->Find(slot, name);
}

void Skeleton::SetAttachment(std::string_view slotName, std::string_view name) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        throw Error("the skeleton \"{}\" has no slot \"{}\"", data_->name, slotName);
    }
    if (name.empty()) {
        slot->attachment = nullptr;
        return;
    }
    Ref<Attachment> attachment = GetAttachment(static_cast<int>(slot - slots_.data()), name);
    if (!attachment) {
        throw Error("the slot \"{}\" has no picture \"{}\"", slotName, name);
    }
    slot->attachment = std::move(attachment);
}

// The world values still describe the old pose until UpdateWorldTransform runs.
void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) {
        bone.SetToSetupPose();
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots_) {
        slot.SetToSetupPose(*this);
    }
}

void Skeleton::UpdateWorldTransform() {
    // One pass is enough because parents come before children, so a parent's world values are
    // already new when a child reads them.
    for (Bone& bone : bones_) {
        const float radians = bone.rotation * kRadiansPerDegree;
        const float cos = std::cos(radians), sin = std::sin(radians);
        const float la = cos * bone.scaleX, lb = -sin * bone.scaleY;
        const float lc = sin * bone.scaleX, ld = cos * bone.scaleY;
        // The skeleton's scale multiplies whole rows, which mirrors the figure in its own space
        // after the bone's turn. With x 5, scaleX -1 and bone.x 20, worldX is -15.
        if (bone.data->parent < 0) {
            bone.a = la * scaleX;
            bone.b = lb * scaleX;
            bone.c = lc * scaleY;
            bone.d = ld * scaleY;
            bone.worldX = x + bone.x * scaleX;
            bone.worldY = y + bone.y * scaleY;
            continue;
        }
        const Bone& parent = bones_[bone.data->parent];
        // The parent's map applied to the child's position. Under a parent turned by 90 degrees (a
        // 0, b -1, c 1, d 0), a child at (5, 0) lands 5 above the parent's origin.
        bone.worldX = parent.a * bone.x + parent.b * bone.y + parent.worldX;
        bone.worldY = parent.c * bone.x + parent.d * bone.y + parent.worldY;
        bone.a = parent.a * la + parent.b * lc;
        bone.b = parent.a * lb + parent.b * ld;
        bone.c = parent.c * la + parent.d * lc;
        bone.d = parent.c * lb + parent.d * ld;
    }
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = data_->FindBone(name);
    return index < 0 ? nullptr : &bones_[index];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = data_->FindSlot(name);
    return index < 0 ? nullptr : &slots_[index];
}

int Skeleton::VisibleCount() const {
    int count = 0;
    for (const Slot& slot : slots_) {
        count += slot.attachment ? 1 : 0;
    }
    return count;
}

size_t Skeleton::WriteQuads(std::span<Vertex> quads, const Matrix& toWorld, float scale,
                            Color tint) const {
    size_t written = 0;
    const Color figure = color * tint;
    for (const Slot& slot : slots_) {
        // A quad that would not fit whole is left out: room for 10 vertices takes two pictures, as
        // a third needs 12.
        if (!slot.attachment || (written + 1) * 4 > quads.size()) {
            continue;
        }
        const Attachment& picture = *slot.attachment;
        const Bone& bone = bones_[slot.data->bone];
        const Color32 shade = Color32::From(figure * slot.color * picture.color);
        // Placed by `written` and not by the slot's index, so empty slots leave no gap between
        // quads.
        Vertex* out = &quads[written * 4];
        for (size_t i = 0; i < 4; ++i) {
            const Vector2 corner = picture.corners[i];
            const Vector3 local{(bone.a * corner.x + bone.b * corner.y + bone.worldX) * scale,
                                (bone.c * corner.x + bone.d * corner.y + bone.worldY) * scale, 0};
            out[i] = {MultiplyPoint(toWorld, local), shade, picture.uv[i], kQuadCorners[i]};
        }
        ++written;
    }
    return written;
}

}  // namespace tactics

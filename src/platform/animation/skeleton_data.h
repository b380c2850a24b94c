#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/render/texture.h"

namespace tactics {

/// A bone as it stands in the setup pose, relative to its parent. Lengths in skeleton pixels,
/// angles in degrees counter-clockwise.
struct BoneData {
    std::string name;
    int parent = -1;  // always below the bone's own index
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

/// A place on a bone where one picture at a time is shown; slots are drawn in their order.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color = kWhite;
    std::string attachment;  // empty: none in the setup pose
};

/// A picture: a rectangle of the skeleton's texture, placed on its slot's bone.
struct Attachment : Record {
    std::string name;
    Rect region;  // in texture pixels, from the bottom left
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;  // in skeleton pixels; the region's size unless given
    Color color = kWhite;
    // The corners around the bone in the order of kQuadCorners, and their texture coordinates.
    Vector2 corners[4];
    Vector2 uv[4];
};

/// The pictures of one look, by slot and name. A skeleton falls back on the default skin.
struct Skin : Record {
    std::string name;
    /// By slot index, then by name.
    std::vector<std::map<std::string, Ref<Attachment>, std::less<>>> attachments;

    /// None when the skin has no such picture.
    Ref<Attachment> Find(int slot, std::string_view name) const;
};

/// A named point in time that clips key, with the values that it carries by default.
struct EventData : Record {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// Everything that a ".skeleton" file holds; shared by every figure made from it.
class SkeletonData : public Asset {
public:
    std::vector<BoneData> bones;  // parents first
    std::vector<SlotData> slots;  // in drawing order
    List<Ref<Skin>> skins;        // the default skin first
    List<Ref<EventData>> events;
    List<Ref<SkeletonClip>> animations;
    Ref<Texture> texture;
    /// World units per skeleton pixel, for figures in the world.
    float scale = 0.01f;
    /// Seconds that one clip takes to blend into the next, unless a pair says otherwise.
    float defaultMix = 0;

    SkeletonData();
    static Ref<Asset> Load(const AssetFile& file);

    /// Never the same for two, even after one has gone.
    uint64_t Serial() const { return serial_; }
    /// -1 for a name that is not there.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    Ref<Skin> FindSkin(std::string_view name) const;
    Ref<EventData> FindEvent(std::string_view name) const;
    /// Letter case counts.
    Ref<SkeletonClip> FindAnimation(std::string_view name) const;
    const Ref<Skin>& DefaultSkin() const { return skins[0]; }

    /// The blend time from one clip into another.
    float GetMix(const SkeletonClip* from, const SkeletonClip* to) const;
    void SetMix(std::string_view from, std::string_view to, float seconds);

    /// Fills a skin's attachments from the region and placement they were given.
    void PrepareAttachment(Attachment& attachment) const;

private:
    uint64_t serial_;
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> mixes_;
};

}  // namespace tactics

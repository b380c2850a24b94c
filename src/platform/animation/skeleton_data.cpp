/*
 * Builds the shared, figure-independent part of a skeleton from JSON and answers lookups by name
 * in it. Load runs the readers in order of dependence, each checking its names against what
 * earlier ones have stored: slots need bones, pictures need slots and the texture, clips need
 * bones, slots and events. Bad input fails at its place in the JSON, so later code can use the
 * stored indices without checking them. Names become list indices where order matters, as for
 * bones and slots, and references elsewhere.
 */
#include "platform/animation/skeleton_data.h"

#include <atomic>
#include <cmath>

#include "platform/animation/clip_reader.h"
#include "platform/assets/content_reader.h"

namespace tactics {
namespace {

// Gives each SkeletonData a serial of its own, starting at 1; being atomic, it does so even when
// data is made on several threads.
std::atomic<uint64_t> lastSerial{0};

// The fallback stands in for a missing key alone. A value that is present but infinite or not a
// number fails, since it would spread through every transform computed from it.
float Number(const Json& object, std::string_view key, float fallback) {
    const Json* found = object.Find(key);
    if (!found) {
        return fallback;
    }
    const float value = found->Float();
    if (!std::isfinite(value)) {
        found->Fail("\"{}\" must be finite", key);
    }
    return value;
}

void ReadBones(const Json& json, SkeletonData& data) {
    for (const Json& bone : json.ItemsOf("bones")) {
        BoneData read{.name = bone["name"].Text()};
        // Lookups return the first match, so a second bone of the same name could never be
        // reached.
        if (data.FindBone(read.name) >= 0) {
            bone.Fail("there is a bone \"{}\" already", read.name);
        }
        if (const Json* parent = bone.Find("parent")) {
            // Searches just the bones read so far, which forces parents to come before children.
            // Skeleton::UpdateWorldTransform and SkeletonBones::SpawnHierarchy depend on that
            // order. The first bone cannot name a parent, as the list is still empty.
            read.parent = data.FindBone(parent->Text());
            if (read.parent < 0) {
                parent->Fail("no bone \"{}\" comes before this one", parent->Text());
            }
        } else if (!data.bones.empty()) {
            // Keeps the skeleton to a single root, which is always bone 0.
            bone.Fail("only the first bone has no parent");
        }
        read.x = Number(bone, "x", 0);
        read.y = Number(bone, "y", 0);
        read.rotation = Number(bone, "rotation", 0);
        read.scaleX = Number(bone, "scaleX", 1);
        read.scaleY = Number(bone, "scaleY", 1);
        read.length = Number(bone, "length", 0);
        data.bones.push_back(std::move(read));
    }
    if (data.bones.empty()) {
        json.Fail("a skeleton needs at least one bone");
    }
}

void ReadSlots(const Json& json, SkeletonData& data) {
    for (const Json& slot : json.ItemsOf("slots")) {
        SlotData read{.name = slot["name"].Text()};
        if (data.FindSlot(read.name) >= 0) {
            slot.Fail("there is a slot \"{}\" already", read.name);
        }
        read.bone = data.FindBone(slot["bone"].Text());
        // Skeleton::WriteQuads indexes the bones with this number unchecked, so a slot without a
        // real bone must not get through.
        if (read.bone < 0) {
            slot["bone"].Fail("there is no bone \"{}\"", slot["bone"].Text());
        }
        if (const Json* color = slot.Find("color")) {
            read.color = ReadColor(*color);
        }
        if (const Json* attachment = slot.Find("attachment")) {
            read.attachment = attachment->Text();
        }
        data.slots.push_back(std::move(read));
    }
}

Ref<Attachment> ReadAttachment(const Json& json, std::string name, const SkeletonData& data) {
    const Ref<Attachment> attachment = New<Attachment>();
    // The picture goes by its key in the skin unless it gives a name of its own.
    attachment->name = json.Find("name") ? std::string(json["name"].Text()) : std::move(name);
    const Json::ItemList& region = json["region"].Items();
    if (region.size() != 4) {
        json["region"].Fail("a region is [x, y, width, height] in the texture's pixels");
    }
    float values[4];
    for (size_t i = 0; i < 4; ++i) {
        values[i] = region[i].Float();
        if (!std::isfinite(values[i])) {
            region[i].Fail("a region's numbers must be finite");
        }
    }
    attachment->region = {values[0], values[1], values[2], values[3]};
    attachment->x = Number(json, "x", 0);
    attachment->y = Number(json, "y", 0);
    attachment->rotation = Number(json, "rotation", 0);
    attachment->scaleX = Number(json, "scaleX", 1);
    attachment->scaleY = Number(json, "scaleY", 1);
    // Without a size the picture is as large as its region: [0, 0, 64, 32] gives 64 by 32 skeleton
    // pixels.
    attachment->width = Number(json, "width", attachment->region.width);
    attachment->height = Number(json, "height", attachment->region.height);
    if (const Json* color = json.Find("color")) {
        attachment->color = ReadColor(*color);
    }
    // Works out corners and texture coordinates from the fields set above, so it comes last.
    data.PrepareAttachment(*attachment);
    return attachment;
}

void ReadSkins(const Json& json, SkeletonData& data) {
    // Made before the file's skins are looked at, so the list starts with a skin named "default"
    // even when the file has none. An entry with that key fills this skin and adds no second one.
    const Ref<Skin> standard = New<Skin>();
    standard->name = "default";
    data.skins.Add(standard);
    if (const Json* skins = json.Find("skins")) {
        for (const Json::Member& skinMember : skins->Members()) {
            Ref<Skin> skin = standard;
            if (skinMember.key != "default") {
                skin = New<Skin>();
                skin->name = skinMember.key;
                data.skins.Add(skin);
            }
            for (const Json::Member& slotMember : skinMember.value.Members()) {
                const int slot = data.FindSlot(slotMember.key);
                if (slot < 0) {
                    slotMember.value.Fail("there is no slot \"{}\"", slotMember.key);
                }
                // One place for each slot, so that the slot's index can be used directly.
                // Repeating it changes nothing, and a skin that names no slots keeps an empty
                // list, which Skin::Find allows for.
                skin->attachments.resize(data.slots.size());
                for (const Json::Member& picture : slotMember.value.Members()) {
                    skin->attachments[slot][picture.key] =
                        ReadAttachment(picture.value, picture.key, data);
                }
            }
        }
    }
}

void ReadEvents(const Json& json, SkeletonData& data) {
    if (const Json* events = json.Find("events")) {
        for (const Json::Member& member : events->Members()) {
            const Ref<EventData> event = New<EventData>();
            event->name = member.key;
            // The three values are optional: 0, 0 and an empty text when left out.
            event->intValue = member.value.Find("int") ? member.value["int"].Int() : 0;
            event->floatValue = Number(member.value, "float", 0);
            event->stringValue =
                member.value.Find("string") ? member.value["string"].Text() : std::string();
            data.events.Add(event);
        }
    }
}

void ReadClips(const Json& json, SkeletonData& data) {
    // Clips may key just the events that the skeleton declares; an unknown name is an error here
    // and no event is made for it.
    const auto findEvent = [&](const std::string& name, const Json& place) {
        const Ref<EventData> event = data.FindEvent(name);
        if (!event) {
            place.Fail("the skeleton has no event \"{}\"", name);
        }
        return event;
    };
    if (const Json* clips = json.Find("clips")) {
        for (const Json::Member& member : clips->Members()) {
            const Ref<SkeletonClip> clip = ReadClip(member.value, member.key, findEvent);
            for (const Timeline& timeline : clip->timelines) {
                // Colour and attachment timelines name a slot; any other kind is looked up as a
                // bone.
                const bool isSlot =
                    timeline.what == Keyed::Color || timeline.what == Keyed::Attachment;
                if ((isSlot ? data.FindSlot(timeline.target) : data.FindBone(timeline.target)) <
                    0) {
                    member.value.Fail("the clip keys a {} \"{}\" that is not there",
                                      isSlot ? "slot" : "bone", timeline.target);
                }
            }
            // Comes after the check, so the names in the timelines are known to exist in this
            // data.
            clip->Resolve(data);
            data.animations.Add(clip);
        }
    }
    // Read after the clips, since both ends of a mix must name a clip that is already stored.
    for (const Json& mix : json.ItemsOf("mixes")) {
        for (const char* end : {"from", "to"}) {
            if (!data.FindAnimation(mix[end].Text())) {
                mix[end].Fail("there is no clip \"{}\"", mix[end].Text());
            }
        }
        data.SetMix(mix["from"].Text(), mix["to"].Text(), Number(mix, "duration", 0));
    }
}

// The first match in list order, or -1. The search is linear, so a caller that needs the same item
// often does better to keep the index.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The first match, or null when no item has the name.
template <class T>
Ref<T> FindByName(const List<Ref<T>>& items, std::string_view name) {
    for (const Ref<T>& item : items.View()) {
        if (item->name == name) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

Ref<Attachment> Skin::Find(int slot, std::string_view name) const {
    // Covers a slot number out of range as well as a skin whose list was never sized.
    if (slot < 0 || static_cast<size_t>(slot) >= attachments.size()) {
        return nullptr;
    }
    const auto found = attachments[slot].find(name);
    return found == attachments[slot].end() ? nullptr : found->second;
}

SkeletonData::SkeletonData() : serial_(++lastSerial) {}

Ref<Asset> SkeletonData::Load(const AssetFile& file) {
    const Json json = Json::Parse(file.bytes);
    const Ref<SkeletonData> data = New<SkeletonData>();
    // The texture is optional but must be read before the skins, because PrepareAttachment divides
    // by its size.
    if (const Json* texture = json.Find("texture")) {
        ContentReader reader(file);
        data->texture = reader.Read<Ref<Texture>>(*texture);
        if (!data->texture) {
            texture->Fail("there is no texture \"{}\"", texture->Text());
        }
    }
    const float pixelsPerUnit = Number(json, "pixelsPerUnit", 100);
    // Zero would make the division below meaningless, and a negative number would turn the figure
    // over.
    if (!(pixelsPerUnit > 0)) {
        json["pixelsPerUnit"].Fail("pixels per unit must be above 0");
    }
    // Units per skeleton pixel: the default of 100 pixels per unit gives 0.01.
    data->scale = 1 / pixelsPerUnit;
    data->defaultMix = Number(json, "defaultMix", 0);
    ReadBones(json, *data);
    ReadSlots(json, *data);
    ReadSkins(json, *data);
    ReadEvents(json, *data);
    ReadClips(json, *data);
    return data;
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(bones, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(slots, name);
}

Ref<Skin> SkeletonData::FindSkin(std::string_view name) const {
    return FindByName(skins, name);
}

Ref<EventData> SkeletonData::FindEvent(std::string_view name) const {
    return FindByName(events, name);
}

Ref<SkeletonClip> SkeletonData::FindAnimation(std::string_view name) const {
    return FindByName(animations, name);
}

// Mixes go by clip name and by direction, so walk to run says nothing about run to walk. A missing
// clip on either side, or a pair that was not set, gives defaultMix.
float SkeletonData::GetMix(const SkeletonClip* from, const SkeletonClip* to) const {
    if (from && to) {
        const auto fromFound = mixes_.find(from->name);
        if (fromFound != mixes_.end()) {
            const auto found = fromFound->second.find(to->name);
            if (found != fromFound->second.end()) {
                return found->second;
            }
        }
    }
    return defaultMix;
}

// Setting a pair again replaces its time. The names are not checked here; ReadClips does that for
// the file's mixes.
void SkeletonData::SetMix(std::string_view from, std::string_view to, float seconds) {
    mixes_[std::string(from)][std::string(to)] = seconds;
}

// Fills in `corners`, in the space of the slot's bone, and `uv`. Both are stored results, so it
// has to be called again after the attachment's placement, size or region changes.
void SkeletonData::PrepareAttachment(Attachment& attachment) const {
    const float radians = attachment.rotation * kRadiansPerDegree;
    const float cos = std::cos(radians), sin = std::sin(radians);
    const float halfWidth = attachment.width * attachment.scaleX / 2;
    const float halfHeight = attachment.height * attachment.scaleY / 2;
    // Without a texture the divisor is 1, and the coordinates stay in the region's pixels.
    const float textureWidth = texture ? static_cast<float>(texture->Width()) : 1;
    const float textureHeight = texture ? static_cast<float>(texture->Height()) : 1;
    for (size_t i = 0; i < 4; ++i) {
        // Moves corners from 0..1 to -1..1, so the picture is centred on its position. With width
        // 64, scaleX 1, x 10 and no turn, it reaches from -22 to 42.
        const Vector2 corner = kQuadCorners[i] * 2.0f - 1.0f;
        const float localX = corner.x * halfWidth, localY = corner.y * halfHeight;
        attachment.corners[i] = {attachment.x + localX * cos - localY * sin,
                                 attachment.y + localX * sin + localY * cos};
        const Rect& area = attachment.region;
        // Pixels become fractions of the texture: a region at x 32 with width 64 in a texture 256
        // wide runs from 0.125 to 0.375.
        attachment.uv[i] = {(area.x + area.width * kQuadCorners[i].x) / textureWidth,
                            (area.y + area.height * kQuadCorners[i].y) / textureHeight};
    }
}

}  // namespace tactics

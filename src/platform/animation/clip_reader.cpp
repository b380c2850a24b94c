/*
 * Turns the JSON of a skeleton clip into timelines and events, and checks it on the way so that
 * playing need not. ReadClip goes through the bones, the slots and then the events, and works out
 * the duration last, from what it has read. Errors are raised through Fail on the JSON value at
 * fault, and the readers count on that call not to return. Names of bones and slots are not
 * checked here, since a clip may suit several skeletons.
 */
#include "platform/animation/clip_reader.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/skeleton_data.h"

namespace tactics {
namespace {

// Infinite or NaN values are refused here, before they can spread into poses or upset the ordering
// of times.
float ReadNumber(const Json& json) {
    const float value = json.Float();
    if (!std::isfinite(value)) {
        json.Fail("a number must be finite");
    }
    return value;
}

float ReadTime(const Json& number) {
    const float time = ReadNumber(number);
    if (time < 0) {
        number.Fail("a time cannot be below 0");
    }
    return time;
}

/// [time, value...] with an optional "stepped" at the end.
ClipKey ReadKey(const Json& json, size_t count) {
    const Json::ItemList& items = json.Items();
    // Text in last place can only be the curve, as a key's other items are numbers. With a count
    // of 2, [0.5, 10, 20, "stepped"] has the 4 items asked for.
    const bool stepped = !items.empty() && items.back().IsText();
    if (stepped && items.back().Text() != "stepped") {
        items.back().Fail("a key's curve is \"stepped\" or left out, not \"{}\"",
                          items.back().Text());
    }
    if (items.size() != count + 1 + (stepped ? 1 : 0)) {
        json.Fail("a key holds a time and {} number{}", count, count == 1 ? "" : "s");
    }
    ClipKey key{.time = ReadTime(items[0]), .stepped = stepped};
    // ClipKey has room for four values, so the count must not go above that.
    for (size_t i = 0; i < count; ++i) {
        key.values[i] = ReadNumber(items[i + 1]);
    }
    return key;
}

// Sample searches the keys by time and reads one without asking whether there is any, so it relies
// on both tests. Equal times are allowed and make a jump.
void CheckOrder(const Json& keys, const Timeline& timeline) {
    for (size_t i = 1; i < timeline.keys.size(); ++i) {
        if (timeline.keys[i].time < timeline.keys[i - 1].time) {
            keys.Items()[i].Fail("keys must be in time order");
        }
    }
    if (timeline.keys.empty()) {
        keys.Fail("a timeline needs at least one key");
    }
}

void ReadBoneTimelines(const Json& bone, const std::string& target, SkeletonClip& clip) {
    // Each count must match the number of values that SkeletonClip::Apply samples for that kind.
    static constexpr struct {
        const char* key;
        Keyed what;
        size_t count;
    } kKinds[] = {{"rotate", Keyed::Rotate, 1},
                  {"translate", Keyed::Translate, 2},
                  {"scale", Keyed::Scale, 2}};
    for (const Json::Member& member : bone.Members()) {
        const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                        [&](const auto& k) { return member.key == k.key; });
        if (kind == std::end(kKinds)) {
            member.value.Fail("a bone keys \"rotate\", \"translate\" or \"scale\", not \"{}\"",
                              member.key);
        }
        Timeline timeline{.what = kind->what, .target = target};
        for (const Json& key : member.value.Items()) {
            timeline.keys.push_back(ReadKey(key, kind->count));
        }
        CheckOrder(member.value, timeline);
        clip.timelines.push_back(std::move(timeline));
    }
}

void ReadSlotTimelines(const Json& slot, const std::string& target, SkeletonClip& clip) {
    for (const Json::Member& member : slot.Members()) {
        Timeline timeline{.target = target};
        // Colour keys do not go through ReadKey: a colour may itself be text, which would be taken
        // for the curve when it comes last.
        if (member.key == "color") {
            timeline.what = Keyed::Color;
            for (const Json& json : member.value.Items()) {
                const Json::ItemList& items = json.Items();
                if (items.size() < 2 || items.size() > 3) {
                    json.Fail("a colour key is [time, colour] or [time, colour, \"stepped\"]");
                }
                const Color color = ReadColor(items[1]);
                ClipKey key{.time = ReadTime(items[0]),
                            .values = {color.r, color.g, color.b, color.a}};
                if (items.size() == 3) {
                    if (!items[2].IsText() || items[2].Text() != "stepped") {
                        items[2].Fail("a key's curve is \"stepped\" or left out");
                    }
                    key.stepped = true;
                }
                timeline.keys.push_back(key);
            }
        } else if (member.key == "attachment") {
            timeline.what = Keyed::Attachment;
            for (const Json& json : member.value.Items()) {
                const Json::ItemList& items = json.Items();
                if (items.size() != 2 || !(items[1].IsText() || items[1].IsNull())) {
                    json.Fail("a picture key is [time, name] or [time, null]");
                }
                // Each key adds one name, so that both lists share an index. Null is stored as an
                // empty name, which shows no picture.
                timeline.keys.push_back({.time = ReadTime(items[0]), .stepped = true});
                timeline.attachments.push_back(items[1].IsNull() ? "" : items[1].Text());
            }
        } else {
            member.value.Fail("a slot keys \"color\" or \"attachment\", not \"{}\"", member.key);
        }
        CheckOrder(member.value, timeline);
        clip.timelines.push_back(std::move(timeline));
    }
}

}  // namespace

Color ReadColor(const Json& json) {
    if (json.IsText()) {
        try {
            // An error from the hex reader names no place in the file, so it is raised again on
            // this value.
            return Color::FromHex(json.Text());
        } catch (const Error& error) {
            json.Fail("{}", error.what());
        }
    }
    const Json::ItemList& items = json.Items();
    if (items.size() != 4) {
        json.Fail("a colour is \"#RRGGBBAA\" or [r, g, b, a]");
    }
    // Only finiteness is checked; parts below 0 or above 1 are kept as they are.
    return {ReadNumber(items[0]), ReadNumber(items[1]), ReadNumber(items[2]), ReadNumber(items[3])};
}

Ref<SkeletonClip> ReadClip(const Json& json, std::string name, const EventLookup& findEvent) {
    const Ref<SkeletonClip> clip = New<SkeletonClip>();
    clip->name = std::move(name);
    if (const Json* bones = json.Find("bones")) {
        for (const Json::Member& bone : bones->Members()) {
            ReadBoneTimelines(bone.value, bone.key, *clip);
        }
    }
    if (const Json* slots = json.Find("slots")) {
        for (const Json::Member& slot : slots->Members()) {
            ReadSlotTimelines(slot.value, slot.key, *clip);
        }
    }
    for (const Json& keyed : json.ItemsOf("events")) {
        // The caller decides what an unknown name means, and gets the JSON value to report it on.
        // The lookup must not give null, as the data fills in each number or text that the key
        // leaves out.
        const Ref<EventData> data = findEvent(keyed["name"].Text(), keyed);
        const Ref<SkeletonEvent> event = New<SkeletonEvent>();
        event->data = data;
        event->time = ReadTime(keyed["time"]);
        event->intValue = keyed.Find("int") ? keyed["int"].Int() : data->intValue;
        event->floatValue = keyed.Find("float") ? ReadNumber(keyed["float"]) : data->floatValue;
        event->stringValue = keyed.Find("string") ? keyed["string"].Text() : data->stringValue;
        clip->keyedEvents.push_back(event);
    }
    // Unlike keys, events may stand in the file in any order. CollectEvents stops at the first one
    // that is too late, so they are sorted here; a stable sort keeps file order among equal times.
    std::stable_sort(clip->keyedEvents.begin(), clip->keyedEvents.end(),
                     [](const auto& x, const auto& y) { return x->time < y->time; });
    float last = 0;
    for (const Timeline& timeline : clip->timelines) {
        // Every timeline has a last key, because CheckOrder refuses empty ones.
        last = std::max(last, timeline.keys.back().time);
    }
    for (const Ref<SkeletonEvent>& event : clip->keyedEvents) {
        last = std::max(last, event->time);
    }
    clip->duration = last;
    // A duration in the file wins even when it is shorter: with a last key at 1.2 and a duration
    // of 1, the clip lasts 1 second and the key stays. With no keys, events or duration it is 0.
    if (const Json* duration = json.Find("duration")) {
        clip->duration = ReadNumber(*duration);
        if (clip->duration < 0) {
            duration->Fail("a duration cannot be below 0");
        }
    }
    return clip;
}

}  // namespace tactics

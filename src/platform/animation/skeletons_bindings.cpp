/*
 * Registers the skeleton data, live skeletons, animation states and the components that show or
 * drive them, so that they can be reached by name through the registry. Most entries bind a member
 * directly; lambdas step in where names must be turned into bones, slots or clips, or where an
 * empty value needs another form. Bone access and slot colours throw for an unknown name, while
 * the other lookups pass on a none or an index of -1. The single function outside the unnamed
 * namespace runs the four parts in turn.
 */
#include "platform/animation/followers.h"
#include "platform/animation/portrait.h"
#include "platform/bindings.h"
#include "platform/ui/events/describe_signal.h"

namespace tactics {
namespace {

// Turns the null of a failed lookup into an Error naming both skeleton and bone, so the bone
// accessors below can use the result without a test. It returns a reference into the skeleton,
// which lets the setters write to the live bone. HasBone asks the same question without throwing.
Bone& RequireBone(Skeleton& skeleton, std::string_view name) {
    Bone* bone = skeleton.FindBone(name);
    if (!bone) {
        throw Error("the skeleton \"{}\" has no bone \"{}\"", skeleton.Data()->name, name);
    }
    return *bone;
}

void DescribeData(Registry& registry) {
    registry.Record<EventData>("SkeletonEventData")
        .Field("name", &EventData::name)
        .Field("intValue", &EventData::intValue)
        .Field("floatValue", &EventData::floatValue)
        .Field("stringValue", &EventData::stringValue);
    registry.Record<SkeletonEvent>("SkeletonEvent")
        .Field("data", &SkeletonEvent::data)
        .Field("time", &SkeletonEvent::time)
        .Field("intValue", &SkeletonEvent::intValue)
        .Field("floatValue", &SkeletonEvent::floatValue)
        .Field("stringValue", &SkeletonEvent::stringValue)
        .Property("name", &SkeletonEvent::Name);
    registry.Record<Attachment>("SkeletonAttachment")
        .Field("name", &Attachment::name)
        .Field("region", &Attachment::region)
        .Field("x", &Attachment::x)
        .Field("y", &Attachment::y)
        .Field("rotation", &Attachment::rotation)
        .Field("scaleX", &Attachment::scaleX)
        .Field("scaleY", &Attachment::scaleY)
        .Field("width", &Attachment::width)
        .Field("height", &Attachment::height)
        .Field("color", &Attachment::color);
    // GetAttachment here is Skin::Find and takes a slot index; the method of the same name on
    // Skeleton takes the slot's name.
    registry.Record<Skin>("SkeletonSkin")
        .Field("name", &Skin::name)
        .Method("GetAttachment", &Skin::Find);
    registry.Class<SkeletonClip, Asset>("SkeletonClip")
        .Field("duration", &SkeletonClip::duration)
        .Property("eventCount",
                  [](SkeletonClip& self) { return static_cast<int>(self.keyedEvents.size()); })
        .Method("Apply", [](SkeletonClip& self, Skeleton& skeleton, float time, float alpha) {
            self.Apply(skeleton, time, alpha);
        });
    // Bones and slots are exposed as counts and through FindBone and FindSlot, which give indices;
    // the vectors themselves are not registered. This data is shared by every figure made from it,
    // so a change to scale, defaultMix or a mix time concerns all of them.
    registry.Class<SkeletonData, Asset>("SkeletonData")
        .Field("scale", &SkeletonData::scale)
        .Field("defaultMix", &SkeletonData::defaultMix)
        .Field("texture", &SkeletonData::texture)
        .Property("skins", &SkeletonData::skins)
        .Property("events", &SkeletonData::events)
        .Property("animations", &SkeletonData::animations)
        .Property("boneCount",
                  [](SkeletonData& self) { return static_cast<int>(self.bones.size()); })
        .Property("slotCount",
                  [](SkeletonData& self) { return static_cast<int>(self.slots.size()); })
        .Property("defaultSkin", &SkeletonData::DefaultSkin)
        .Method("FindBone", &SkeletonData::FindBone)
        .Method("FindSlot", &SkeletonData::FindSlot)
        .Method("FindSkin", &SkeletonData::FindSkin)
        .Method("FindEvent", &SkeletonData::FindEvent)
        .Method("FindAnimation", &SkeletonData::FindAnimation)
        .Method("GetMix",
                [](SkeletonData& self, std::string_view from, std::string_view to) {
                    // The C++ method wants clips, so both names are looked up first. A name that
                    // the data lacks does not throw here but reaches GetMix as a null clip.
                    return self.GetMix(self.FindAnimation(from).Get(),
                                       self.FindAnimation(to).Get());
                })
        .Method("SetMix", &SkeletonData::SetMix);
    // Ties each file extension to the class it yields and the function that loads it.
    AddAssetType(".skeleton", ClassOf<SkeletonData>(), &SkeletonData::Load);
    AddAssetType(".clip", ClassOf<SkeletonClip>(), &SkeletonClip::Load);
}

// A skeleton can be built directly from its data, without a component; its owner must then pose it
// and call UpdateWorldTransform. SetSkin is registered twice, by name and by skin. Overload picks
// the C++ version for each, since a plain pointer to an overloaded method would be ambiguous.
void DescribeSkeleton(Registry& registry) {
    registry.Class<Skeleton, Record>("Skeleton")
        .Constructor<Ref<SkeletonData>>()
        .Property("color", &Skeleton::color)
        .Property("scaleX", &Skeleton::scaleX)
        .Property("scaleY", &Skeleton::scaleY)
        .Property("x", &Skeleton::x)
        .Property("y", &Skeleton::y)
        .Property("data", &Skeleton::Data)
        .Property("skin", &Skeleton::GetSkin)
        .Property("visibleCount", &Skeleton::VisibleCount)
        .Method("SetSkin", Overload<std::string_view>(&Skeleton::SetSkin))
        .Method("SetSkin", Overload<Ref<Skin>>(&Skeleton::SetSkin))
        .Method("SetAttachment", &Skeleton::SetAttachment)
        .Method("GetAttachment",
                [](Skeleton& self, std::string_view slot, std::string_view name) {
                    // Converts the slot's name to its index; an unknown slot is passed on as -1.
                    return self.GetAttachment(self.Data()->FindSlot(slot), name);
                })
        .Method("GetShownAttachment",
                [](Skeleton& self, std::string_view slot) {
                    // Gives what the slot holds now, not what a skin offers for it. None can mean
                    // either an empty slot or a slot name that does not exist, unlike
                    // GetSlotColor, which throws for the latter.
                    Slot* found = self.FindSlot(slot);
                    return found ? found->attachment : nullptr;
                })
        .Method("SetToSetupPose", &Skeleton::SetToSetupPose)
        .Method("SetBonesToSetupPose", &Skeleton::SetBonesToSetupPose)
        .Method("SetSlotsToSetupPose", &Skeleton::SetSlotsToSetupPose)
        .Method("UpdateWorldTransform", &Skeleton::UpdateWorldTransform)
        .Method("HasBone", [](Skeleton& self,
                              std::string_view name) { return self.FindBone(name) != nullptr; })
        .Method("GetBoneWorldPosition",
                [](Skeleton& self, std::string_view name) {
                    // Reads the stored world coordinates without working them out anew, so a local
                    // position set just before shows here once UpdateWorldTransform has run.
                    const Bone& bone = RequireBone(self, name);
                    return Vector2(bone.worldX, bone.worldY);
                })
        .Method("GetBoneWorldRotation",
                [](Skeleton& self, std::string_view name) {
                    return RequireBone(self, name).WorldRotation();
                })
        .Method("GetBoneLocalPosition",
                [](Skeleton& self, std::string_view name) {
                    const Bone& bone = RequireBone(self, name);
                    return Vector2(bone.x, bone.y);
                })
        .Method("SetBoneLocalPosition",
                [](Skeleton& self, std::string_view name, Vector2 position) {
                    // Changes the live bone only, relative to its parent; the setup pose in the
                    // shared data stays as it is. On a running figure the next Step applies the
                    // clips again, and one that keys this bone can overwrite the value.
                    Bone& bone = RequireBone(self, name);
                    bone.x = position.x;
                    bone.y = position.y;
                })
        .Method(
            "GetBoneRotation",
            [](Skeleton& self, std::string_view name) { return RequireBone(self, name).rotation; })
        .Method("SetBoneRotation",
                [](Skeleton& self, std::string_view name, float degrees) {
                    RequireBone(self, name).rotation = degrees;
                })
        .Method("GetSlotColor",
                [](Skeleton& self, std::string_view name) {
                    Slot* slot = self.FindSlot(name);
                    if (!slot) {
                        throw Error("the skeleton has no slot \"{}\"", name);
                    }
                    return slot->color;
                })
        .Method("SetSlotColor", [](Skeleton& self, std::string_view name, Color color) {
            // Writes to this skeleton's own slot, so other figures made from the same data keep
            // their colour.
            Slot* slot = self.FindSlot(name);
            if (!slot) {
                throw Error("the skeleton has no slot \"{}\"", name);
            }
            slot->color = color;
        });
}

// Two signal shapes are described first: one passes a track entry, the other the entry together
// with the keyed event.
void DescribeState(Registry& registry) {
    DescribeSignal<Ref<TrackEntry>>(registry, "TrackSignal");
    DescribeSignal<Ref<TrackEntry>, Ref<SkeletonEvent>>(registry, "KeyedEventSignal");
    // No constructor is registered, so scripts get entries from an animation state, for example
    // through GetCurrent.
    registry.Class<TrackEntry, Record>("TrackEntry")
        .Property("animation", &TrackEntry::animation)
        .Property("trackIndex", &TrackEntry::trackIndex)
        .Property("loop", &TrackEntry::loop)
        .Property("timeScale", &TrackEntry::timeScale)
        .Property("delay", &TrackEntry::delay)
        .Property("trackTime", &TrackEntry::trackTime)
        .Property("mixDuration", &TrackEntry::mixDuration)
        .Property("mixTime", &TrackEntry::mixTime)
        .Property("alpha", &TrackEntry::alpha)
        .Property("mixingFrom", &TrackEntry::mixingFrom)
        .Property("next", &TrackEntry::next)
        .Property("animationName", &TrackEntry::AnimationName)
        .Property("animationTime", &TrackEntry::AnimationTime)
        .Property("isComplete", &TrackEntry::IsComplete);
    // SetAnimation and AddAnimation each join two C++ methods under one name, told apart by their
    // arguments. The 0.0f after a method is the default for its last parameter. Code that drives a
    // state by hand should keep the order of SkeletonFigure::Step: Update, Apply, the skeleton's
    // UpdateWorldTransform, then DeliverEvents, so that listeners find the finished pose.
    registry.Class<AnimationState, Record>("AnimationState")
        .Constructor<Ref<SkeletonData>>()
        .Property("Start", &AnimationState::Start)
        .Property("Interrupt", &AnimationState::Interrupt)
        .Property("End", &AnimationState::End)
        .Property("Complete", &AnimationState::Complete)
        .Property("Event", &AnimationState::Event)
        .Property("timeScale", &AnimationState::timeScale)
        .Property("data", &AnimationState::Data)
        .Property("trackCount", &AnimationState::TrackCount)
        .Method("SetAnimation", &AnimationState::SetAnimation)
        .Method("SetAnimation", &AnimationState::SetClip)
        .Method("AddAnimation", &AnimationState::AddAnimation, 0.0f)
        .Method("AddAnimation", &AnimationState::AddClip, 0.0f)
        .Method("SetEmptyAnimation", &AnimationState::SetEmptyAnimation, 0.0f)
        .Method("ClearTrack", &AnimationState::ClearTrack)
        .Method("ClearTracks", &AnimationState::ClearTracks)
        .Method("GetCurrent", &AnimationState::GetCurrent)
        .Method("Update", &AnimationState::Update)
        .Method("Apply", &AnimationState::Apply)
        .Method("DeliverEvents", &AnimationState::DeliverEvents);
}

/// The members that both skeleton components have.
template <class T>
void DescribeFigure(ClassBuilder<T> builder) {
    // The shared members are reached through the component type T, as SkeletonFigure itself is not
    // registered here. Initialize called without an argument passes false and so leaves a figure
    // that is already built untouched.
    builder.Field("skeletonData", &T::skeletonData)
        .Field("initialSkinName", &T::initialSkinName)
        .Field("startingAnimation", &T::startingAnimation)
        .Field("startingLoop", &T::startingLoop)
        .Field("timeScale", &T::timeScale)
        .Property("skeleton", [](T& self) { return self.GetSkeleton(); })
        .Property("state", [](T& self) { return self.GetState(); })
        .Property("valid", [](T& self) { return self.IsValid(); })
        .Property(
            "animationName",
            [](T& self) {
                // An empty name, meaning nothing on track 0, is handed out as no value, so callers
                // need not compare with an empty string.
                std::string name = self.GetAnimationName();
                return name.empty() ? std::nullopt : std::optional<std::string>(std::move(name));
            },
            [](T& self, const std::optional<std::string>& name) {
                // The reverse of the getter: no value becomes the empty name, which clears track
                // 0. After assigning none, reading the property gives none again. It still throws
                // when the figure has not been built.
                self.SetAnimationName(name.value_or(""));
            })
        .Method(
            "Initialize", [](T& self, bool overwrite) { self.Initialize(overwrite); }, false)
        .Method("Step", [](T& self, float seconds) { self.Step(seconds); });
}

void DescribeComponents(Registry& registry) {
    // The component's own fields are added first, and the builder is then passed on to receive the
    // shared ones.
    DescribeFigure(registry.Component<SkeletonAnimation, Renderer>("SkeletonAnimation")
                       .Field("color", &SkeletonAnimation::color)
                       .Field("maskInteraction", &SkeletonAnimation::maskInteraction));
    DescribeFigure(registry.Component<SkeletonGraphic, Graphic>("SkeletonGraphic"));
    registry.Component<SkeletonBones>("SkeletonBones")
        .Field("boneObjects", &SkeletonBones::boneObjects)
        .Method("SpawnHierarchy", &SkeletonBones::SpawnHierarchy);
    registry.Component<Billboard>("Billboard")
        .Field("targetCamera", &Billboard::targetCamera)
        .Method("Face", &Billboard::Face);
    // The values after each method fill in its last parameters when a call leaves them out; for
    // Play these are the last four.
    registry.Component<MotionController>("MotionController")
        .Method("Play", &MotionController::Play, 0, 0, false, 1.0f)
        .Method("IsPlaying", &MotionController::IsPlaying, 0)
        .Method("PriorityOf", &MotionController::PriorityOf, 0)
        .Method("Stop", &MotionController::Stop, 0);
    // Settings only: no method of this component is registered.
    registry.Component<LookController>("LookController")
        .Field("target", &LookController::target)
        .Field("bones", &LookController::bones)
        .Field("weights", &LookController::weights)
        .Field("offsetPerUnit", &LookController::offsetPerUnit)
        .Field("turnPerUnit", &LookController::turnPerUnit);
}

}  // namespace

// Runs the parts from plain data up to components. The order does not put every type before its
// first mention: SkeletonClip's Apply takes a Skeleton, which is described one part later.
void DescribeSkeletons(Registry& registry) {
    DescribeData(registry);
    DescribeSkeleton(registry);
    DescribeState(registry);
    DescribeComponents(registry);
}

}  // namespace tactics

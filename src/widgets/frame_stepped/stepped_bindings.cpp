/*
 * Ties the names of the stepped components to their members in a registry, so that they can be
 * reached by name. One public function runs three local helpers, grouped as shakers and movers,
 * followers and effects, and flip-books. The names are strings apart from the C++ identifiers, so
 * renaming a member leaves its registered name as it was.
 */
#include "platform/render/basic_renderers.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "widgets/bindings.h"
#include "widgets/frame_stepped/stepped.h"

namespace tactics {
namespace {

void DescribeShakers(Registry& registry) {
    using Preset = UIFX_Shake::Preset;
    // Described as a value type because `presets` below is a list of them. A setting added to the
    // struct has no name here until it gets a line of its own.
    registry.Value<Preset>("UIFX_Shake.Preset")
        .Field("vibrateOnAwake", &Preset::vibrateOnAwake)
        .Field("startingShakeDistance", &Preset::startingShakeDistance)
        .Field("startingRotationAmount", &Preset::startingRotationAmount)
        .Field("shakeSpeed", &Preset::shakeSpeed)
        .Field("decreaseMultiplier", &Preset::decreaseMultiplier)
        .Field("numberOfShakes", &Preset::numberOfShakes)
        .Field("shakeContinuous", &Preset::shakeContinuous);
    using Shake = UIFX_Shake;
    // The settings are fields, while the values that a running shake works out are properties.
    // Overload picks one StartShaking by its parameter types; a plain member pointer would be
    // ambiguous. Both versions share one name and differ in their arguments.
    registry.Component<Shake>("UIFX_Shake")
        .Field("presets", &Shake::presets)
        .Field("presetToUse", &Shake::presetToUse)
        .Field("vibrateOnAwake", &Shake::vibrateOnAwake)
        .Field("startingShakeDistance", &Shake::startingShakeDistance)
        .Field("startingRotationAmount", &Shake::startingRotationAmount)
        .Field("shakeSpeed", &Shake::shakeSpeed)
        .Field("decreaseMultiplier", &Shake::decreaseMultiplier)
        .Field("numberOfShakes", &Shake::numberOfShakes)
        .Field("shakeContinuous", &Shake::shakeContinuous)
        .Property("actualStartingShakeDistance", &Shake::actualStartingShakeDistance)
        .Property("actualStartingRotationAmount", &Shake::actualStartingRotationAmount)
        .Property("actualShakeSpeed", &Shake::actualShakeSpeed)
        .Property("actualDecreaseMultiplier", &Shake::actualDecreaseMultiplier)
        .Property("actualNumberOfShakes", &Shake::actualNumberOfShakes)
        .Property("originalPosition", &Shake::originalPosition)
        .Property("originalRotation", &Shake::originalRotation)
        .Method("StartShaking", Overload<>(&Shake::StartShaking))
        .Method("StartShaking", Overload<Vector3, Vector4, float, float, int>(&Shake::StartShaking))
        .Method("StartShakingRandom", &Shake::StartShakingRandom)
        .Method("StopShaking", &Shake::StopShaking);
    // SetSpeed and SetStop just assign, so calling them equals writing `mSpeed` or `isStop`.
    // `mSlider` is looked up in OnStart, which replaces a value written earlier.
    registry.Component<SliderMove>("SliderMove")
        .Field("mSpeed", &SliderMove::mSpeed)
        .Property("mSlider", &SliderMove::mSlider)
        .Property("isLeft", &SliderMove::isLeft)
        .Property("isStop", &SliderMove::isStop)
        .Method("SetSpeed", &SliderMove::SetSpeed)
        .Method("SetStop", &SliderMove::SetStop);
    using Rotator = UIDoRotateEndless;
    // Enabling and disabling overwrite `CanRotate`, so a value written by name lasts until the
    // next of either.
    registry.Component<Rotator>("UIDoRotateEndless")
        .Field("_RotateVelocity", &Rotator::_RotateVelocity)
        .Field("RotateValue", &Rotator::RotateValue)
        .Property("CanRotate", &Rotator::CanRotate);
    // Spin is private and stays unregistered; by name the rotators change in steps of 50 through
    // these two methods.
    registry.Component<UIDoRotateMGR>("UIDoRotateMGR")
        .Field("UIRotateObjList", &UIDoRotateMGR::UIRotateObjList)
        .Method("SetSpeedUp", &UIDoRotateMGR::SetSpeedUp)
        .Method("SetSpeedDown", &UIDoRotateMGR::SetSpeedDown);
    // `offset` is the centre in local space, not a shift from where the object stands, so leaving
    // it at zero bobs the object about its parent's origin. Changing `speed` midway makes the
    // object jump, because it multiplies the running time: at 10 s, going from 1 to 2 moves the
    // angle from 10 to 20.
    registry.Component<WobblePath>("WobblePath")
        .Field("speed", &WobblePath::speed)
        .Field("amplitude", &WobblePath::amplitude)
        .Field("offset", &WobblePath::offset);
}

void DescribeFollowers(Registry& registry) {
    registry.Component<UILoolat>("UILoolat").Field("LookV3", &UILoolat::LookV3);
    // Writing `Init` as true, with a target and its camera filled in, starts the following without
    // Set. The element then stays where it is until the first placement, instead of being moved
    // out of sight.
    registry.Component<UIFollow>("UIFollow")
        .Field("Target", &UIFollow::Target)
        .Field("TargetCamera", &UIFollow::TargetCamera)
        .Field("ToCamera", &UIFollow::ToCamera)
        .Field("Init", &UIFollow::Init)
        .Property("rectTransform", &UIFollow::rectTransform)
        .Property("_RectParent", &UIFollow::_RectParent)
        .Method("Set", &UIFollow::Set);
    // There is no method to start it; starting and enabling do that. A new `EndNum` or `time`
    // counts from the next step, but a new `StartNum` waits for the next start or enable. Clearing
    // `islerp` freezes the value where it is.
    registry.Component<UIDissovle2>("UIDissovle2")
        .Field("img", &UIDissovle2::img)
        .Field("StartNum", &UIDissovle2::StartNum)
        .Field("EndNum", &UIDissovle2::EndNum)
        .Field("RootName", &UIDissovle2::RootName)
        .Field("time", &UIDissovle2::time)
        .Property("lerpNUM", &UIDissovle2::lerpNUM)
        .Property("islerp", &UIDissovle2::islerp);
    // `colors` is matched to `grayText` by position, so reordering the texts between enable and
    // disable hands them each other's colours. Emptying `colors` while disabled makes the next
    // enable record the current ones as those to give back.
    registry.Component<CollectGray>("CollectGray")
        .Field("grayObj", &CollectGray::grayObj)
        .Field("grayText", &CollectGray::grayText)
        .Property("colors", &CollectGray::colors);
}

void DescribeFlipbooks(Registry& registry) {
    // Writing `temp_Index` jumps within the list: of 4 sprites, 2 shows the third, while 3 is
    // already the end and turns back to the first. OnStart sets it to 0 again.
    registry.Component<FlashImg>("FlashImg")
        .Field("SprList", &FlashImg::SprList)
        .Field("Ani_Speed", &FlashImg::Ani_Speed)
        .Property("img", &FlashImg::img)
        .Property("temp_Index", &FlashImg::temp_Index)
        .Property("parentCanvas", &FlashImg::parentCanvas);
    // `Root_Name` is read at each step, so a new name sends later textures to another property and
    // leaves the last one on the old.
    registry.Component<ImgListPlay>("ImgListPlay")
        .Field("TextureList", &ImgListPlay::TextureList)
        .Field("Root_Name", &ImgListPlay::Root_Name)
        .Field("Ani_Speed", &ImgListPlay::Ani_Speed)
        .Property("render", &ImgListPlay::render)
        .Property("temp_Index", &ImgListPlay::temp_Index);
    // `render` is bound to a method, so reading it may run the one lookup. `Update` is the frame
    // step under another name; an extra call within the interval does not advance the cell. The
    // cell size follows a changed `X` or `Y` at the next reStart or whole change of `Count`.
    registry.Component<AnimPic>("AnimPic")
        .Field("X", &AnimPic::X)
        .Field("Y", &AnimPic::Y)
        .Field("IntervalTime", &AnimPic::IntervalTime)
        .Field("DelayTime", &AnimPic::DelayTime)
        .Field("isLoop", &AnimPic::isLoop)
        .Field("Count", &AnimPic::Count)
        .Field("isStarted", &AnimPic::isStarted)
        .Property("deltaX", &AnimPic::deltaX)
        .Property("deltaY", &AnimPic::deltaY)
        .Property("_count", &AnimPic::_count)
        .Property("countMax", &AnimPic::countMax)
        .Property("lastUpdateTime", &AnimPic::lastUpdateTime)
        .Property("isDelayed", &AnimPic::isDelayed)
        .Property("render", &AnimPic::render)
        .Method("reStart", &AnimPic::reStart)
        .Method("ApplyCount", &AnimPic::ApplyCount)
        .Method("isAnimPlaying", &AnimPic::isAnimPlaying)
        .Method("Update", &AnimPic::OnStep);
    using Frames = TextureAnimation;
    // The interval is worked out in SetMaterialAnimation, so writing `animSpeed` alone does not
    // change the pace, while writing `animTimeInterval` does. With 15 textures, an `animLength` of
    // 5 plays the first five, and one above 15 stops the changes.
    registry.Component<Frames>("TextureAnimation")
        .Field("animSpeed", &Frames::animSpeed)
        .Property("mat", &Frames::mat)
        .Property("textureArray", &Frames::textureArray)
        .Property("animTimeInterval", &Frames::animTimeInterval)
        .Property("frameIndex", &Frames::frameIndex)
        .Property("animLength", &Frames::animLength)
        .Property("animTimer", &Frames::animTimer)
        .Method("SetMaterialAnimation", &Frames::SetMaterialAnimation);
}

}  // namespace

// The helpers are local to this source, which makes this the way in for all of them. A new stepped
// component needs a line in one of them to be registered.
void DescribeSteppedWidgets(Registry& registry) {
    DescribeShakers(registry);
    DescribeFollowers(registry);
    DescribeFlipbooks(registry);
}

}  // namespace tactics

/*
 * Registers the tween enums, and the components that animate objects with tweens, under string
 * names with a Registry. DescribeTweenedWidgets calls three local functions: the enums first, then
 * the components concerned with showing an object, then the menus, spinners and banner. Data
 * members and methods are handed over as pointers to the members that the C++ code itself uses.
 * Engine hooks such as OnStep and OnDisable are left out, apart from two OnEnable entries.
 */
#include "platform/render/sprite.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "widgets/bindings.h"
#include "widgets/tweened/tweened.h"

namespace tactics {
namespace {

// The using enum declaration makes names such as None and LocalMove usable bare in this whole
// function. The other two enums share some of those names, and a second using enum in this scope
// would clash, so they go through aliases.
void DescribeTweenKinds(Registry& registry) {
    using enum DoTweenVisible;
    registry.Enum<DoTweenVisible>("DoTweenVisible", {{"None", None},
                                                     {"LocalMove", LocalMove},
                                                     {"LocalMoveX", LocalMoveX},
                                                     {"LocalMoveY", LocalMoveY},
                                                     {"LocalMoveZ", LocalMoveZ},
                                                     {"LocalScale", LocalScale},
                                                     {"LocalScaleX", LocalScaleX},
                                                     {"LocalScaleY", LocalScaleY},
                                                     {"LocalScaleZ", LocalScaleZ},
                                                     {"DoFade", DoFade}});
    using Visable = DoTweenVisable;
    // Constants of the same name differ in number from DoTweenVisible, since this enum has no None
    // in front: LocalMove is 0 here and 1 there, and 4 is LocalScale here but LocalMoveZ there.
    // Carry values across by name, not by number.
    registry.Enum<Visable>("DoTweenVisable", {{"LocalMove", Visable::LocalMove},
                                              {"LocalMoveX", Visable::LocalMoveX},
                                              {"LocalMoveY", Visable::LocalMoveY},
                                              {"LocalMoveZ", Visable::LocalMoveZ},
                                              {"LocalScale", Visable::LocalScale},
                                              {"LocalScaleX", Visable::LocalScaleX},
                                              {"LocalScaleY", Visable::LocalScaleY},
                                              {"LocalScaleZ", Visable::LocalScaleZ}});
    using Forward = DotweenLocalMoveForward;
    registry.Enum<Forward>(
        "DotweenLocalMoveForward",
        {{"None", Forward::None}, {"X", Forward::X}, {"Y", Forward::Y}, {"Z", Forward::Z}});
}

void DescribeShowTweens(Registry& registry) {
    using Visible = UIDoTweenVisible;
    // The private StartMain can't be listed, as its address can't be taken outside the class.
    // OnEnable is virtual, so a call through this pointer still runs the override of the object's
    // real type.
    registry.Component<Visible>("UIDoTweenVisible")
        .Field("CurDoTweenType", &Visible::CurDoTweenType)
        .Field("Duration", &Visible::Duration)
        .Field("Delay", &Visible::Delay)
        .Field("StartAlpha", &Visible::StartAlpha)
        .Field("EndAlpha", &Visible::EndAlpha)
        .Field("StartPos", &Visible::StartPos)
        .Field("EndPos", &Visible::EndPos)
        .Field("StartScale", &Visible::StartScale)
        .Field("EndScale", &Visible::EndScale)
        .Field("EaseCurve", &Visible::EaseCurve)
        .Field("EaseType", &Visible::EaseType)
        .Field("LoopTimes", &Visible::LoopTimes)
        .Field("CurLoopType", &Visible::CurLoopType)
        .Field("AutoKill", &Visible::AutoKill)
        .Field("KillAtDisable", &Visible::KillAtDisable)
        .Property("CurTween", &Visible::CurTween)
        .Method("OnEnable", &Visible::OnEnable);
    using Visable = UIDoTweenVisable;
    // StartPos, EndPos, StartScale and EndScale are single floats here but Vector3 in
    // UIDoTweenVisible, so settings of the one do not fit the other.
    registry.Component<Visable>("UIDoTweenVisable")
        .Field("CurDoTweenType", &Visable::CurDoTweenType)
        .Field("Duration", &Visable::Duration)
        .Field("StartPos", &Visable::StartPos)
        .Field("EndPos", &Visable::EndPos)
        .Field("StartScale", &Visable::StartScale)
        .Field("EndScale", &Visable::EndScale)
        .Field("StartRotate", &Visable::StartRotate)
        .Field("EndRotate", &Visable::EndRotate)
        .Field("EaseType", &Visable::EaseType)
        .Field("AutoKill", &Visable::AutoKill);
    // The slide is made once, at wake, so values set after that come too late for it.
    registry.Component<UIDoTweenLocal>("UIDoTweenLocal")
        .Field("CurMoveForward", &UIDoTweenLocal::CurMoveForward)
        .Field("StarPos", &UIDoTweenLocal::StarPos)
        .Field("EndPos", &UIDoTweenLocal::EndPos)
        .Field("Duration", &UIDoTweenLocal::Duration);
    // With the defaults, DelayTime 0, Duration 1 and EndAlpha 0, each enable fades the group out
    // within one second.
    registry.Component<UIDofade>("UIDofade")
        .Field("DelayTime", &UIDofade::DelayTime)
        .Field("Duration", &UIDofade::Duration)
        .Field("StartAlpha", &UIDofade::StartAlpha)
        .Field("EndAlpha", &UIDofade::EndAlpha)
        .Property("Tempcanvas", &UIDofade::Tempcanvas);
    registry.Component<TwEnable>("TwEnable")
        .Field("alhpa", &TwEnable::alhpa)
        .Property("image", &TwEnable::image);
    registry.Component<FadeIn>("FadeIn")
        .Property("graphic", &FadeIn::graphic)
        .Property("oldColor", &FadeIn::oldColor);
    // The three play methods are offered by name because, with MgtContrle set, the component
    // leaves the start to its caller. UIMagicCube also calls PlayTween and PlayTweenBack on its
    // faces.
    registry.Component<UIHidToShow>("UIHidToShow")
        .Field("FromColor", &UIHidToShow::FromColor)
        .Field("EaseType", &UIHidToShow::EaseType)
        .Field("duration", &UIHidToShow::duration)
        .Field("Delay", &UIHidToShow::Delay)
        .Field("AoutPlay", &UIHidToShow::AoutPlay)
        .Field("autoKill", &UIHidToShow::autoKill)
        .Field("IsPlayForworld", &UIHidToShow::IsPlayForworld)
        .Field("MgtContrle", &UIHidToShow::MgtContrle)
        .Property("Images", &UIHidToShow::Images)
        .Property("colors", &UIHidToShow::colors)
        .Property("realplayForWorld", &UIHidToShow::realplayForWorld)
        .Property("initOnce", &UIHidToShow::initOnce)
        .Method("MyInit", &UIHidToShow::MyInit)
        .Method("PlayTween", &UIHidToShow::PlayTween)
        .Method("PlayTweenBack", &UIHidToShow::PlayTweenBack)
        .Method("OnEnable", &UIHidToShow::OnEnable);
}

void DescribeMenuTweens(Registry& registry) {
    // MagicCube advances LookFace itself, within 0 to 3. A caller who wants the other direction
    // sets tempRight before the call, as the second argument has no effect.
    registry.Component<UIMagicCube>("UIMagicCube")
        .Field("RotPoint", &UIMagicCube::RotPoint)
        .Field("SleGo", &UIMagicCube::SleGo)
        .Field("go", &UIMagicCube::go)
        .Field("LeftV3", &UIMagicCube::LeftV3)
        .Field("SleV3", &UIMagicCube::SleV3)
        .Field("RightV3", &UIMagicCube::RightV3)
        .Field("BackV3", &UIMagicCube::BackV3)
        .Field("tempRight", &UIMagicCube::tempRight)
        .Field("LookFace", &UIMagicCube::LookFace)
        .Field("duration", &UIMagicCube::duration)
        .Field("IsAout", &UIMagicCube::IsAout)
        .Field("AoutTime", &UIMagicCube::AoutTime)
        .Property("tempT", &UIMagicCube::tempT)
        .Property("AoutTimer", &UIMagicCube::AoutTimer)
        .Method("MagicCube", &UIMagicCube::MagicCube);
    // The two static functions have no object to act on, and their addresses are ordinary function
    // pointers, hence StaticMethod. Writing EveLuaFun directly replaces the callback as
    // AddEnent_Complete does, but without running MyInit, which hooks the first tween.
    registry.Component<UIUseDotween>("UIUseDotween")
        .Field("LookatTr", &UIUseDotween::LookatTr)
        .Field("CanLookAt", &UIUseDotween::CanLookAt)
        .Property("isIn", &UIUseDotween::isIn)
        .Property("InitOnce", &UIUseDotween::InitOnce)
        .Property("MyRectTransform", &UIUseDotween::MyRectTransform)
        .Property("IsLookAt", &UIUseDotween::IsLookAt)
        .Property("AllTweenAni", &UIUseDotween::AllTweenAni)
        .Property("EveLuaFun", &UIUseDotween::EveLuaFun)
        .StaticMethod("AddEnent_Complete", &UIUseDotween::AddEnent_Complete)
        .StaticMethod("GetUiDotween", &UIUseDotween::GetUiDotween)
        .Method("MyInit", &UIUseDotween::MyInit)
        .Method("PlayTweenForwards", &UIUseDotween::PlayTweenForwards)
        .Method("PlayTweenBackwards", &UIUseDotween::PlayTweenBackwards)
        .Method("OnClick", &UIUseDotween::OnClick)
        .Method("OnTweenComplete", &UIUseDotween::OnTweenComplete);
    using Lerp = UIMaterialLerpFloat;
    // OnWake puts _TargetValue and _TargetDuration back to -0.1 and 0, so they have to be set
    // after the object wakes and before MaterialLerpBegin uses them. The float's name is not
    // reset.
    registry.Component<Lerp>("UIMaterialLerpFloat")
        .Field("_TargetFloatName", &Lerp::_TargetFloatName)
        .Property("_TargetValue", &Lerp::_TargetValue)
        .Property("_TargetDuration", &Lerp::_TargetDuration)
        .Property("_RefValue", &Lerp::_RefValue)
        .Property("IsInitComplete", &Lerp::IsInitComplete)
        .Method("MaterialLerpBegin", &Lerp::MaterialLerpBegin);
    // IsAutoIcon is read in OnWake, which fills either SonList or DotList; changing it or the dots
    // later does not rebuild the lists.
    registry.Component<UILoadDot>("UILoadDot")
        .Field("IsAutoIcon", &UILoadDot::IsAutoIcon)
        .Field("Dot1", &UILoadDot::Dot1)
        .Field("Dot2", &UILoadDot::Dot2)
        .Field("Dot3", &UILoadDot::Dot3)
        .Property("SonList", &UILoadDot::SonList)
        .Property("DotList", &UILoadDot::DotList);
    using Banner = AdvertiseAutoMove;
    // CurSprIndex and LaterSprIndex start at 0 and 1, so AdvSprList needs at least two sprites
    // unless they are changed. IsRolling is the component's own lock: set from outside while
    // nothing rolls, it would hold back further rolls.
    registry.Component<Banner>("AdvertiseAutoMove")
        .Field("SwitchFrequence", &Banner::SwitchFrequence)
        .Field("AdvSprList", &Banner::AdvSprList)
        .Field("CurSprIndex", &Banner::CurSprIndex)
        .Property("LaterSprIndex", &Banner::LaterSprIndex)
        .Property("Panel_Adv", &Banner::Panel_Adv)
        .Property("AdvPrefab", &Banner::AdvPrefab)
        .Property("PanelPrefab", &Banner::PanelPrefab)
        .Property("CurAdv", &Banner::CurAdv)
        .Property("curPanel", &Banner::curPanel)
        .Property("PreviousObj", &Banner::PreviousObj)
        .Property("AdvImgPoolList", &Banner::AdvImgPoolList)
        .Property("IsRolling", &Banner::IsRolling)
        .Property("tempTime", &Banner::tempTime);
    // Both values are read only in OnStart, so later changes leave the running turn as it is.
    registry.Component<RotationHelper>("RotationHelper")
        .Field("duration", &RotationHelper::duration)
        .Field("rotation", &RotationHelper::rotation);
}

}  // namespace

// The enums go in ahead of the components whose fields have those types, such as CurDoTweenType.
void DescribeTweenedWidgets(Registry& registry) {
    DescribeTweenKinds(registry);
    DescribeShowTweens(registry);
    DescribeMenuTweens(registry);
}

}  // namespace tactics

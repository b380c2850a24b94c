/*
 * Makes the UI classes known to the scripts: each C++ type is registered under a string, then its
 * members under theirs. DescribeUiRoot is the way in and hands one Registry to four helpers, for
 * forms, the UI manager, pointer events and the smaller services. The strings are what scripts are
 * written against: a renamed C++ member is caught by the compiler, while a changed or dropped
 * string shows only when a script asks for it.
 */
#include "frame/bindings.h"
#include "frame/ui/form.h"
#include "frame/ui/pointer_events.h"
#include "frame/ui/ui_manager.h"
#include "frame/ui/ui_services.h"
#include "platform/animation/animator.h"
#include "platform/ui/graphics/image.h"

namespace tactics {
namespace {

void DescribeForms(Registry& registry) {
    // The numbers run from 0 for BackGround to 4 for Lock, and GetLuaLayerName takes the same
    // numbers to index its own list of names. A layer put in the middle shifts the later ones, so
    // enum, this table and that list change together.
    registry.Enum<UILayer>("UILayer", {{"BackGround", UILayer::BackGround},
                                       {"Normal", UILayer::Normal},
                                       {"Pop", UILayer::Pop},
                                       {"Guide", UILayer::Guide},
                                       {"Lock", UILayer::Lock}});
    // A script may build one for a child that no form lists. It then keeps its own found text and
    // image, apart from what a form's dictionary holds for the same object.
    registry.Record<UICacheCC>("UICacheCC")
        .Constructor<Handle<SceneObject>>()
        .Field("_Text", &UICacheCC::_Text)
        .Field("_Image", &UICacheCC::_Image)
        .Field("GoCache", &UICacheCC::GoCache)
        .Method("SetText", &UICacheCC::SetText)
        .Method("SetActive", &UICacheCC::SetActive)
        .Method("SetClick", &UICacheCC::SetClick)
        .Method("SetSprite", &UICacheCC::SetSprite)
        .Method("Dispose", &UICacheCC::Dispose);
    // CacheDic is a method registered as a property, so reading it for the first time builds the
    // dictionary and can throw. AniBindedList and AniLenghtBindedList must be filled together,
    // entry for entry, as SetState finds a state in one and its length at that index in the other.
    // A new list in backgrounds takes effect on the next step, while the sizes remembered for
    // covering stay private.
    registry.Component<UIForm>("UIForm")
        .Field("FormName", &UIForm::FormName)
        .Field("CacheComponent", &UIForm::CacheComponent)
        .Field("EventListener", &UIForm::EventListener)
        .Field("Layer", &UIForm::Layer)
        .Field("Depth", &UIForm::Depth)
        .Field("AniBindedList", &UIForm::AniBindedList)
        .Field("AniLenghtBindedList", &UIForm::AniLenghtBindedList)
        .Field("backgrounds", &UIForm::backgrounds)
        .Property("CacheDic", &UIForm::CacheDic)
        .Property("FormCanvas", &UIForm::FormCanvas)
        .Property("FormCollider", &UIForm::FormCollider)
        .Property("FormAnimator", &UIForm::FormAnimator)
        .Property("CurLayer", &UIForm::CurLayer)
        .Property("CurState", &UIForm::CurState)
        .Property("uiRootRt", &UIForm::uiRootRt)
        .Property("diffx", &UIForm::diffx)
        .Property("diffy", &UIForm::diffy)
        .Property("_OnFinishFuc", &UIForm::_OnFinishFuc)
        .Property("_StateShow", &UIForm::_StateShow)
        .StaticMethod("GetFormName", &UIForm::GetFormName)
        .StaticMethod("GetLuaLayerName", &UIForm::GetLuaLayerName)
        .Method("SetState", &UIForm::SetState)
        .Method("OnAnimationFinish", &UIForm::OnAnimationFinish)
        .Method("UpdateAnimationDefault", &UIForm::UpdateAnimationDefault)
        .Method("OnFinishEvent", &UIForm::OnFinishEvent)
        .Method("SetFunc", &UIForm::SetFunc)
        .Method("SetText", &UIForm::SetText)
        .Method("SetActive", &UIForm::SetActive)
        .Method("GetCacheGo", &UIForm::GetCacheGo)
        .Method("SetClick", &UIForm::SetClick)
        .Method("SetSprite", &UIForm::SetSprite)
        .Method("SetCanvasLayer", &UIForm::SetCanvasLayer)
        .Method("GetMaxDepth", &UIForm::GetMaxDepth)
        .Method("UIRectLayout", &UIForm::UIRectLayout)
        .Method("Scaler", &UIForm::Scaler)
        .Method("ReflashSize", &UIForm::ReflashSize)
        .Method("Dispose", &UIForm::Dispose);
}

void DescribeUiManager(Registry& registry) {
    // Every form compares AreaX and AreaY with its own margins on each step, so on a screen over
    // 1920 pixels wide a new value moves the forms at their next step. Close is registered twice,
    // for a string and for an object; each lambda fixes the argument type, which a bare pointer to
    // an overloaded method cannot do. DEFAULTSCALE goes in as a function that is read on demand.
    DescribeManager<CMgrUI>(registry, "CMgrUI")
        .Field("IsPortrait", &CMgrUI::IsPortrait)
        .Field("AreaX", &CMgrUI::AreaX)
        .Field("AreaY", &CMgrUI::AreaY)
        .Field("CanEvent", &CMgrUI::CanEvent)
        .Field("CanRay", &CMgrUI::CanRay)
        .Property("ClickEff", &CMgrUI::ClickEff)
        .Property("_CavRoot", &CMgrUI::_CavRoot)
        .Property("_ScaleRoot", &CMgrUI::_ScaleRoot)
        .Property("_FullRoot", &CMgrUI::_FullRoot)
        .Property("_ClickRoot", &CMgrUI::_ClickRoot)
        .Property("_ScaleRT", &CMgrUI::_ScaleRT)
        .Property("_CanvasScale", &CMgrUI::_CanvasScale)
        .Property("_CamUI", &CMgrUI::_CamUI)
        .Property("_ObjEvent", &CMgrUI::_ObjEvent)
        .Property("_Cam", &CMgrUI::_Cam)
        .StaticProperty("DEFAULTSCALE", [] { return CMgrUI::DEFAULTSCALE; })
        .Method("Setup", &CMgrUI::Setup)
        .Method("GetUIRoot", &CMgrUI::GetUIRoot)
        .Method("GetUIScaleRoot", &CMgrUI::GetUIScaleRoot)
        .Method("GetFullRoot", &CMgrUI::GetFullRoot)
        .Method("GetClickRoot", &CMgrUI::GetClickRoot)
        .Method("GetUICamera", &CMgrUI::GetUICamera)
        .Method("GetMainRT", &CMgrUI::GetMainRT)
        .Method("SeteResolution", &CMgrUI::SeteResolution)
        .Method("SetParent", &CMgrUI::SetParent)
        .Method("SetUIRoot", &CMgrUI::SetUIRoot)
        .Method("GetUIWorldPos", &CMgrUI::GetUIWorldPos)
        .Method("GetUIForm", &CMgrUI::GetUIForm)
        .Method("IsFromShow", &CMgrUI::IsFromShow)
        .Method("Close", [](CMgrUI& self, const std::string& pUid) { self.Close(pUid); })
        .Method("Close", [](CMgrUI& self, Handle<SceneObject> go) { self.Close(std::move(go)); })
        .Method("SetLayer", &CMgrUI::SetLayer)
        .Method("SetOrderLayer", &CMgrUI::SetOrderLayer)
        .Method("SetClickEffect", &CMgrUI::SetClickEffect)
        .Method("ChangeOrientation", &CMgrUI::ChangeOrientation)
        .Method("CheckScale", &CMgrUI::CheckScale)
        .Method("ChangeScreenSize", &CMgrUI::ChangeScreenSize);
}

// A function pointer does not carry default arguments, so each shorter call that scripts may make
// is registered as its own lambda under the same name. LuaClick has four, taking two to five
// arguments; the other binders with user data have two each. An optional parameter added in C++
// gives scripts nothing until a lambda here passes it.
void DescribePointerEvents(Registry& registry) {
    using Go = Handle<SceneObject>;
    // ClickTime and Once are shared by every UIEvent. Once is both the hold that OnLongPressClick
    // needs and the gap between repeats: at 0.1, the first repeat comes after 0.7 s and the next
    // ones 0.1 s apart, while the debounce in OnButtonClick keeps its own 0.016 s. Assigning a
    // function to a field such as OnClick skips Get, so it does not turn on the graphic's
    // raycasts.
    registry.Component<UIEvent>("UIEvent")
        .StaticField("ClickTime", &UIEvent::ClickTime)
        .StaticField("Once", &UIEvent::Once)
        .Field("_Button", &UIEvent::_Button)
        .Field("ClickSound", &UIEvent::ClickSound)
        .Field("userData", &UIEvent::userData)
        .Field("OnClick", &UIEvent::OnClick)
        .Field("PointerDown", &UIEvent::PointerDown)
        .Field("PointerUp", &UIEvent::PointerUp)
        .Field("OnLongClick", &UIEvent::OnLongClick)
        .Field("OnLongPressClick", &UIEvent::OnLongPressClick)
        .Field("OnLongAlwaysClick", &UIEvent::OnLongAlwaysClick)
        .Field("OnPressClick", &UIEvent::OnPressClick)
        .Field("OnPressEvent", &UIEvent::OnPressEvent)
        .Field("LongAlwaysTime", &UIEvent::LongAlwaysTime)
        .Field("durationThreshold", &UIEvent::durationThreshold)
        .Field("onLongPress", &UIEvent::onLongPress)
        .Field("onClick", &UIEvent::onClick)
        .Field("LongPress", &UIEvent::LongPress)
        .Field("Press", &UIEvent::Press)
        .Field("mousePointerDown", &UIEvent::mousePointerDown)
        .Field("mousePointerExit", &UIEvent::mousePointerExit)
        .Field("mousePointerUp", &UIEvent::mousePointerUp)
        .Property("WhetherClickEventResponses", &UIEvent::WhetherClickEventResponses)
        .Property("_cg", &UIEvent::_cg)
        .Property("_image", &UIEvent::_image)
        .Property("_enterColor", &UIEvent::_enterColor)
        .Property("_selfColor", &UIEvent::_selfColor)
        .Property("ti", &UIEvent::ti)
        .Property("isPointerDown", &UIEvent::isPointerDown)
        .Property("longPressTriggered", &UIEvent::longPressTriggered)
        .Property("longAlwaysTriggered", &UIEvent::longAlwaysTriggered)
        .Property("timePressStarted", &UIEvent::timePressStarted)
        .Property("normalSprite", &UIEvent::normalSprite)
        .StaticMethod("Get", &UIEvent::Get)
        .StaticMethod("LuaClick",
                      [](Go go, LuaFunction f) { return UIEvent::LuaClick(go, std::move(f)); })
        .StaticMethod("LuaClick",
                      [](Go go, LuaFunction f, LuaValue data) {
                          // Data passed here is stored even if it is nil, whereas the two-argument
                          // form leaves the old userData in place.
                          return UIEvent::LuaClick(go, std::move(f), data);
                      })
        .StaticMethod("LuaClick",
                      [](Go go, LuaFunction f, LuaValue data, Handle<Image> image) {
                          // A null image given here replaces the old one, and the pressed look
                          // goes back to fading the whole group.
                          return UIEvent::LuaClick(go, std::move(f), data, image);
                      })
        .StaticMethod(
            "LuaClick",
            [](Go go, LuaFunction f, LuaValue data, Handle<Image> image, OptionalText color) {
                // An image with a none colour gets no pressed look at all: ShowPressed then
                // neither tints nor fades.
                return UIEvent::LuaClick(go, std::move(f), data, image, color);
            })
        .StaticMethod("LuaPressClick", &UIEvent::LuaPressClick)
        .StaticMethod("OnPointDown", &UIEvent::OnPointDown)
        .StaticMethod("OnPointUpOrExit", &UIEvent::OnPointUpOrExit)
        .StaticMethod("LuaLongClick",
                      [](Go go, LuaFunction f) { UIEvent::LuaLongClick(go, std::move(f)); })
        .StaticMethod("LuaLongClick",
                      [](Go go, LuaFunction f, LuaValue data) {
                          // OnLongClick is called without arguments, so this data reaches the
                          // script only through the other functions that take userData.
                          UIEvent::LuaLongClick(go, std::move(f), data);
                      })
        .StaticMethod("LongClick",
                      [](Go go, LuaFunction f) { UIEvent::LongClick(go, std::move(f)); })
        .StaticMethod(
            "LongClick",
            [](Go go, LuaFunction f, LuaValue data) { UIEvent::LongClick(go, std::move(f), data); })
        .StaticMethod("PressClick",
                      [](Go go, LuaFunction f) { UIEvent::PressClick(go, std::move(f)); })
        .StaticMethod("PressClick",
                      [](Go go, LuaFunction f, LuaValue data) {
                          UIEvent::PressClick(go, std::move(f), data);
                      })
        .StaticMethod("AlwaysLongClick", &UIEvent::AlwaysLongClick)
        .StaticMethod("ClearFun", &UIEvent::ClearFun)
        .StaticMethod("GetButton_Down", &UIEvent::GetButton_Down)
        .StaticMethod("GetButton_Downing", &UIEvent::GetButton_Downing)
        .StaticMethod("GetButton_Up", &UIEvent::GetButton_Up)
        .StaticMethod("GetInput_X", &UIEvent::GetInput_X)
        .StaticMethod("GetInput_Y", &UIEvent::GetInput_Y)
        .Method("ButtonSelect", &UIEvent::ButtonSelect)
        .Method("EnsureButton", &UIEvent::EnsureButton)
        .Method("OnPointerDown", &UIEvent::OnPointerDown)
        .Method("OnPointerUp", &UIEvent::OnPointerUp)
        .Method("OnPointerExit", &UIEvent::OnPointerExit)
        .Method("OnPointerClick", &UIEvent::OnPointerClick);
    // The event handlers are left out, so drags come from the C++ side only. lastPosition is where
    // the next delta counts from: if it is 100 in x and the pointer goes to 110, the script gets
    // 10.
    registry.Component<UIDrag>("UIDrag")
        .Field("lastPosition", &UIDrag::lastPosition)
        .Property("IsDrag", &UIDrag::IsDrag)
        .Property("DragCallBack", &UIDrag::DragCallBack)
        .Property("ClickCallBack", &UIDrag::ClickCallBack)
        .Method("SetDrag", &UIDrag::SetDrag)
        .Method("SetClick", &UIDrag::SetClick);
}

void DescribeUiServices(Registry& registry) {
    registry.Component<UIDepth>("UIDepth")
        .Field("SortingOrder", &UIDepth::SortingOrder)
        .Method("SetDepth", &UIDepth::SetDepth)
        .Method("SetDepthOrder", &UIDepth::SetDepthOrder);
    registry.Component<ClickEffect>("ClickEffect")
        .Field("EffParent", &ClickEffect::EffParent)
        .Field("UICamera", &ClickEffect::UICamera)
        .Field("er", &ClickEffect::er)
        .Property("point", &ClickEffect::point)
        .Property("effectGo", &ClickEffect::effectGo)
        .Property("EffPools", &ClickEffect::EffPools)
        .Property("WaitDestory", &ClickEffect::WaitDestory)
        .Method("SetClickGameObject", &ClickEffect::SetClickGameObject)
        .Method("GetEff", &ClickEffect::GetEff)
        .Method("DestoryEff", &ClickEffect::DestoryEff);
}

}  // namespace

// Has to run before a script uses these names. All four helpers write to the same registry, and
// they are local to this file, so a new one does nothing until it is called here.
void DescribeUiRoot(Registry& registry) {
    DescribeForms(registry);
    DescribeUiManager(registry);
    DescribePointerEvents(registry);
    DescribeUiServices(registry);
}

}  // namespace tactics

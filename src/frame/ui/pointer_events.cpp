/*
 * Turns pointer events into calls of Lua functions. The static binders fetch an object's UIEvent
 * through Get and store one function each; pointer down then starts a press, OnStep times it frame
 * by frame and decides which functions are due, and up or exit ends it. Clicks arrive separately,
 * from the button that OnStart hooks, and pass only if no hold has forbidden them. UIDrag keeps
 * the last position to turn drag positions into deltas.
 */
#include "frame/ui/pointer_events.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/markup.h"

namespace tactics {
namespace {

/// Calls `function` if it is bound. It may change anything.
template <class... Args>
void CallIfBound(const LuaFunction& function, const Args&... arguments) {
    if (function) {
        function.Call(arguments...);
    }
}

/// The colour that an HTML colour code names; black, where the parse starts, when it names none.
Color PressedColor(const OptionalText& code) {
    return ParseHtmlColor(code.value_or("")).value_or(kBlack);
}

}  // namespace

Handle<UIEvent> UIEvent::Get(Handle<SceneObject> pGo) {
    // A graphic that does not take raycasts gets no pointer events, so binding a function also
    // makes the object touchable.
    if (const Handle<Graphic> graphic = pGo->GetComponent<Graphic>()) {
        graphic->raycastTarget = true;
    }
    return pGo->GetOrAddComponent<UIEvent>();
}

Handle<UIEvent> UIEvent::LuaClick(Handle<SceneObject> pGo, LuaFunction pFun,
                                  std::optional<LuaValue> p_userData,
                                  std::optional<Handle<Image>> image,
                                  std::optional<OptionalText> color) {
    const Handle<UIEvent> events = Get(pGo);
    events->OnClick = std::move(pFun);
    if (p_userData) {
        events->userData = *p_userData;
    }
    if (image) {
        events->_image = *image;
    }
    // The outer optional says whether a colour was given at all, so a given none clears the old
    // colour.
    if (color) {
        events->_enterColor = *color;
    }
    return events;
}

Handle<UIEvent> UIEvent::LuaPressClick(Handle<SceneObject> pGo, LuaFunction pFun) {
    const Handle<UIEvent> events = Get(pGo);
    events->OnPressClick = std::move(pFun);
    return events;
}

Handle<UIEvent> UIEvent::OnPointDown(Handle<SceneObject> pGo, LuaFunction pFun) {
    const Handle<UIEvent> events = Get(pGo);
    events->PointerDown = std::move(pFun);
    return events;
}

Handle<UIEvent> UIEvent::OnPointUpOrExit(Handle<SceneObject> pGo, LuaFunction pFun) {
    const Handle<UIEvent> events = Get(pGo);
    events->PointerUp = std::move(pFun);
    return events;
}

void UIEvent::LuaLongClick(Handle<SceneObject> pGo, LuaFunction pFun,
                           std::optional<LuaValue> p_userData) {
    const Handle<UIEvent> events = Get(pGo);
    events->OnLongClick = std::move(pFun);
    if (p_userData) {
        events->userData = *p_userData;
    }
}

// Fires as soon as the hold passes Once, unlike LuaLongClick, which waits for durationThreshold.
// Both write the object's one userData, so the later binding's data wins.
void UIEvent::LongClick(Handle<SceneObject> pGo, LuaFunction pFun,
                        std::optional<LuaValue> p_userData) {
    const Handle<UIEvent> events = Get(pGo);
    events->OnLongPressClick = std::move(pFun);
    if (p_userData) {
        events->userData = *p_userData;
    }
}

void UIEvent::PressClick(Handle<SceneObject> pGo, LuaFunction pFun,
                         std::optional<LuaValue> p_userData) {
    const Handle<UIEvent> events = Get(pGo);
    events->OnPressEvent = std::move(pFun);
    if (p_userData) {
        events->userData = *p_userData;
    }
}

void UIEvent::AlwaysLongClick(Handle<SceneObject> pGo, LuaFunction pFun) {
    Get(pGo)->OnLongAlwaysClick = std::move(pFun);
}

void UIEvent::ClearFun(Handle<SceneObject> pGo) {
    // Looks the component up without adding one, so clearing an object that never had a UIEvent
    // leaves it as it is.
    if (const Handle<UIEvent> events = pGo->GetComponent<UIEvent>()) {
        events->OnClick = events->OnLongClick = events->OnLongPressClick = nullptr;
        events->OnPressClick = events->PointerDown = events->PointerUp = nullptr;
        events->isPointerDown = false;
    }
}

Handle<Button> UIEvent::EnsureButton() {
    if (!_Button) {
        _Button = Owner().GetComponent<Button>();
    }
    if (!_Button) {
        _Button = Owner().AddComponent<Button>();
        // An added button must not tint the object itself, as ShowPressed gives the pressed look.
        _Button->transition = Transition::None;
    }
    return _Button;
}

void UIEvent::OnStart() {
    _cg = Owner().GetOrAddComponent<CanvasGroup>();
    EnsureButton()->onClick->AddListener(WhileAlive(this, &UIEvent::OnButtonClick));
}

void UIEvent::OnDestroy() {
    _Button = nullptr;
    OnClick = OnPressEvent = OnLongPressClick = OnLongAlwaysClick = OnLongClick = nullptr;
}

void UIEvent::ShowPressed(bool pressed) {
    if (!_image && _cg) {
        _cg->alpha = pressed ? 0.85f : 1;
    } else if (_image && !IsNoneOrEmpty(_enterColor)) {
        // Saved before the tint below replaces it, for the release to restore.
        if (pressed) {
            _selfColor = _image->color;
        }
        _image->color = pressed ? PressedColor(_enterColor) : _selfColor;
    }
}

void UIEvent::OnPointerDown(const PointerEvent& /*event*/) {
    ShowPressed(true);
    timePressStarted = repeatFrom_ = Time::Now();
    longAlwaysTriggered = false;
    isPointerDown = true;
    longPressTriggered = false;
    WhetherClickEventResponses = true;
    ti = 0;
}

void UIEvent::OnPointerUp(const PointerEvent& /*event*/) {
    ShowPressed(false);
    isPointerDown = false;
    longAlwaysTriggered = true;
    // Sent on every release, even after a hold too short to repeat.
    CallIfBound(OnLongAlwaysClick, false);
}

void UIEvent::OnPointerExit(const PointerEvent& /*event*/) {
    // The hold ends here, but the pressed look stays and OnLongAlwaysClick hears no false until
    // OnPointerUp.
    isPointerDown = false;
}

void UIEvent::OnStep() {
    // A Lua function may end the press, so it is asked about again before each step.
    const auto step = [this] {
        if (!isPointerDown) {
            return;
        }
        const float now = Time::Now();
        // The long click keeps to the press's own start, whatever the repeat does.
        if (!longPressTriggered && now - timePressStarted > durationThreshold) {
            // Set before the call, since the function may start a new press, whose reset must
            // stand.
            longPressTriggered = true;
            CallIfBound(OnLongClick);
        }
        if (!isPointerDown) {
            return;
        }
        if (!longAlwaysTriggered && Time::Now() - repeatFrom_ > Once + LongAlwaysTime) {
            // With the default times, a press at 10.0 s first repeats past 10.616 s. If that frame
            // is at 10.62 s the clock moves to 10.02 s, so the next repeat is due past 10.636 s,
            // only Once later.
            repeatFrom_ = Time::Now() - LongAlwaysTime;
            if (OnLongAlwaysClick) {
                WhetherClickEventResponses = false;
                CallIfBound(OnLongAlwaysClick, true);
            }
        }
        if (!isPointerDown) {
            return;
        }
        CallIfBound(OnPressClick);
        ti += Time::Delta();
        // The click is refused from here on and the press is over, so with the default times
        // OnPressEvent below never runs while this function is bound.
        if (ti > Once && OnLongPressClick) {
            WhetherClickEventResponses = false;
            CallIfBound(OnLongPressClick, _Button, userData);
            isPointerDown = false;
            ti = 0;
            return;
        }
        if (ti > 0.05f && OnPressEvent) {
            CallIfBound(OnPressEvent, _Button, userData);
            isPointerDown = false;
            ti = 0;
            return;
        }
        if (isPointerDown && PointerDown) {
            CallIfBound(PointerDown);
        }
    };
    step();
    // Asked after the step, so PointerUp follows in the same frame as an early press, and also
    // runs on every frame before the first press.
    if (!isPointerDown) {
        CallIfBound(PointerUp);
    }
}

void UIEvent::OnButtonClick() {
    const float now = Time::Now();
    // ClickTime is shared, so two objects clicked in one frame yield one click. It moves on even
    // if the winner has no OnClick.
    if (now - ClickTime < 0.016f) {
        return;
    }
    ClickTime = now;
    if (!OnClick || !WhetherClickEventResponses) {
        return;
    }
    if (onClick) {
        // The copy keeps this signal alive should a listener replace onClick.
        const SignalRef<> event = onClick;
        event->Invoke();
        // Listeners added at run time fire once.
        event->RemoveAllListeners();
    }
    CallIfBound(OnClick, _Button, userData);
}

void UIEvent::ButtonSelect(bool pSelect) {
    const Handle<Image> image = EnsureButton()->targetGraphic.As<Image>();
    if (!image) {
        return;
    }
    // Taken before the sprite below is first swapped; later calls must not store the pressed one
    // as normal.
    if (!normalSprite) {
        normalSprite = image->sprite;
    }
    image->sprite = pSelect ? _Button->pressedSprite : normalSprite;
    image->SetNativeSize();
}

bool UIEvent::GetButton_Down() {
    const Input& input = Service<Input>();
    return input.Touches().empty() ? input.WentDown()
                                   : input.Touches().front().phase == TouchPhase::Began;
}

bool UIEvent::GetButton_Downing() {
    const Input& input = Service<Input>();
    return input.Touches().empty() ? input.IsHeld()
                                   : input.Touches().front().phase != TouchPhase::Ended;
}

bool UIEvent::GetButton_Up() {
    const Input& input = Service<Input>();
    if (!input.Touches().empty()) {
        return input.Touches().front().phase == TouchPhase::Ended;
    }
    // A mouse press and release within one frame does not count as a release.
    return !input.WentDown() && input.WentUp();
}

float UIEvent::GetInput_X() {
    const Input& input = Service<Input>();
    return input.Touches().empty() ? input.MousePosition().x : input.Touches().front().position.x;
}

float UIEvent::GetInput_Y() {
    const Input& input = Service<Input>();
    return input.Touches().empty() ? input.MousePosition().y : input.Touches().front().position.y;
}

void UIDrag::OnBeginDrag(const PointerEvent& event) {
    IsDrag = true;
    // Starting from the press, the first delta includes the distance moved before the drag began:
    // pressed at x 100 and first dragged at 112, it is 12; at 115 the next is 3.
    lastPosition = event.pressPosition;
}

void UIDrag::OnDrag(const PointerEvent& event) {
    const Vector2 delta = event.position - lastPosition;
    lastPosition = event.position;
    if (DragCallBack) {
        DragCallBack(delta);
    }
}

void UIDrag::OnEndDrag(const PointerEvent& /*event*/) {
    IsDrag = false;
    lastPosition = Vector2(0);
}

void UIDrag::OnPointerClick(const PointerEvent& /*event*/) {
    // A click that ends a drag is ignored only if it arrives before OnEndDrag resets IsDrag.
    if (ClickCallBack && !IsDrag) {
        ClickCallBack();
    }
}

void UIDrag::SetDrag(LuaFunction func) {
    DragCallBack = [func = std::move(func)](Vector2 delta) { func(delta); };
}

void UIDrag::SetClick(LuaFunction func) {
    ClickCallBack = [func = std::move(func)] { func(); };
}

}  // namespace tactics

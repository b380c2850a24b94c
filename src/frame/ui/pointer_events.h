#pragma once

#include <functional>
#include <optional>

#include "platform/audio/audio_source.h"
#include "platform/script/lua_value.h"
#include "platform/ui/controls/selectable.h"

namespace tactics {

class CanvasGroup;
class Image;

/// Binds Lua functions to the pointer events of one UI object: click with a debounce shared by
/// all, press on every held frame, early press, long click, hold-to-repeat, down and up, with a
/// pressed look. Times are game time.
class UIEvent : public Component,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerExitHandler,
                public PointerClickHandler {
public:
    /// Seconds between two presses that repeat the hold.
    static constexpr float kOnce = 0.016f;

    /// Found or added on first need.
    Handle<Button> _Button;
    /// Kept for the scripts; nothing plays it.
    Ref<AudioClip> ClickSound;
    /// The second argument of OnClick, OnLongPressClick and OnPressEvent.
    LuaValue userData;
    /// Whether the click at the end of this press may call OnClick.
    bool WhetherClickEventResponses = true;
    Handle<CanvasGroup> _cg;
    /// Tinted while pressed, with `_enterColor`; without one the group fades instead.
    Handle<Image> _image;
    /// An HTML colour code.
    OptionalText _enterColor;
    Color _selfColor = kWhite;
    /// Scaled seconds held, summed frame by frame.
    float ti = 0;

    LuaFunction OnClick;
    /// Every held frame on which no early press fired.
    LuaFunction PointerDown;
    /// Every frame on which it is not held.
    LuaFunction PointerUp;
    /// Once a press, `durationThreshold` after it began.
    LuaFunction OnLongClick;
    /// Early press, once the hold passes kOnce.
    LuaFunction OnLongPressClick;
    /// Hold-to-repeat: true while repeating, false at release.
    LuaFunction OnLongAlwaysClick;
    /// Every held frame.
    LuaFunction OnPressClick;
    /// Seconds of holding before the repeat begins, less kOnce.
    float LongAlwaysTime = 0.6f;
    /// Early press, once the hold passes 0.05 s; the click stays allowed.
    LuaFunction OnPressEvent;
    /// Seconds of holding for a long click.
    float durationThreshold = 1.0f;

    // For the editor; only onClick is ever raised.
    SignalRef<> onLongPress = New<Signal<>>();
    SignalRef<> onClick = New<Signal<>>();
    SignalRef<> LongPress = New<Signal<>>();
    SignalRef<> Press = New<Signal<>>();
    SignalRef<> mousePointerDown = New<Signal<>>();
    SignalRef<> mousePointerExit = New<Signal<>>();
    SignalRef<> mousePointerUp = New<Signal<>>();

    bool isPointerDown = false;
    bool longPressTriggered = false;
    bool longAlwaysTriggered = false;
    /// Game time at pointer down.
    float timePressStarted = 0;
    /// As ButtonSelect first found it.
    Ref<Sprite> normalSprite;

    /// Game time of the last click accepted by any of them.
    static inline float ClickTime = 0;
    static inline float Once = kOnce;

    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    /// Clicks come through the button.
    void OnPointerClick(const PointerEvent& /*event*/) override {}

    /// Lets the object's graphic take the pointer, and returns its UIEvent, added if missing.
    static Handle<UIEvent> Get(Handle<SceneObject> pGo);
    /// Stores the user data, image and colour code only when they are given.
    static Handle<UIEvent> LuaClick(Handle<SceneObject> pGo, LuaFunction pFun,
                                    std::optional<LuaValue> p_userData = std::nullopt,
                                    std::optional<Handle<Image>> image = std::nullopt,
                                    std::optional<OptionalText> color = std::nullopt);
    static Handle<UIEvent> LuaPressClick(Handle<SceneObject> pGo, LuaFunction pFun);
    static Handle<UIEvent> OnPointDown(Handle<SceneObject> pGo, LuaFunction pFun);
    static Handle<UIEvent> OnPointUpOrExit(Handle<SceneObject> pGo, LuaFunction pFun);
    static void LuaLongClick(Handle<SceneObject> pGo, LuaFunction pFun,
                             std::optional<LuaValue> p_userData = std::nullopt);
    static void LongClick(Handle<SceneObject> pGo, LuaFunction pFun,
                          std::optional<LuaValue> p_userData = std::nullopt);
    static void PressClick(Handle<SceneObject> pGo, LuaFunction pFun,
                           std::optional<LuaValue> p_userData = std::nullopt);
    static void AlwaysLongClick(Handle<SceneObject> pGo, LuaFunction pFun);
    /// Unbinds all but OnPressEvent and OnLongAlwaysClick, and ends the press.
    static void ClearFun(Handle<SceneObject> pGo);

    /// Shows the button's pressed sprite, or the image's own, at its native size.
    void ButtonSelect(bool pSelect);
    Handle<Button> EnsureButton();

    // The first finger if there is one, else the left mouse button.
    static bool GetButton_Down();
    static bool GetButton_Downing();
    static bool GetButton_Up();
    static float GetInput_X();
    static float GetInput_Y();

private:
    void OnButtonClick();
    void ShowPressed(bool pressed);

    float repeatFrom_ = 0;  // the hold-to-repeat's clock, moved on at every repeat
};

/// Reports drag deltas and clicks to Lua functions.
class UIDrag : public Component, public DragHandler, public PointerClickHandler {
public:
    Vector2 lastPosition{0};
    std::function<void(Vector2)> DragCallBack;
    std::function<void()> ClickCallBack;
    bool IsDrag = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// `func` gets each delta since the last drag event; the first counts from the press.
    void SetDrag(LuaFunction func);
    void SetClick(LuaFunction func);
};

}  // namespace tactics

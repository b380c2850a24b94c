#pragma once

#include <functional>
#include <string>

#include "platform/core/list.h"
#include "platform/scene/routine.h"
#include "platform/script/lua_value.h"
#include "platform/tween/ease.h"
#include "platform/ui/controls/scroll_rect.h"
#include "widgets/lists/loop_list.h"

namespace tactics {

/// On the content of a paged scroll view (content, then viewport, then the scroll view): passes
/// drags on to the scroll view and, when one ends, tweens the content to a whole page, 450 units
/// wide or 51 high. Also answers the scripts' questions about the first touch or the mouse.
class ScorllViewAutoHandler : public UiComponent, public DragHandler {
public:
    static constexpr float kPageWidth = 450;
    static constexpr float kPageHeight = 51;

    /// Pages run across; otherwise down.
    bool IsHorz = true;
    /// Its children are the pages.
    Handle<SceneObject> scrolledObject;
    Handle<ScrollRect> scrollRect;
    /// Of the content as the last drag began, and how far that drag has moved it.
    float OriginPosX = 0;
    float OriginPosY = 0;
    float offsetX = 0;
    float offsetY = 0;
    /// The page when the last drag began.
    int CurIndex = 0;

    void OnStart() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The first touch if there is one, else the left mouse button, as the forms' events see it.
    bool GetButton_Down() const;
    bool GetButton_Downing() const;
    bool GetButton_Up() const;
    float GetInput_X() const;
    float GetInput_Y() const;
};

/// A scroll view whose content two fingers scale between `ScaleMin` and `ScaleMax`, and which
/// keeps the scaled content over its viewport.
class ScrollRectScale : public ScrollRect {
public:
    float ScaleMin = 0.5f;
    float ScaleMax = 2;
    float CurScale = 1;
    /// Touches seen by the last drag event.
    int touchNum = 0;
    /// The spread of the two fingers in the last frame.
    float preX = 0;
    float preY = 0;

    void OnStep() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& /*event*/) override {}

private:
    void ApplyScale();
};

/// Fades the scroll bars of its scroll view in while the content moves, and out once it has
/// rested for more than `CurHideTime` seconds, counted over the idle frames of every pause.
class ScrollBarFading : public Component {
public:
    bool IsVertical = false;
    bool IsHor = false;
    float CurHideTime = 0;
    /// Idle seconds so far.
    float _DeltaTimebuff = 0;
    bool IsScrollMoving = false;
    Vector3 _LastFramePos{0};

    void OnStart() override;
    void OnStep() override;

protected:
    virtual Handle<ScrollRect> FindScrollView() const = 0;

private:
    void Fade(bool show);

    Handle<ScrollRect> scroll_;
};

/// For a scroll view.
class UIScrollHanldeMGR : public ScrollBarFading {
protected:
    Handle<ScrollRect> FindScrollView() const override;
};

/// For the forms' recycling list.
class UILoopScrollHanldeMGR : public ScrollBarFading {
protected:
    Handle<ScrollRect> FindScrollView() const override;
};

/// On a scrolled content: tells a Lua function each time the content's height passes a new
/// index, 100 × `_PerIndexObjSum` units apart from -525 on.
class ScrollIndexListening : public Component {
public:
    Handle<SceneObject> _ListenTargetObj;
    std::function<void(int)> _LuaCallFunc;
    float _PerIndexObjSum = 0;
    int _TotalIndexMAX = 0;
    bool IsListen = false;

    void OnWake() override { Init(); }
    void OnStep() override;

    /// Forgets the thresholds and the highest index, puts the content at its origin, stops.
    void Init();
    /// The numbers are truncated; listening stays as it was.
    void AddListener(std::function<void(int)> _LuaCall, double _IndexObjSum, double _TotalMaxIndex);
    void TurnOnCurListener() { IsListen = true; }
    void TurnOffCurListener() { IsListen = false; }

protected:
    /// The highest index told so far.
    virtual int& Highest() = 0;
};

class UIScrollBarListener : public ScrollIndexListening {
public:
    int _CurScrollBarIndex = 0;

protected:
    int& Highest() override { return _CurScrollBarIndex; }
};

class UIScrollBarListenerFix : public ScrollIndexListening {
public:
    int _CurScrollBarIndex_Down = 0;

protected:
    int& Highest() override { return _CurScrollBarIndex_Down; }
};

/// On the content of a sectioned list: keeps a side list on the entry of the section in view.
class UIScrollCombine : public Component {
public:
    /// Rows of each section, as decimal texts.
    Array<std::string> ItemScrollInfoList;
    /// The side list's content.
    Handle<SceneObject> ScrollTarget;
    /// Row height of the list and entry height of the side list, always these.
    float SpaceYRight = 63;
    float SpaceYLeft = 51;
    Handle<ScrollRect> scrollRect;

    void OnWake() override;
    void OnFixedStep() override;

    /// The section that holds row `row`, counted from 1.
    int SectionOfRow(int row) const;
};

/// Brings its scroll view to the top two frames after the first change of its position since it
/// was enabled; that also removes every run-time listener of the view's change.
class ScrollToTop : public Component {
public:
    Handle<ScrollRect> scrollRect;

    void OnEnable() override;

private:
    void OnValueChanged(Vector2 position);
    Routine IeToTop();
};

/// Centres a chosen entry of the chapter list.
class UIBattleChooseScroll : public Component {
public:
    static Handle<UIBattleChooseScroll> Instance;

    void OnStart() override { Instance = this; }

    /// Makes the object's rectangle the content of the other's scroll view, when both are there.
    void SetScrollContent(Handle<SceneObject> _ScrollObj, Handle<SceneObject> _ContentObj);
    /// Tweens `_Root` so that the target is at 960; only a root with an image moves.
    void CheckPointScrollAim(Handle<SceneObject> _targetObj, Handle<SceneObject> _Root,
                             float _duration, Ease _EaseType, std::function<void()> _CallBackFunc);
};

enum class Enum_CurBattleMode {
    None,
    Normal_Unselected,
    Normal_Selected,
    Hard_Unselected,
    Hard_Selected,
    Nightmare_Unselected,
    Nightmare_Selected,
};

/// Slides the panels of the battle-mode chooser and orders its buttons.
class UIBattleChooseBtn : public Component {
public:
    static constexpr float kPanelStep = 956;

    static Handle<UIBattleChooseBtn> Instance;

    bool IsPanelMove = false;
    Enum_CurBattleMode curMode = Enum_CurBattleMode::None;
    /// Kept from the last UIImageSwitch; nothing reads them.
    float Start_Value = 0;
    float End_Value = 0;
    float Total_Time = 0;

    void OnStart() override;

    /// 1 slides right, 2 left, one panel; ignored while a slide runs or at the end.
    void PanelDoMove(Handle<SceneObject> panelObj, int Forward);
    void UIImageSwitch(Handle<SceneObject> cur_Btn, Handle<SceneObject> last_Btn, float startValue,
                       float endValue, float totalTime, int modeNum);
    void CheckPointEnterImgUpdate(std::string mode, std::string Name, Handle<SceneObject> text,
                                  Handle<SceneObject> modeTxt);

private:
    void EndPanelMove() { IsPanelMove = false; }
};

}  // namespace tactics

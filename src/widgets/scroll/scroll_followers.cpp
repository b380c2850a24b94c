/*
 * Components that watch a scrolled content's position and react to it: fading scroll bars,
 * reporting the indexes passed, moving a side list to the current section, and returning a view to
 * the top. The first three poll the local position in their step methods, while ScrollToTop waits
 * for the view's change event and finishes in a routine. The fading and listening bases hold the
 * logic; their subclasses supply only the scroll view or the counter.
 */
#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "widgets/scroll/scroll_helpers.h"

namespace tactics {
namespace {

/// Every frame tests each index up to the highest; more than this would stall the frame.
constexpr int kMaxIndexes = 1 << 16;

}  // namespace

void ScrollBarFading::OnStart() {
    scroll_ = FindScrollView();
    if (!scroll_ || !scroll_->content) {
        return;
    }
    _LastFramePos = scroll_->content->Owner().LocalPosition();
    IsScrollMoving = false;
    Fade(false);
}

void ScrollBarFading::OnStep() {
    if (!scroll_ || !scroll_->content) {
        return;
    }
    const Vector3 position = scroll_->content->Owner().LocalPosition();
    // Measured from one frame to the next, so content that creeps by 1 unit or less per frame
    // counts as resting.
    const bool moved = glm::distance(position, _LastFramePos) > 1;
    if (moved) {
        IsScrollMoving = true;
        Fade(true);
    } else if (IsScrollMoving) {
        // Movement doesn't reset the count: with CurHideTime at 1, a pause of 0.6 seconds and a
        // later one of 0.6 add up, and the bars fade during the second.
        if (!(_DeltaTimebuff > CurHideTime)) {
            _DeltaTimebuff += Time::Delta();
        } else {
            _DeltaTimebuff = 0;
            IsScrollMoving = false;
            Fade(false);
        }
    }
    _LastFramePos = position;
}

// Needs scroll_ to be set; both callers check it first.
void ScrollBarFading::Fade(bool show) {
    const Handle<Scrollbar> bars[] = {IsVertical ? scroll_->verticalScrollbar : nullptr,
                                      IsHor ? scroll_->horizontalScrollbar : nullptr};
    for (const Handle<Scrollbar>& bar : bars) {
        if (!bar) {
            continue;
        }
        CanvasGroup& group = *bar->Owner().GetOrAddComponent<CanvasGroup>();
        TweenValue(
            group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; },
            show ? 1.0f : 0.0f, show ? 0.15f : 0.6f)
            .SetEase(show ? Ease::Linear : Ease::OutExpo);
    }
}

Handle<ScrollRect> UIScrollHanldeMGR::FindScrollView() const {
    return Owner().GetComponent<ScrollRect>();
}

Handle<ScrollRect> UILoopScrollHanldeMGR::FindScrollView() const {
    return Owner().GetComponent<UILoopList>();
}

void ScrollIndexListening::Init() {
    // The callback and the spacing survive this; it is the cleared IsListen that stops the calls.
    // Highest is virtual, so this has to run from OnWake or later, not from the base's
    // constructor.
    Highest() = 0;
    _TotalIndexMAX = 0;
    _ListenTargetObj = Owner();
    Owner().SetLocalPosition(Vector3(0));
    IsListen = false;
}

void ScrollIndexListening::AddListener(std::function<void(int)> _LuaCall, double _IndexObjSum,
                                       double _TotalMaxIndex) {
    _PerIndexObjSum = static_cast<float>(ToInt(_IndexObjSum));
    _TotalIndexMAX = CheckCount(ToInt(_TotalMaxIndex), kMaxIndexes, "indexes");
    _LuaCallFunc = std::move(_LuaCall);
    Highest() = 0;
}

void ScrollIndexListening::OnStep() {
    if (!IsListen || !_LuaCallFunc || !_ListenTargetObj) {
        return;
    }
    const float y = _ListenTargetObj->LocalPosition().y;
    // Checked again because _TotalIndexMAX is public and may have changed since AddListener.
    const int highest = CheckCount(_TotalIndexMAX, kMaxIndexes, "indexes");
    int reached = 0;
    for (int i = 0; i <= highest; ++i) {
        // With _PerIndexObjSum at 2 the thresholds are -525, -325, -125 and so on; a y of -300
        // reaches index 1.
        if (y >= _PerIndexObjSum * static_cast<float>(i) * 100 + 125 - 650) {
            reached = i;
        }
    }
    // Index 0 is never reported, as the counter starts there, and when several indexes are passed
    // in one frame only the highest is.
    if (reached > Highest()) {
        Highest() = reached;
        // The counter is raised and the function copied before the call, so the callback may
        // itself call AddListener, which resets the one and replaces the other.
        const std::function<void(int)> call = _LuaCallFunc;
        call(reached);
    }
}

void UIScrollCombine::OnWake() {
    SpaceYRight = 63;
    SpaceYLeft = 51;
    const Handle<SceneObject> parent = Owner().Parent();
    const Handle<SceneObject> view = parent ? parent->Parent() : nullptr;
    scrollRect = view ? view->GetComponent<ScrollRect>() : nullptr;
}

int UIScrollCombine::SectionOfRow(int row) const {
    const int sections = ItemScrollInfoList ? ItemScrollInfoList.Count() : 0;
    int section = 0;
    // Stops at the last section, which therefore takes all rows beyond the total; an empty list
    // gives 0. With sections of 3, 4 and 5 rows, row 6 becomes row 3 after the first section and
    // lies in section 1.
    while (section < sections - 1) {
        const int rows = ParseInt(ItemScrollInfoList.At(section));
        if (rows >= row) {
            break;
        }
        row = WrapSub(row, rows);
        ++section;
    }
    return section;
}

void UIScrollCombine::OnFixedStep() {
    const float y = Owner().LocalPosition().y;
    if (!(y > 0) || !ScrollTarget) {
        return;
    }
    // At y 130, 130 / 63 truncates to 2, so row 3 is the one at the top.
    const int row = ToInt(y / SpaceYRight) + 1;
    const int section = SectionOfRow(row);
    TweenLocalMove(*ScrollTarget, Axis::Y, SpaceYLeft * static_cast<float>(section), 0.3f)
        .SetEase(Ease::OutBack);
}

void ScrollToTop::OnEnable() {
    if (scrollRect) {
        scrollRect->onValueChanged->AddListener(WhileAlive(this, &ScrollToTop::OnValueChanged));
    }
}

void ScrollToTop::OnValueChanged(Vector2 /*position*/) {
    StartRoutine(IeToTop());
}

Routine ScrollToTop::IeToTop() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Read only after the two waits, since the view may have been cleared in the meantime.
    if (const Handle<ScrollRect> view = scrollRect) {
        view->Owner().SetActive(true);
        view->SetVerticalNormalizedPosition(1);
        // This drops the component's own listener too, so the view scrolls freely until the next
        // OnEnable attaches it again.
        view->onValueChanged->RemoveAllListeners();
    }
}

}  // namespace tactics

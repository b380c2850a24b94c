/*
 * Holds two ways of handling a scroll view's drags: snapping the content to whole pages, and
 * scaling it with two fingers. The pager sits on the content, forwards drag events to the scroll
 * view two parents up, and uses the position saved at the start of the drag to choose a page at
 * its end. The scaling view is itself a scroll view: it measures the pinch in OnStep, holds drags
 * back from its base class while two fingers are down, and clamps the content's position every
 * frame.
 */
#include "frame/ui/pointer_events.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"
#include "widgets/scroll/scroll_helpers.h"

namespace tactics {

void ScorllViewAutoHandler::OnStart() {
    CurIndex = 0;
    scrolledObject = Owner();
    const Handle<SceneObject> viewport = Owner().Parent();
    const Handle<SceneObject> view = viewport ? viewport->Parent() : nullptr;
    // Stays null when either parent or the scroll view is missing; the drag handlers then skip the
    // forwarding but still snap the content.
    scrollRect = view ? view->GetComponent<ScrollRect>() : nullptr;
}

void ScorllViewAutoHandler::OnBeginDrag(const PointerEvent& event) {
    if (scrollRect) {
        scrollRect->OnBeginDrag(event);
    }
    const Vector3 position = Owner().LocalPosition();
    OriginPosX = position.x;
    OriginPosY = position.y;
    (IsHorz ? offsetX : offsetY) = 0;
    // The cast drops the fraction, so content at x -460 is on page 1, and so is content at -890.
    // The sign is ignored and the index isn't limited to the number of children here; OnEndDrag
    // clamps only the target.
    CurIndex = IsHorz ? static_cast<int>(std::abs(position.x) / kPageWidth)
                      : static_cast<int>(std::abs(position.y) / kPageHeight);
}

void ScorllViewAutoHandler::OnDrag(const PointerEvent& event) {
    if (scrollRect) {
        scrollRect->OnDrag(event);
    }
}

void ScorllViewAutoHandler::OnEndDrag(const PointerEvent& event) {
    if (scrollRect) {
        scrollRect->OnEndDrag(event);
    }
    const Vector3 position = Owner().LocalPosition();
    const float page = IsHorz ? kPageWidth : kPageHeight;
    const float offset = IsHorz ? position.x - OriginPosX : position.y - OriginPosY;
    (IsHorz ? offsetX : offsetY) = offset;
    // Whole pages first, then the rest is rounded: a drag of 700 across gives 1 page with 250 left
    // over, which is at least 225, so it turns 2.
    int pages = static_cast<int>(std::abs(offset) / page);
    // Half a page, or more, turns it; vertically that is 25 units, not 25.5.
    if (std::fmod(std::abs(offset), page) >= (IsHorz ? 225.0f : 25.0f)) {
        ++pages;
    }
    // Later pages lie at negative x but at positive y, hence the opposite signs for the two
    // directions.
    const bool toEarlier = IsHorz ? offset > 0 : offset < 0;
    const int children = scrolledObject ? scrolledObject->ChildCount() : 0;
    // The inner max keeps the upper bound from falling below 0 when there are no children;
    // std::clamp needs ordered bounds.
    const int target =
        std::clamp(CurIndex + (toEarlier ? -pages : pages), 0, std::max(0, children - 1));
    if (IsHorz) {
        // -450 x target while the drag began within the pages; from a start beyond them the
        // content goes back by the pages it travels from there.
        const float from = kPageWidth * static_cast<float>(CurIndex);
        // From page 1, a drag of -300 targets page 2: from and travel are both 450, so the content
        // goes to -900. A drag of +300 targets page 0 and gives 450 - 450 = 0.
        const float travel = kPageWidth * static_cast<float>(std::abs(CurIndex - target));
        TweenLocalMove(Owner(), Axis::X, offset > 0 ? travel - from : -from - travel, 0.5f)
            .SetEase(Ease::OutBack);
    } else {
        TweenLocalMove(Owner(), Axis::Y, kPageHeight * static_cast<float>(target), 0.5f)
            .SetEase(Ease::OutBack);
    }
}

bool ScorllViewAutoHandler::GetButton_Down() const {
    return UIEvent::GetButton_Down();
}

bool ScorllViewAutoHandler::GetButton_Downing() const {
    return UIEvent::GetButton_Downing();
}

bool ScorllViewAutoHandler::GetButton_Up() const {
    return UIEvent::GetButton_Up();
}

float ScorllViewAutoHandler::GetInput_X() const {
    return UIEvent::GetInput_X();
}

float ScorllViewAutoHandler::GetInput_Y() const {
    return UIEvent::GetInput_Y();
}

void ScrollRectScale::OnStep() {
    const Input& input = Service<Input>();
    if (input.Touches().size() == 2 && content) {
        const Touch first = input.GetTouch(0);
        const Touch second = input.GetTouch(1);
        const float dx = std::abs(first.position.x - second.position.x);
        const float dy = std::abs(first.position.y - second.position.y);
        // A second finger that has just landed has no earlier spread of its own, as preX and preY
        // may date from a previous pinch. That frame only records the spread, and scaling waits
        // until both fingers move.
        if (second.phase != TouchPhase::Began && first.phase == TouchPhase::Moved &&
            second.phase == TouchPhase::Moved) {
            const float width = content->Size().x;
            // The change of both spreads is added up and set against 90% of the content's unscaled
            // width: at width 1000, fingers moving 90 units apart take the scale from 1 to 1.1.
            const float scale =
                (dx + dy - preX - preY) / (0.9f * width) + content->Owner().LocalScale().x;
            // A step that would reach or pass a limit is dropped whole, not cut down to it, so the
            // scale stays strictly between the two.
            if (scale > ScaleMin && scale < ScaleMax) {
                CurScale = scale;
                ApplyScale();
            }
        }
        preX = dx;
        preY = dy;
    }
    if (!content) {
        return;
    }
    // The scaled content keeps covering the viewport; one smaller than the view stays centred
    // (its bound is 0, not below: a bound below 0 would throw it from one side to the other at
    // every frame).
    const Vector2 contentSize = content->Size();
    const Vector2 viewSize = View().Size();
    Vector3 position = content->Owner().Position();
    const Vector3 before = position;
    for (int axis : {kHorizontal, kVertical}) {
        // Half of what sticks out: content 1000 wide at scale 2 in a view 600 wide may move 1000 -
        // 300 = 700 either way.
        const float h = std::max(0.0f, contentSize[axis] * CurScale * 0.5f - viewSize[axis] * 0.5f);
        if (position[axis] > h) {
            position[axis] = h;
        } else if (position[axis] < -h) {
            position[axis] = -h;
        }
    }
    if (position != before) {
        content->Owner().SetPosition(position);
    }
}

void ScrollRectScale::ApplyScale() {
    if (content) {
        content->Owner().SetLocalScale(Vector3(CurScale, CurScale, 0));
    }
}

void ScrollRectScale::OnBeginDrag(const PointerEvent& event) {
    if (Service<Input>().Touches().size() < 2) {
        ScrollRect::OnBeginDrag(event);
    }
}

void ScrollRectScale::OnDrag(const PointerEvent& event) {
    const int touches = static_cast<int>(Service<Input>().Touches().size());
    if (touches >= 2) {
        // Remembered so that the first drag event with a single finger can tell that a pinch came
        // before it.
        touchNum = touches;
        return;
    }
    if (touches == 1 && touchNum >= 2) {
        // The finger left on the glass starts a new drag where it is, so the content stays.
        touchNum = touches;
        PointerEvent restart = event;
        restart.pressPosition = event.position;
        ScrollRect::OnBeginDrag(restart);
        return;
    }
    ScrollRect::OnDrag(event);
}

void ScrollRectScale::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    // Puts CurScale back on the content after every drag, which also overrides a scale set on the
    // object by other means.
    ApplyScale();
}

}  // namespace tactics

#pragma once

#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "support/sandbox.h"

namespace tactics {

/// A rectangle at those pixels of its parent, from its bottom left.
inline Handle<RectTransform> Box(SceneObject& parent, const char* name, Rect area) {
    const Handle<RectTransform> box =
        SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    box->SetAnchors(Vector2(0), Vector2(0));
    box->SetPivot(Vector2(0));
    box->SetSizeDelta(area.Size());
    box->SetAnchoredPosition(area.Min());
    return box;
}

/// Presses the left button at `from`, moves to `to` over `steps` frames and lets go.
inline void DragMouse(Sandbox& sandbox, Input& input, Vector2 from, Vector2 to, int steps) {
    input.Push(input::MouseMove{from});
    input.Push(input::MousePress{MouseButton::Left, true});
    sandbox.RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        input.Push(input::MouseMove{Lerp(from, to, static_cast<float>(i) / steps)});
        sandbox.RunFrames(1);
    }
    input.Push(input::MousePress{MouseButton::Left, false});
    sandbox.RunFrames(1);
}

}  // namespace tactics

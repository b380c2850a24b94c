#pragma once

#include <vector>

#include "platform/render/camera.h"

namespace tactics {

/// Lets the pointer hit the graphics below its canvas. Of several above a graphic, the nearest
/// decides.
class GraphicRaycaster : public Component {
public:
    /// Whether graphics that face away are passed through.
    bool ignoreReversedGraphics = true;
};

struct UiHit {
    Handle<SceneObject> sceneObject;
    /// Empty for an overlay.
    Handle<Camera> camera;

    bool operator==(const UiHit&) const = default;
};

/// Every graphic that takes the pointer at that pixel, the topmost first.
std::vector<UiHit> RaycastUi(Vector2 screen);

}  // namespace tactics

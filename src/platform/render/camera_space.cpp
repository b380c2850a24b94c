/*
 * Builds a camera's matrices and converts points between world, viewport and screen. Screen
 * conversions go through viewport points, and both depend on PixelSize, which also sets the aspect
 * of the projection. The z of a converted point is its distance in front of the camera, not a
 * depth buffer value, so a point can be converted there and back.
 */
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

/// Keeps a setting where a projection made from it can be inverted.
float Within(float value, float low, float high) {
    // The test is written so that NaN fails it and gives `low`.
    return value > low ? std::min(value, high) : low;
}

}  // namespace

Vector2 Camera::PixelSize() const {
    // The target being drawn into comes first, so an overlay camera takes the aspect of its base
    // camera's picture.
    const Ref<RenderTexture>& target = drawingInto_ ? drawingInto_ : targetTexture;
    return target ? target->Size() : Service<Screen>().Size();
}

Matrix Camera::WorldToCamera() const {
    // The conjugate of a unit rotation is its inverse. The position is negated and turned by it
    // too: an unrotated camera at z = -10 sees the world origin at z = 10.
    const Quaternion back = glm::conjugate(Owner().Rotation());
    return PlacementMatrix(back * -Owner().Position(), back, Vector3(1));
}

Matrix Camera::ProjectionMatrix() const {
    if (customProjection_) {
        return *customProjection_;
    }
    constexpr float kTiny = 1e-3f, kHuge = 1e8f;
    // Only an orthographic near plane may be zero or negative. The far plane keeps a gap that
    // grows with the near one, as a fixed gap would vanish in rounding: near 0.3 allows far from
    // 0.301, near 1000 from 1001.
    const float near = Within(nearClipPlane, orthographic ? -kHuge : kTiny, kHuge);
    const float far =
        Within(farClipPlane, near + std::max(kTiny, std::abs(near) * kTiny), 2 * kHuge);
    if (orthographic) {
        const Vector2 half = Vector2(Aspect(), 1) * Within(orthographicSize, kTiny, kHuge);
        return glm::ortho(-half.x, half.x, -half.y, half.y, near, far);
    }
    return glm::perspective(Within(fieldOfView, kTiny, 179) * kRadiansPerDegree, Aspect(), near,
                            far);
}

View Camera::GetView() const {
    const SceneObject& eye = Owner();
    return {this,         ProjectionMatrix() * WorldToCamera(),
            PixelSize(),  eye.Position(),
            eye.Right(),  eye.Up(),
            eye.Forward()};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = MultiplyPoint(WorldToCamera(), world);
    // Clip coordinates from -1 to 1 become 0 to 1: x = 0.5 with w = 1 gives 0.75. A w of 0 cannot
    // be divided by and gives the corner (0, 0).
    const Vector4 clip = ProjectionMatrix() * Vector4(seen, 1);
    return {clip.w == 0 ? Vector2(0) : Vector2(clip) / clip.w / 2.0f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Solved for x and y at the known z: inverting the whole matrix loses too many digits.
    const Matrix projection = ProjectionMatrix();
    // The point straight ahead at this depth gives w and the offset; this holds as long as w does
    // not depend on x and y. With w = 10 and no offset, viewport x = 0.75 asks for clip x = 5.
    const Vector4 onAxis = projection * Vector4(0, 0, viewport.z, 1);
    const Vector2 wanted = (Vector2(viewport) * 2.0f - 1.0f) * onAxis.w - Vector2(onAxis);
    const Vector2 across = glm::inverse(glm::mat2(projection)) * wanted;
    return Owner().Position() + Owner().Rotation() * Vector3(across, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return screen / Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return viewport * Vector3(PixelSize(), 1);
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    constexpr float kFarAhead = 1000;
    const Vector3 origin = ViewportToWorldPoint({viewport, nearClipPlane});
    // Two points on the same viewport spot give the direction for both kinds of projection; lying
    // far apart, they lose little of it to rounding.
    const Vector3 ahead = ViewportToWorldPoint({viewport, nearClipPlane + kFarAhead});
    return {origin, Normalized(ahead - origin)};
}

}  // namespace tactics

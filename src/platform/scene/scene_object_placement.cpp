/*
 * Stores each object's placement relative to its parent and derives the world placement from it.
 * The local position, rotation and scale are the source; the world matrix is a cache that setters
 * mark stale down the tree and that a read rebuilds from the ancestors. World setters convert into
 * the parent's space and then use the local setters.
 */
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/scene_object.h"

namespace tactics {
namespace {

// Gives 0.25 for 4, but 0 for 0, which keeps infinities out of the inverse matrix.
float Reciprocal(float value) {
    return std::abs(value) < 1e-20f ? 0 : 1 / value;
}

/// The scale that is left of a placement once its rotation is taken out.
Vector3 ScaleOf(const Matrix& placement, Quaternion rotation) {
    // Each column of the placement is a turned axis times its scale, so the dot product with the
    // unit axis yields the scale with its sign: column (0, -2, 0) on axis (0, 1, 0) gives -2,
    // where its length would give 2.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {glm::dot(axes[0], Vector3(placement[0])), glm::dot(axes[1], Vector3(placement[1])),
            glm::dot(axes[2], Vector3(placement[2]))};
}

}  // namespace

void SceneObject::SetLocalPosition(Vector3 position) {
    // An equal value leaves the cache alone, so PlacementVersion does not change for nothing.
    if (position != localPosition_) {
        localPosition_ = position;
        MarkMatrixStale();
    }
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation != localRotation_) {
        // Kept at unit length because other methods use the conjugate as the inverse, which holds
        // only for unit quaternions.
        localRotation_ = glm::normalize(rotation);
        MarkMatrixStale();
    }
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (scale != localScale_) {
        localScale_ = scale;
        MarkMatrixStale();
    }
}

void SceneObject::ResetLocalPlacement() {
    SetLocalPosition(Vector3(0));
    SetLocalRotation({});
    SetLocalScale(Vector3(1));
}

Quaternion SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vector3 SceneObject::WorldScale() const {
    return ScaleOf(LocalToWorld(), Rotation());
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // Undoes the parent's rotation first, so that parent times local gives the rotation asked for.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vector3 target, Vector3 up) {
    // A target at the object's own position gives no direction, so the rotation stays.
    if (target != Position()) {
        SetRotation(LookRotation(target - Position(), up));
    }
}

// Undoes position, then rotation, then scale, and applies the parent's inverse before all of them.
// For an unturned object at x = 5 with scale 2, the last column becomes -5 and then -2.5, so world
// x = 9 maps to 9 * 0.5 - 2.5 = 2.
Matrix SceneObject::WorldToLocal() const {
    Matrix inverse = glm::mat4_cast(glm::conjugate(localRotation_));
    inverse[3] = inverse * Vector4(-localPosition_, 1);
    const Vector4 unscale(Reciprocal(localScale_.x), Reciprocal(localScale_.y),
                          Reciprocal(localScale_.z), 1);
    for (int column = 0; column < 4; ++column) {
        inverse[column] *= unscale;
    }
    return parent_ ? inverse * parent_->WorldToLocal() : inverse;
}

/// Sets the local values that will give this placement once the object is below `parent`.
void SceneObject::SetWorldPlacement(const Matrix& placement, Quaternion rotation,
                                    const SceneObject* parent) {
    const Matrix local = parent ? parent->WorldToLocal() * placement : placement;
    // Rotation comes before scale, since ScaleOf reads the new localRotation_.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    SetLocalPosition(local[3]);
    SetLocalScale(ScaleOf(local, localRotation_));
}

void SceneObject::MarkMatrixStale() {
    // An object already stale has stale descendants, so the walk stops there; several moves
    // between two reads go through the subtree once.
    if (!std::exchange(isMatrixStale_, true)) {
        for (const auto& child : children_.All()) {
            child->MarkMatrixStale();
        }
    }
}

void SceneObject::RefreshMatrix() const {
    const Matrix local = PlacementMatrix(localPosition_, localRotation_, localScale_);
    // Asking the parent for its matrix refreshes it first, so a fresh object never has a stale
    // ancestor.
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    isMatrixStale_ = false;
    ++placementVersion_;
}

}  // namespace tactics

/*
 * Copies a tree of scene objects in two passes, then gives the copy its place. TreeCopier first
 * makes the objects and components and tells fields_ which copy stands for which original; only
 * then does it copy the fields, so a reference to a later sibling finds its copy too. The work
 * happens in the dormant scene, where nothing wakes, and Release moves the result out as the last
 * step. What hooks should see on waking, such as placement, must therefore be set before Release
 * moves the copy.
 */
#include "platform/scene/instantiate.h"

#include "platform/core/log.h"
#include "platform/reflect/deep_copy.h"
#include "platform/scene/scene.h"

namespace tactics {
namespace {

/// Makes every object and component first, so that fields can then refer to any of them.
class TreeCopier {
public:
    // Children are queued in children_, not copied by recursion; Run works the queue off.
    void MakeTree(const SceneObject& original, SceneObject& copy) {
        fields_.Redirect(original, copy);
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        for (const auto& child : original.ChildrenInPlace()) {
            children_.push_back({child.get(), SceneObject::Create(child->Name(), copy).Get()});
        }
        for (const auto& component : original.ComponentsInPlace()) {
            MakeComponent(*component, copy);
        }
    }

    void Run(const SceneObject& original, SceneObject& copy) {
        MakeTree(original, copy);
        // MakeTree appends to children_ during this loop, so it goes by index and asks for the
        // size each time; iterators could dangle. For a root with children B and C, and D below B,
        // the order is B, C, D.
        for (size_t i = 0; i < children_.size(); ++i) {
            MakeTree(*children_[i].original, *children_[i].copy);
        }
        for (const auto& [from, to] : components_) {
            fields_.CopyFields(*ClassOf(*from), const_cast<Object*>(from), to);
        }
    }

private:
    template <class T>
    struct Pair {
        const T* original;
        T* copy;
    };

    void MakeComponent(const Component& original, SceneObject& holder) {
        const ClassInfo* type = ClassOf(original);
        // A component without a class description has no field list to copy by, so it is left out
        // and the rest of the tree goes on.
        if (!type) {
            LogWarning("a component of \"{}\" is not described, so not copied", holder.Name());
            return;
        }
        Component& copy = *holder.AddComponentOfClass(*type);
        fields_.Redirect(original, copy);
        components_.push_back({&original, &copy});
    }

    DeepCopier fields_;
    std::vector<Pair<SceneObject>> children_;
    std::vector<Pair<Object>> components_;  // parents' before their children's
};

/// Brings a finished copy to life; nothing is left behind if it cannot be placed.
Handle<SceneObject> Release(SceneObject& copy, const Handle<SceneObject>& parent,
                            bool keepWorldPlacement) {
    copy.SetName(copy.Name() + "(Clone)");
    if (!parent) {
        copy.MoveToScene(Service<Scenes>().Active());
        return copy;
    }
    try {
        copy.SetParent(parent, keepWorldPlacement);
    } catch (...) {
        // The copy was never handed out, so nobody else could destroy it; the caller gets the
        // original error.
        copy.DestroyNow();
        throw;
    }
    return copy;
}

}  // namespace

SceneObject& CopyAsleep(const SceneObject& original) {
    SceneObject& copy = *SceneObject::Create(original.Name(), Service<Scenes>().Dormant());
    try {
        TreeCopier().Run(original, copy);
    } catch (...) {
        copy.DestroyNow();
        throw;
    }
    return copy;
}

Handle<SceneObject> Instantiate(const SceneObject& original, Handle<SceneObject> parent,
                                bool keepWorldPlacement) {
    SceneObject& copy = CopyAsleep(original);
    if (keepWorldPlacement) {
        // The copy has no parent yet, so its local scale is its world scale, and the original's
        // world scale can be set directly. SetParent then keeps this placement.
        copy.SetPosition(original.Position());
        copy.SetRotation(original.Rotation());
        copy.SetLocalScale(original.WorldScale());
    }
    return Release(copy, parent, keepWorldPlacement);
}

Handle<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                Handle<SceneObject> parent) {
    SceneObject& copy = CopyAsleep(original);
    // The place is worked out in the parent's space before the move, because the copy wakes during
    // it. With an unrotated, unscaled parent at x = 10, a position at x = 12 becomes a local 2.
    // Release gets false so that these local values stay as they are.
    copy.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    // For a unit quaternion the conjugate is the inverse, so the parent's rotation times this one
    // gives `rotation`.
    copy.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return Release(copy, parent, false);
}

}  // namespace tactics

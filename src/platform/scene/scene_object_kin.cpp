/*
 * Keeps the tree of objects and answers questions about it. An object is owned by one SiblingList,
 * its parent's or its scene's, and parent_ and scene_ must always name that list. SetParent checks
 * the move, converts the placement and leaves the rest to Relink, which changes owner, versions,
 * matrices and activity and runs the hooks. The lookups only walk the links.
 */
#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace tactics {

SiblingList& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Counts levels including this one: 1 for an object without children, 3 for one with grandchildren
// at most.
int SceneObject::Height() const {
    int below = 0;
    for (const auto& child : children_.All()) {
        below = std::max(below, child->Height());
    }
    return below + 1;
}

/// A null `child` stands for a new object.
void SceneObject::CheckCanAdopt(const SceneObject* child) const {
    if (IsDestroyed()) {
        ThrowMissing(typeid(SceneObject));
    }
    // Adds the levels above to the height of what is moved. A child of height 3 fits below an
    // object on level 253, giving 256, but below one on level 254 the count reaches 257 and
    // throws.
    int depth = child ? child->Height() : 1;
    for (const SceneObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        // Such a link would close a loop that the recursive walks never leave. A null child
        // matches no ancestor.
        if (ancestor == child) {
            throw Error("\"{}\" cannot be put below itself", child->name_);
        }
        if (++depth > kMaxDepth) {
            throw Error("objects cannot be nested more than {} deep", kMaxDepth);
        }
    }
}

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorldPlacement) {
    // An object that is already at the top and is given no parent returns here too, so no hook
    // runs.
    if (parent == parent_ || IsDestroyed()) {
        return;
    }
    if (parent) {
        parent->CheckCanAdopt(this);
    }
    if (keepWorldPlacement) {
        // Must precede Relink, because the world matrix and rotation are read through the old
        // parent.
        SetWorldPlacement(LocalToWorld(), Rotation(), parent.Get());
    }
    keptWorldPlacement_ = keepWorldPlacement;
    Relink(parent.Get(), parent ? *parent->scene_ : *scene_);
}

void SceneObject::MoveToScene(Scene& scene) {
    SetParent(nullptr);
    // Tested again because the hooks run by SetParent may have destroyed the object or given it a
    // parent.
    if (&scene != scene_ && !parent_ && !IsDestroyed()) {
        Relink(nullptr, scene);
    }
}

void SceneObject::Relink(SceneObject* parent, Scene& scene) {
    SceneObject* formerParent = parent_;
    // Marks the old ancestors while parent_ still leads to them; the second call, after the move,
    // marks the new ones.
    MarkTreeChanged();
    std::unique_ptr<SceneObject> self = Siblings().Remove(*this);
    parent_ = parent;
    if (&scene != scene_) {
        // The test returns false for each object, so the search never stops early and reaches the
        // whole subtree.
        FindInTree(Search::IncludeInactive, [&scene](SceneObject& object) {
            object.scene_ = &scene;
            return false;
        });
    }
    Siblings().Append(std::move(self));
    MarkAncestryChanged();
    MarkMatrixStale();
    MarkTreeChanged();
    // A move between scenes passes null for an object already at the top, so the parent is
    // unchanged and this hook is left out.
    if (parent != formerParent) {
        Notify(&Component::OnParentChanged);
    }
    RefreshActivity();
    for (SceneObject* affected : {formerParent, parent}) {
        if (affected) {
            affected->Notify(&Component::OnChildrenChanged);
        }
    }
}

void SceneObject::MarkTreeChanged() {
    for (SceneObject* object = this; object; object = object->parent_) {
        ++object->treeVersion_;
    }
}

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Handle<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw Error("\"{}\" has {} children, so none at index {}", name_, ChildCount(), index);
    }
    return *children_.All()[index];
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> children;
    children.reserve(ChildCount());
    for (const auto& child : children_.All()) {
        children.emplace_back(*child);
    }
    return children;
}

// For "../wall/door" it steps to the parent, then to its child "wall", then to "door". An empty
// path gives the object itself; a missing name, or ".." at the top, gives null. Among children of
// the same name the first wins.
Handle<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* object = this;
    while (object && !path.empty()) {
        const size_t end = std::min(path.find('/'), path.size());
        const std::string_view name = path.substr(0, end);
        // Drops the name and its slash; the limit matters for the last name, which has no slash
        // after it.
        path.remove_prefix(std::min(end + 1, path.size()));
        if (name == "..") {
            object = object->parent_;
        } else if (name != ".") {
            const SiblingList::Items& children = object->children_.All();
            const auto found =
                std::find_if(children.begin(), children.end(),
                             [name](const auto& child) { return child->name_ == name; });
            object = found == children.end() ? nullptr : found->get();
        }
    }
    return object;
}

int SceneObject::SiblingIndex() const {
    if (!IsDestroyed()) {
        // Called for its side effect: it closes holes and renumbers. After the second of four is
        // removed, the last still holds index 3 until this makes it 2.
        Siblings().All();
    }
    return siblingIndex_;
}

void SceneObject::SetSiblingIndex(int index) {
    if (IsDestroyed()) {
        return;
    }
    // The parent is notified even if the object ends up where it was; objects at the top have no
    // one to tell.
    Siblings().Move(*this, index);
    MarkTreeChanged();
    if (parent_) {
        parent_->Notify(&Component::OnChildrenChanged);
    }
}

}  // namespace tactics

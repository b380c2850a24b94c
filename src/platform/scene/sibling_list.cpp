/*
 * Holds owned objects in order, with each siblingIndex_ naming its slot, holes included. Remove
 * uses that index to empty a slot without a search, and All closes the holes and renumbers before
 * the items are read or moved.
 */
#include "platform/scene/sibling_list.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace tactics {

SiblingList::SiblingList() = default;

SiblingList::~SiblingList() = default;

const SiblingList::Items& SiblingList::All() const {
    if (holes_ > 0) {
        std::erase(items_, nullptr);
        holes_ = 0;
        Renumber();
    }
    return items_;
}

void SiblingList::Append(std::unique_ptr<SceneObject> object) {
    // Keeps a list that is changed but never read from filling up with holes: with 3 objects and 4
    // holes it is closed up first.
    if (holes_ > Count()) {
        All();
    }
    object->siblingIndex_ = static_cast<int>(items_.size());
    items_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> SiblingList::Remove(const SceneObject& object) {
    std::unique_ptr<SceneObject> removed = std::move(items_[object.siblingIndex_]);
    if (object.siblingIndex_ + 1 == static_cast<int>(items_.size())) {
        items_.pop_back();
    } else {
        ++holes_;
    }
    return removed;
}

void SiblingList::Move(const SceneObject& object, int index) {
    All();
    const auto from = items_.begin() + object.siblingIndex_;
    const auto to = items_.begin() + (index >= 0 && index < Count() ? index : Count() - 1);
    // Shifts those in between by one: in A B C D, moving B to index 3 gives A C D B.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    Renumber();
}

void SiblingList::Renumber() const {
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i]->siblingIndex_ = static_cast<int>(i);
    }
}

}  // namespace tactics

#pragma once

#include <memory>
#include <vector>

namespace tactics {

class SceneObject;

/// Owns the children of an object, or the top objects of a scene. Removal leaves a hole that is
/// closed when the list is next read, so removing many costs time in proportion to their number.
class SiblingList {
public:
    using Items = std::vector<std::unique_ptr<SceneObject>>;

    SiblingList();
    ~SiblingList();

    int Count() const { return static_cast<int>(items_.size()) - holes_; }
    /// Good until the list next changes.
    const Items& All() const;

    void Append(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Remove(const SceneObject& object);
    /// An index outside the list means the end.
    void Move(const SceneObject& object, int index);

private:
    void Renumber() const;

    mutable Items items_;
    mutable int holes_ = 0;
};

}  // namespace tactics

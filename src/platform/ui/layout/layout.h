#pragma once

#include "platform/scene/scene_object.h"

namespace tactics {

/// What an object asks for along one axis. A negative value has no opinion.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;
};

/// For components that know how large their object wants to be.
class LayoutSource {
public:
    /// Heights are asked for after the widths are settled.
    virtual LayoutSizes Measure(int axis) = 0;

protected:
    ~LayoutSource() = default;
};

/// For components that size or place their own object or its children.
class LayoutController {
public:
    virtual void Arrange(int axis) = 0;
    /// Those that size their own object run before those that arrange its children.
    virtual bool ArrangesChildren() const = 0;

protected:
    ~LayoutController() = default;
};

/// The largest wishes of the object's sources, overruled by its LayoutElement. None is negative.
LayoutSizes MeasureLayout(const SceneObject& object, int axis);

/// Has the layout that the object takes part in, if any, rebuilt before the frame is drawn.
void MarkLayoutDirty(SceneObject& object);

/// Lays out the object and everything active below it now.
void RebuildLayout(SceneObject& object);

}  // namespace tactics

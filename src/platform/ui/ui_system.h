#pragma once

#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace tactics {

class Canvas;
class Graphic;
class UiComponent;

/// Brings canvases, layouts and meshes up to date before each frame is drawn. A service.
class UiSystem {
public:
    /// Since the world began.
    struct Counts {
        int64_t layouts = 0;
        int64_t meshes = 0;
        int64_t shapedTexts = 0;
    };

    Counts counts;

    UiSystem();

    /// Does that work now, for whoever measures or draws in the middle of a frame.
    void Refresh();
    /// In the order of their enabling.
    StepList<Canvas>& Canvases() { return canvases_; }

private:
    friend class Graphic;
    friend class UiComponent;
    friend void MarkLayoutDirty(SceneObject& object);
    friend void RebuildLayout(SceneObject& object);

    void FitCanvases();
    void RebuildLayouts();

    StepList<UiComponent> components_;
    StepList<Canvas> canvases_;
    StepList<Graphic> staleMeshes_;
    std::vector<Handle<SceneObject>> staleLayouts_;
    bool isLayingOut_ = false;
    bool isRefreshing_ = false;
};

}  // namespace tactics

#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_component.h"

namespace tactics {

class CanvasGroup;
class Graphic;

enum class RenderMode { Overlay, Camera, World };

/// Draws the graphics on and below its object, parents first. A canvas below another takes its
/// mode and camera from the topmost, and is drawn as part of the outer one unless it overrides
/// sorting; then the masks above it do not apply either. Disabling a canvas hides all below it.
class Canvas : public Drawable {
public:
    /// In the first two the canvas places itself to cover the screen.
    RenderMode renderMode = RenderMode::Overlay;
    /// Without one the camera mode is an overlay, and the world mode is pointed at through the
    /// main camera.
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    /// Screen pixels a unit; in the world mode, how finely text is drawn. A scaler sets it.
    float scaleFactor = 1;
    /// A sprite with this many pixels a unit shows one pixel for each unit of the canvas.
    float referencePixelsPerUnit = 100;
    int sortingLayer = 0;
    int sortingOrder = 0;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool OverridesSorting() const { return overridesSorting_; }
    void SetOverridesSorting(bool overrides);
    Canvas& RootCanvas() const;
    bool IsRoot() const { return &RootCanvas() == this; }
    /// What screen points go through to reach it; empty for an overlay.
    Handle<Camera> EventCamera() const;
    /// Sizes and places a root canvas now, as happens in every frame.
    void Fit();

    bool IsSeenBy(const Camera* camera) const override;
    DrawOrder Order() const override;
    void Draw(DrawList& list) override;

    /// Appends those of the graphics it draws that take the pointer and lie on the ray, in the
    /// order of drawing.
    void CollectGraphicsOn(const Ray& ray, std::vector<Handle<Graphic>>& found);

private:
    friend class UiSystem;

    struct Step {
        enum class Kind { Draw, PushClip, PopClip, PushMask, PopMask };

        Kind kind = Kind::Draw;
        UiComponent* component = nullptr;  // a graphic, except for a clip
        int group = -1;                    // index into groups_, or -1
        bool isHidden = false;             // takes the pointer but does not show
    };

    struct Group {
        const CanvasGroup* group = nullptr;
        int parent = -1;
        float alpha = 1;
    };

    /// What the canvas finds above itself. While it is live that is kept, and found again only
    /// after a change above: another parent anywhere, or a canvas or a group that comes or goes.
    struct Ancestry {
        Canvas* root = nullptr;
        bool isDrawnByItself = false;
        std::vector<const CanvasGroup*> groups;  // the running ones above, nearest first
    };

    const Ancestry& Above() const;
    bool IsDrawnByItself() const { return Above().isDrawnByItself; }
    /// Lists the steps afresh if the tree has changed.
    void Gather();
    void GatherFrom(const SceneObject& object, int group);

    bool overridesSorting_ = false;
    ListPlace canvasPlace_;
    mutable Ancestry above_;
    mutable std::optional<uint32_t> aboveVersion_;  // of SceneObject::AncestryVersion

    // Whatever these point to marks the tree as changed before it goes.
    std::vector<Step> steps_;
    std::vector<Group> groups_;
    std::optional<uint32_t> gatheredVersion_;
    Vector2 gatheredDensity_{0};  // the root's scale factor and reference pixels
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatch { MatchWidthOrHeight, Expand, Shrink };

/// Chooses the scale factor of the root canvas on its object.
class CanvasScaler : public Component {
public:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    /// For a constant pixel size.
    float scaleFactor = 1;
    Vector2 referenceResolution{1280, 720};
    /// Expand keeps the canvas at least as large as the reference; Shrink, at most.
    ScreenMatch screenMatch = ScreenMatch::Expand;
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0;

    float ScaleFor(Vector2 screenSize) const;
};

/// Fades everything on and below its object, or takes it away from the pointer.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void OnEnable() override;
    void OnDisable() override;

    /// What all the groups that reach an object add up to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const SceneObject* object);
};

}  // namespace tactics

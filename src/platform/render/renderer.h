#pragma once

#include "platform/core/list.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene_object.h"

namespace tactics {

/// Opaque queues come first. Then things go by layer, order and queue, then from far to near along
/// the view, and last by when they were enabled.
struct DrawOrder {
    int sortingLayer = 0;
    int sortingOrder = 0;
    int queue = kTransparentQueue;
    Vector3 position{0};  // in the world
};

/// Whatever is drawn while it is active and enabled: a renderer or a canvas. None of the three
/// members below may run a hook or a script. A subclass with an OnEnable or OnDisable of its own
/// calls these.
class Drawable : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Null stands for the overlay, which is drawn on the screen after every camera. Unless
    /// overridden: by the cameras whose culling mask has the object's layer.
    virtual bool IsSeenBy(const Camera* camera) const;
    virtual DrawOrder Order() const = 0;
    /// Once for each view that sees it, also without a graphics device.
    virtual void Draw(DrawList& list) = 0;

private:
    ListPlace place_;
};

/// A drawable in the world with materials and a sorting order.
class Renderer : public Drawable {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    DrawOrder Order() const override;

    /// The first material as it is, which others may use too.
    Ref<Material> SharedMaterial() const;
    /// A copy of the list; empty while the renderer uses the built-in sprite material.
    List<Ref<Material>> SharedMaterials() const { return List<Ref<Material>>(materials_); }
    /// The first material, which becomes a copy of this renderer's own on first access.
    Ref<Material> GetMaterial();
    /// The same for all of them.
    List<Ref<Material>> GetMaterials();
    /// Replaces the first with one that is the renderer's own, and so is not copied.
    void SetMaterial(Ref<Material> material);
    void SetSharedMaterial(Ref<Material> material);
    void SetSharedMaterials(const List<Ref<Material>>& materials);

protected:
    /// For Draw: the first material, or the built-in sprite material in place of none.
    const Material* DrawnMaterial() const;

    /// For Draw: calls `draw` with each material that a shape is to be drawn with, in turn.
    template <class Visit>
    void ForEachMaterial(Visit draw) const {
        draw(DrawnMaterial());
        for (size_t i = 1; i < materials_.size(); ++i) {
            draw(materials_[i].Get());
        }
    }

private:
    Ref<Material> OwnMaterial(size_t index);

    std::vector<Ref<Material>> materials_;
    std::vector<Ref<Material>> ownCopies_;  // by the same index; may be shorter
};

}  // namespace tactics

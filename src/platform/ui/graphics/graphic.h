#pragma once

#include "platform/render/draw_list.h"
#include "platform/ui/ui_component.h"

namespace tactics {

class Canvas;

/// What a canvas draws and the pointer can hit: by itself, a rectangle of one colour. An object
/// shows only its first enabled graphic.
class Graphic : public UiComponent {
public:
    Color color = kWhite;
    /// Shared with whoever else uses it. None means the built-in UI material.
    Ref<Material> material;
    bool raycastTarget = true;
    /// Multiplies the finished mesh; controls show their state with it.
    Color tint = kWhite;

    void OnEnable() override;
    void OnDisable() override;
    void OnRefresh() override;
    void OnRectChanged() override { SetVerticesDirty(); }

    /// Fills the empty mesh, in the object's own space.
    virtual void OnPopulateMesh(Geometry& mesh);
    /// Null leaves it to the material. May run no hook.
    virtual const Texture* MainTexture() const { return nullptr; }
    /// Gives the rectangle the size of the picture, if there is one.
    virtual void SetNativeSize() {}

    /// Has the mesh built again before it is next drawn.
    void SetVerticesDirty();
    /// As last built, after the mesh effects.
    const Geometry& GetMesh() const { return mesh_; }
    /// Never none.
    Ref<Material> GetMaterial() const { return material ? material : Material::BuiltIn(kUiShader); }
    /// The nearest one on or above the object.
    Handle<Canvas> GetCanvas() const;

protected:
    /// Screen pixels a unit, as far as the canvas knows.
    float PixelDensity() const { return density_.x; }
    float ReferencePixelsPerUnit() const { return density_.y; }
    /// Also pulls stretched anchors together.
    void ResizeTo(Vector2 size);

private:
    friend class Canvas;
    friend class UiSystem;

    void SetDensity(float pixelDensity, float referencePixelsPerUnit);
    void RebuildMesh();
    void Draw(DrawList& list, const Material& plain, float alpha);

    Color seenColor_ = kWhite;
    Vector2 density_{1, 100};
    ListPlace stalePlace_;
    Geometry mesh_;
    // The mesh in the world and tinted, with what it was made from.
    Geometry placed_;
    std::optional<uint32_t> placedVersion_;
    Color placedTint_;
};

/// Changes the mesh of the graphic on its object, each time that is built; several work in order.
class MeshEffect : public UiComponent {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void ModifyMesh(Geometry& mesh) = 0;

    Handle<Graphic> GetGraphic() const { return Owner().GetComponent<Graphic>(); }
    /// For when the effect's own settings have changed.
    void SetVerticesDirty() const;
};

/// Gives every triangle three vertices of its own, in order: six for each quad.
void SeparateTriangles(Geometry& mesh);

}  // namespace tactics

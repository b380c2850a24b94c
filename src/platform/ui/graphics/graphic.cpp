/*
 * Keeps a graphic's mesh up to date and hands it to the draw list. A change only queues the
 * graphic in the UI system's list of stale meshes; RebuildMesh later fills the mesh in local space
 * and lets the effects alter it. Draw then keeps a second copy, moved into the world and tinted,
 * which it makes again only when something it depends on has changed.
 */
#include "platform/ui/graphics/graphic.h"

#include <numeric>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace tactics {

void Graphic::OnEnable() {
    UiComponent::OnEnable();
    SetVerticesDirty();
}

void Graphic::OnDisable() {
    UiComponent::OnDisable();
    Service<UiSystem>().staleMeshes_.Remove(stalePlace_);
}

void Graphic::OnRefresh() {
    // The colour is a plain field that anyone may write, so a change is found by comparing it with
    // the last one seen.
    if (Update(seenColor_, color)) {
        SetVerticesDirty();
    }
}

void Graphic::OnPopulateMesh(Geometry& mesh) {
    mesh.AddQuad(Rectangle().GetRect(), kWholeTexture, Color32::From(color));
}

void Graphic::SetVerticesDirty() {
    // Changes made while disabled need no entry, since OnEnable queues the graphic anyway.
    if (IsActiveAndEnabled()) {
        Service<UiSystem>().staleMeshes_.Add(*this, stalePlace_);
    }
}

Handle<Canvas> Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

void Graphic::ResizeTo(Vector2 size) {
    Rectangle().SetAnchorMax(Rectangle().AnchorMin());
    Rectangle().SetSizeDelta(size);
}

void Graphic::SetDensity(float pixelDensity, float referencePixelsPerUnit) {
    if (Update(density_, {pixelDensity, referencePixelsPerUnit})) {
        SetVerticesDirty();
    }
}

void Graphic::RebuildMesh() {
    UiSystem& system = Service<UiSystem>();
    // Leaves the list before building, so that a change made during the build can queue the
    // graphic again.
    system.staleMeshes_.Remove(stalePlace_);
    ++system.counts.meshes;
    // Forces Draw to copy the new mesh even if neither the place nor the tint has changed.
    placedVersion_.reset();
    mesh_.Clear();
    if (Rectangle().Size().x >= 0 && Rectangle().Size().y >= 0) {
        OnPopulateMesh(mesh_);
    }
    ForEachRunning<MeshEffect>(Owner(), [this](MeshEffect& effect) { effect.ModifyMesh(mesh_); });
}

void Graphic::Draw(DrawList& list, const Material& plain, float alpha) {
    const Color shade{tint.r, tint.g, tint.b, tint.a * alpha};
    if (!(shade.a > 0) || mesh_.indices.empty() || (color.a <= 0 && !material)) {
        return;
    }
    // Kept apart from the test below, where || could skip it and leave the old version stored.
    const bool hasMoved = Update(placedVersion_, {Owner().PlacementVersion()});
    if (Update(placedTint_, shade) || hasMoved) {
        // Starts from the untouched mesh each time, so that moves and tints do not add up.
        placed_ = mesh_;
        const Matrix& toWorld = Owner().LocalToWorld();
        for (Vertex& vertex : placed_.vertices) {
            vertex.position = MultiplyPoint(toWorld, vertex.position);
            if (shade != kWhite) {
                vertex.color = Color32::From(vertex.color.ToColor() * shade);
            }
        }
    }
    list.Add({material ? material.Get() : &plain, MainTexture()}, placed_);
}

void MeshEffect::OnEnable() {
    UiComponent::OnEnable();
    SetVerticesDirty();
}

void MeshEffect::OnDisable() {
    UiComponent::OnDisable();
    SetVerticesDirty();
}

void MeshEffect::SetVerticesDirty() const {
    if (Graphic* graphic = FindRunning<Graphic>(Owner())) {
        graphic->SetVerticesDirty();
    }
}

// A quad with four vertices and six indices ends up with six vertices and the indices 0 to 5.
void SeparateTriangles(Geometry& mesh) {
    std::vector<Vertex> stream;
    stream.reserve(mesh.indices.size());
    for (const uint32_t index : mesh.indices) {
        stream.push_back(mesh.vertices[index]);
    }
    mesh.vertices = std::move(stream);
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
}

}  // namespace tactics

/*
 * Connects a skeleton figure to the two ways of drawing it: as world quads put straight into the
 * draw list, and as part of a canvas mesh. Both build the figure on waking, listen while enabled,
 * and get their vertices from Skeleton::WriteQuads; they differ in scale, in where the origin lies
 * and in who owns the vertices. Without a skeleton both draw nothing.
 */
#include "platform/animation/skeleton_components.h"

#include "platform/ui/rect_transform.h"

namespace tactics {
namespace {

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (Handle<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) {
        // Each turn puts a slash and then the parent's name in front: "Hand" becomes "/Hand", then
        // "Body/Hand".
        path.insert(0, "/").insert(0, parent->Name());
    }
    return path;
}

}  // namespace

void SkeletonAnimation::OnWake() {
    Initialize(false);
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    Listen(true);
}

// Undoes OnEnable in the opposite order, so listening ends before the renderer is disabled.
void SkeletonAnimation::OnDisable() {
    Listen(false);
    Renderer::OnDisable();
}

void SkeletonAnimation::Draw(DrawList& list) {
    const Ref<Skeleton>& skeleton = GetSkeleton();
    if (!skeleton) {
        return;
    }
    const int count = skeleton->VisibleCount();
    const Texture* texture = skeleton->Data()->texture.Get();
    const Matrix& toWorld = Owner().LocalToWorld();
    list.SetSpriteMasking(maskInteraction == SpriteMaskInteraction::VisibleInsideMask
                              ? SpriteMasking::VisibleInside
                              : SpriteMasking::None);
    // The whole figure is written once for each material, with the same texture and count.
    ForEachMaterial([&](const Material* material) {
        const std::span<Vertex> quads = list.AddQuads({material, texture}, count);
        skeleton->WriteQuads(quads, toWorld, skeleton->Data()->scale, color);
    });
    // The masking is a state of the list, so it is put back for whatever is drawn next.
    list.SetSpriteMasking(SpriteMasking::None);
}

std::string SkeletonAnimation::FigureName() const {
    return fmt::format("the skeleton animation of \"{}\"", PathOf(Owner()));
}

void SkeletonGraphic::OnWake() {
    Graphic::OnWake();
    Initialize(false);
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    Listen(true);
}

void SkeletonGraphic::OnDisable() {
    Listen(false);
    Graphic::OnDisable();
}

void SkeletonGraphic::OnPopulateMesh(Geometry& mesh) {
    const Ref<Skeleton>& skeleton = GetSkeleton();
    if (!skeleton) {
        return;
    }
    const size_t count = skeleton->VisibleCount();
    const size_t first = mesh.vertices.size();
    // Makes room for all shown pictures after the vertices already there; the second resize cuts
    // this down to what was really written.
    mesh.vertices.resize(first + count * 4);
    const Vector2 middle = Rectangle().GetRect().Center();
    Matrix toRect(1);
    // The fourth column is the translation, so the skeleton's origin lands in the middle of the
    // rectangle.
    toRect[3] = Vector4(middle, 0, 1);
    const size_t written =
        skeleton->WriteQuads(std::span(mesh.vertices).subspan(first), toRect, 1, color);
    mesh.vertices.resize(first + written * 4);
    for (size_t i = 0; i < written; ++i) {
        // Two triangles for each quad, counted from the mesh's start: with first 8, the second
        // quad has corner 12 and the indices 12, 13, 14, 14, 15, 12.
        const auto corner = static_cast<uint32_t>(first + i * 4);
        mesh.indices.insert(mesh.indices.end(),
                            {corner, corner + 1, corner + 2, corner + 2, corner + 3, corner});
    }
}

const Texture* SkeletonGraphic::MainTexture() const {
    return skeletonData ? skeletonData->texture.Get() : nullptr;
}

std::string SkeletonGraphic::FigureName() const {
    return fmt::format("the skeleton graphic of \"{}\"", PathOf(Owner()));
}

}  // namespace tactics

/*
 * Keeps enabled drawables registered with the graphics service and manages which materials a
 * renderer draws with. materials_ holds what is drawn; an equal entry in ownCopies_ marks a
 * material as the renderer's own. OwnMaterial copies a shared one on first access, and the setters
 * set or clear that mark.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"

namespace tactics {

void Drawable::OnEnable() {
    Service<Graphics>().drawables_.Add(*this, place_);
}

void Drawable::OnDisable() {
    Service<Graphics>().drawables_.Remove(place_);
}

bool Drawable::IsSeenBy(const Camera* camera) const {
    return camera && camera->SeesLayer(Owner().Layer());
}

DrawOrder Renderer::Order() const {
    return {sortingLayer, sortingOrder, DrawnMaterial()->Queue(), Owner().Position()};
}

Ref<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

const Material* Renderer::DrawnMaterial() const {
    return materials_.empty() || !materials_.front() ? Material::BuiltIn(kSpriteShader).Get()
                                                     : materials_.front().Get();
}

Ref<Material> Renderer::OwnMaterial(size_t index) {
    // The list grows here but does not shrink: index 2 on an empty list gives three slots, the
    // first two null.
    materials_.resize(std::max(materials_.size(), index + 1));
    ownCopies_.resize(materials_.size());
    Ref<Material>& material = materials_[index];
    // Null needs its own test, since a fresh slot and its mark are both null and would compare
    // equal.
    if (!material || material != ownCopies_[index]) {
        material = (material ? material : Material::BuiltIn(kSpriteShader))->Copy();
        ownCopies_[index] = material;
    }
    return material;
}

Ref<Material> Renderer::GetMaterial() {
    return OwnMaterial(0);
}

List<Ref<Material>> Renderer::GetMaterials() {
    // Slot 0 is made even for an empty list, so the result has at least one material.
    List<Ref<Material>> own{OwnMaterial(0)};
    for (size_t i = 1; i < materials_.size(); ++i) {
        own.Add(OwnMaterial(i));
    }
    return own;
}

void Renderer::SetMaterial(Ref<Material> material) {
    materials_.resize(std::max<size_t>(materials_.size(), 1));
    ownCopies_.resize(materials_.size());
    materials_.front() = ownCopies_.front() = std::move(material);
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    SetMaterial(std::move(material));
    // SetMaterial has just marked it as own; without the mark, the next GetMaterial copies it.
    ownCopies_.front() = nullptr;
}

void Renderer::SetSharedMaterials(const List<Ref<Material>>& materials) {
    const List<Ref<Material>> given = materials.OrEmpty();
    materials_.assign(given.View().begin(), given.View().end());
    ownCopies_.clear();
}

}  // namespace tactics

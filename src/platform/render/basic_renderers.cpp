/*
 * Turns meshes, sprites and sprite masks into entries of a DrawList, and finds the light for a
 * layer. A mesh goes in by reference with its object's matrix, while sprites and sprite masks
 * share AddSprite, which writes a quad in world space. Lights join a shared list in OnEnable and
 * leave it in OnDisable, and BrightestOn searches just that list.
 */
#include "platform/render/basic_renderers.h"

#include <limits>

#include "platform/scene/layers.h"
#include "platform/scene/world.h"

namespace tactics {

std::optional<Primitive> MeshRenderer::GetPrimitive() const {
    for (const Primitive primitive : {Primitive::Quad, Primitive::Cube, Primitive::Sphere}) {
        if (mesh == Mesh::BuiltIn(primitive)) {
            return primitive;
        }
    }
    return std::nullopt;
}

void MeshRenderer::SetPrimitive(std::optional<Primitive> primitive) {
    mesh = primitive ? Mesh::BuiltIn(*primitive) : nullptr;
}

void MeshRenderer::Draw(DrawList& list) {
    if (mesh) {
        ForEachMaterial([&](const Material* material) {
            list.Add({material}, *mesh, Owner().LocalToWorld(), Owner().Layer());
        });
    }
}

namespace {

void AddSprite(DrawList& list, const Material* material, const Sprite& sprite,
               const SceneObject& object, Color color, Vector2 flip) {
    const Rect bounds = sprite.Bounds();
    const Rect uv = sprite.Uv();
    const std::span<Vertex> quad = list.AddQuads({material, sprite.GetTexture().Get()}, 1);
    for (size_t i = 0; i < quad.size(); ++i) {
        // The flip mirrors about the object's origin, not the sprite's middle: bounds from x = -1
        // to 3 become 1 to -3. The texture coordinates stay with their corners, so the picture
        // turns too.
        const Vector2 local = (bounds.Min() + bounds.Size() * kQuadCorners[i]) * flip;
        quad[i] = {object.TransformPoint({local, 0}), Color32::From(color),
                   uv.Min() + uv.Size() * kQuadCorners[i], kQuadCorners[i]};
    }
}

}  // namespace

void SpriteRenderer::Draw(DrawList& list) {
    if (sprite) {
        AddSprite(list, DrawnMaterial(), *sprite, Owner(), color, {flipX ? -1 : 1, flipY ? -1 : 1});
    }
}

DrawOrder SpriteMask::Order() const {
    // The first of the opaque queues, which come before all others.
    return {.sortingLayer = std::numeric_limits<int>::min(),
            .sortingOrder = std::numeric_limits<int>::min(),
            .queue = 0,
            .position = Owner().Position()};
}

void SpriteMask::Draw(DrawList& list) {
    if (!sprite) {
        return;
    }
    // A copy, because the cutoff set below belongs to this mask alone, while DrawList uses the
    // built-in material for its own masks.
    if (!material_) {
        material_ = Material::BuiltIn(kMaskShader)->Copy();
    }
    material_->SetFloat("_Cutoff", Clamp01(alphaCutoff));
    // Must come before the quad is added, since a new batch takes the stencil of that moment.
    list.SetSpriteMasking(SpriteMasking::Mark);
    AddSprite(list, material_.Get(), *sprite, Owner(), kWhite, Vector2(1));
    list.SetSpriteMasking(SpriteMasking::None);
}

const Light* Light::BrightestOn(int layer) {
    const Light* brightest = nullptr;
    Service<StepList<Light>>().ForEach([&](const Light& light) {
        // Of equal lights the first in the list stays: intensities 2, 3, 3 give the second.
        if ((light.cullingMask & LayerBit(layer)) != 0 &&
            (!brightest || light.intensity > brightest->intensity)) {
            brightest = &light;
        }
    });
    return brightest;
}

void Light::OnEnable() {
    Service<StepList<Light>>().Add(*this, place_);
}

void Light::OnDisable() {
    Service<StepList<Light>>().Remove(place_);
}

}  // namespace tactics

#include "platform/render/basic_renderers.h"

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

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) {
        return;
    }
    const Rect bounds = sprite->Bounds();
    const Rect uv = sprite->Uv();
    const Vector2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    const std::span<Vertex> quad = list.AddQuads({DrawnMaterial(), sprite->GetTexture().Get()}, 1);
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vector2 local = (bounds.Min() + bounds.Size() * kQuadCorners[i]) * flip;
        quad[i] = {Owner().TransformPoint({local, 0}), Color32::From(color),
                   uv.Min() + uv.Size() * kQuadCorners[i], kQuadCorners[i]};
    }
}

const Light* Light::BrightestOn(int layer) {
    const Light* brightest = nullptr;
    Service<StepList<Light>>().ForEach([&](const Light& light) {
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

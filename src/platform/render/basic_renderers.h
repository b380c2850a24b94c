#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace tactics {

/// Draws a mesh once with each of its materials.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;

    /// None unless the mesh is a built-in one.
    std::optional<Primitive> GetPrimitive() const;
    void SetPrimitive(std::optional<Primitive> primitive);

    void Draw(DrawList& list) override;
};

class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = kWhite;
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawList& list) override;
};

/// Marks where its sprite's alpha is above `alphaCutoff` as inside the sprite masks, for the
/// renderers that show only there; it shows nothing itself. It goes before everything else that
/// its cameras draw, so that it masks whatever their order.
class SpriteMask : public Drawable {
public:
    Ref<Sprite> sprite;
    /// 0 to 1.
    float alphaCutoff = 0.2f;

    DrawOrder Order() const override;
    void Draw(DrawList& list) override;

private:
    Ref<Material> material_;  // the mask material, with this cutoff
};

/// How a renderer stands to the sprite masks.
enum class SpriteMaskInteraction { None, VisibleInsideMask };

/// Light that falls along its object's forward direction on the meshes of some layers. Shaders see
/// the brightest one as "_LightDirection" (towards the light) and "_LightColor".
class Light : public Component {
public:
    Color color = kWhite;
    float intensity = 1;
    int cullingMask = -1;

    /// Null when none reaches that layer.
    static const Light* BrightestOn(int layer);

    void OnEnable() override;
    void OnDisable() override;

private:
    ListPlace place_;
};

}  // namespace tactics

#pragma once

#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace tactics {

/// The outline effect on the fight camera. Its first child camera draws the outlined things into
/// a texture; the effect colours what passes the threshold there (pass 0), blurs that up and
/// across (pass 1, twice) and blooms it over the camera's picture (pass 2). The material's shader
/// reads "_lineColor" and "_colorThreshold", "_offsets" and "_texelSize", and "_BlurTex",
/// "_StrokeTex" (the child camera's picture), "_bloomColor" and "_bloomFactor"; the sample's is
/// Scenes/Battle/Stroke.shader.
class PartStroke : public Component, public ImageEffect {
public:
    int samplerScale = 1;  // blur offset in texels
    Color colorThreshold{0.5f, 0.5f, 0.5f, 1};
    Color bloomColor = kWhite;
    float bloomFactor = 0.5f;
    Color colorStroke{1, 0, 0, 1};
    Ref<Material> _Material;  // three passes: outline, blur, composite
    Ref<RenderTexture> m_R;   // the child camera's picture

    void OnWake() override;
    void OnDestroy() override;
    void OnRenderImage(const Ref<RenderTexture>& source,
                       const Ref<RenderTexture>& destination) override;
};

/// Pushes an object 45 units towards a unit over 0.25 s.
class ChangeCameraSize : public Component {
public:
    Handle<SceneObject> gameObject;

    void SetCameraMove(Vector3 unitPos);
};

}  // namespace tactics

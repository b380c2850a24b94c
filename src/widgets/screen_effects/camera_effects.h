#pragma once

#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace tactics {

/// A camera effect with a second, small camera that draws the layer "PostEffect" into a mask
/// texture before every other camera.
class PostEffectBase : public Component, public CameraHooks {
public:
    Ref<Shader> shader;
    /// The mask is the screen halved this many times on each side.
    int downSample = 4;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPreRender() override;

    /// Made from `shader` on first use; none while the shader is missing or unsupported.
    const Ref<Material>& EffectMaterial();
    const Handle<Camera>& EffectCamera() const { return effectCamera_; }
    const Ref<RenderTexture>& MaskTexture() const { return mask_; }

private:
    void Configure();

    Ref<Material> material_;
    Handle<Camera> mainCamera_;
    Handle<Camera> effectCamera_;
    Ref<RenderTexture> mask_;
};

/// Distorts the picture with a scrolling noise where the mask is set.
class DistortEffectNoise : public PostEffectBase, public ImageEffect {
public:
    float DistortTimeFactor = 0.15f;
    float DistortStrength = 0.01f;
    Ref<Texture> NoiseTexture;

    void OnRenderImage(const Ref<RenderTexture>& source,
                       const Ref<RenderTexture>& destination) override;
};

class PostEffectsBase : public Component {
public:
    /// The material when it already uses the shader, else a new one; none without a shader that
    /// the device supports.
    static Ref<Material> CheckShaderAndCreateMaterial(const Ref<Shader>& shader,
                                                      const Ref<Material>& material);
};

/// Blurs what lies away from the depth of the scene point at the centre of the view.
class BlurCameraLengthShape : public PostEffectsBase, public ImageEffect {
public:
    Ref<Shader> blurShapeShader;
    /// While set, a ray through the centre measures `cameraDepth` each frame.
    bool NeedEmissionRays = true;
    int iterations = 3;
    float blurSpread = 0.6f;
    int downSample = 2;
    float cameraDepth = 0.1f;
    float blurIntensity = 3;
    float maskIntensity = 3;
    Ref<Texture> scopeTexture;

    void OnStart() override { TakeCamera(); }
    void OnEnable() override { TakeCamera(); }
    void OnStep() override;
    void OnRenderImage(const Ref<RenderTexture>& source,
                       const Ref<RenderTexture>& destination) override;

    /// Arms the depth probe again.
    void SetBool() { NeedEmissionRays = true; }
    const Ref<Material>& BlurMaterial() const { return material_; }

private:
    void TakeCamera();

    Ref<Material> material_;
    Handle<Camera> camera_;
};

/// Ramps a glitch up, swaps two objects at its peak and ramps it down again.
class GlitchImageEffect : public Component, public ImageEffect {
public:
    Ref<Material> mtrl;
    /// Seconds of each ramp.
    float processTime = 1;
    float blend = 1;
    float frequency = 1;
    float interference = 130;
    float noise = 0.15f;
    float scanLine = 1;
    float colored = 0.25f;
    Handle<SceneObject> scene1;
    Handle<SceneObject> scene2;
    /// 0 ramping up, 1 ramping down, 2 finished.
    int process = 0;
    float fre = 0;
    float inf = 0;
    float nos = 0;
    bool ChangeEnd = true;

    void OnStep() override;
    void OnRenderImage(const Ref<RenderTexture>& source,
                       const Ref<RenderTexture>& destination) override;

    void Init(Handle<SceneObject> sc1, Handle<SceneObject> sc2);
    /// Runs again with the two objects exchanged.
    void Reverse();
};

/// Gives image effects after it the depth of the picture, and draws through `mat` when set.
class EnableDepthMapAndBlit : public Component, public ImageEffect {
public:
    Ref<Material> mat;

    void OnStart() override;
    void OnRenderImage(const Ref<RenderTexture>& source,
                       const Ref<RenderTexture>& destination) override;
};

/// Tells every shader where the light shines from, as "_LightDir".
class LightDir : public Component {
public:
    void OnStep() override;
};

/// Gives its renderer a material of its own when it starts.
class ChangerRenderTextureOffect : public Component {
public:
    void OnStart() override;
};

}  // namespace tactics

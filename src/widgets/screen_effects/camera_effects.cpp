/*
 * Draws full-screen effects on a camera's picture and feeds shaders the values they need. The
 * distortion effect builds on a base that keeps a second camera under the main one, rendering a
 * single layer into a mask which the effect's material then reads. The depth-aware blur and the
 * scene-changing glitch work out their state in OnStep and use it in OnRenderImage. Where the
 * distortion, blur or glitch has no usable material, it copies the source unchanged so that the
 * picture still reaches its destination.
 */
#include "widgets/screen_effects/camera_effects.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/physics.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

constexpr const char* kEffectCameraName = "EffectCamera";

// Returns null for a missing or unsupported shader, which the effects take as the sign to copy the
// picture as it is.
Ref<Material> MaterialFor(const Ref<Shader>& shader) {
    if (!shader || !shader->IsSupported()) {
        return nullptr;
    }
    Ref<Material> material = New<Material>(shader);
    material->name = shader->FullName();
    return material;
}

}  // namespace

void PostEffectBase::OnWake() {
    mainCamera_ = Owner().GetComponent<Camera>();
    if (!mainCamera_) {
        LogWarning("{}: a screen effect needs a camera", Owner().Name());
        return;
    }
    // An effect camera already under this object is removed first, so that two do not render side
    // by side.
    if (const Handle<SceneObject> old = Owner().Find(kEffectCameraName)) {
        old->DestroyNow();
    }
    effectCamera_ = SceneObject::Create(kEffectCameraName)->AddComponent<Camera>();
    Configure();
    // A component that wakes disabled keeps its effect camera off until it is enabled.
    effectCamera_->SetEnabled(IsEnabled());
}

// Called on waking and on each enabling, so changes to the main camera's clip planes and field of
// view are picked up the next time the effect is enabled. It does nothing until both cameras
// exist.
void PostEffectBase::Configure() {
    if (!mainCamera_ || !effectCamera_) {
        return;
    }
    SceneObject& object = effectCamera_->Owner();
    object.SetParent(Handle<SceneObject>(&mainCamera_->Owner()), false);
    // Zeroed after parenting, because local values count from the parent: the effect camera then
    // shares the main camera's exact view and the mask lines up with the picture.
    object.SetLocalPosition(Vector3(0));
    object.SetLocalRotation(Quaternion());
    object.SetLocalScale(Vector3(1));
    effectCamera_->farClipPlane = mainCamera_->farClipPlane;
    effectCamera_->nearClipPlane = mainCamera_->nearClipPlane;
    effectCamera_->fieldOfView = mainCamera_->fieldOfView;
    effectCamera_->clearFlags = CameraClear::SolidColor;
    // Clearing to zero in every channel leaves marks only where the PostEffect layer is drawn.
    effectCamera_->backgroundColor = Color(0, 0, 0, 0);
    effectCamera_->cullingMask = LayerBit(LayerByName("PostEffect"));
    effectCamera_->depth = -999;
    // The mask is made once and kept while the effect is switched off and on, at the size the
    // screen had then. With downSample 2, a 1920 by 1080 screen gives 480 by 270.
    if (!mask_) {
        const Screen& screen = Service<Screen>();
        // Shifts by a negative count or by the whole width have no meaning, and a mask of no size
        // cannot be made.
        const int shift = std::clamp(downSample, 0, 30);
        mask_ = RenderTexture::Temporary(std::max(screen.Width() >> shift, 1),
                                         std::max(screen.Height() >> shift, 1));
    }
}

void PostEffectBase::OnEnable() {
    Configure();
    if (effectCamera_) {
        effectCamera_->SetEnabled(true);
    }
}

void PostEffectBase::OnDisable() {
    if (effectCamera_) {
        effectCamera_->SetEnabled(false);
    }
}

void PostEffectBase::OnDestroy() {
    mask_ = nullptr;
    material_ = nullptr;
    if (effectCamera_) {
        // The effect camera lives on an object of its own that OnWake created, so it is destroyed
        // here explicitly.
        effectCamera_->Owner().DestroyNow();
    }
}

void PostEffectBase::OnPreRender() {
    if (effectCamera_ && effectCamera_->IsEnabled()) {
        // Configure does not set the target, so this is what sends the effect camera's output to
        // the mask.
        effectCamera_->targetTexture = mask_;
    }
}

const Ref<Material>& PostEffectBase::EffectMaterial() {
    // Made on first use and then kept until OnDestroy. While the shader gives no material, each
    // call tries again.
    if (!material_) {
        material_ = MaterialFor(shader);
    }
    return material_;
}

void DistortEffectNoise::OnRenderImage(const Ref<RenderTexture>& source,
                                       const Ref<RenderTexture>& destination) {
    Graphics& graphics = Service<Graphics>();
    const Ref<Material>& material = EffectMaterial();
    if (!material) {
        graphics.Blit(source, destination);
        return;
    }
    // Set on every frame, so changes to the fields show at once.
    material->SetTexture("_NoiseTex", NoiseTexture);
    material->SetFloat("_DistortTimeFactor", DistortTimeFactor);
    material->SetFloat("_DistortStrength", DistortStrength);
    material->SetTexture("_MaskTex", MaskTexture());
    graphics.Blit(source, destination, material);
}

Ref<Material> PostEffectsBase::CheckShaderAndCreateMaterial(const Ref<Shader>& shader,
                                                            const Ref<Material>& material) {
    if (!shader) {
        return nullptr;
    }
    // The old material is reused only while it belongs to this same shader; another shader gets a
    // new material, and an unsupported one gets null.
    if (shader->IsSupported() && material && material->shader == shader) {
        return material;
    }
    return MaterialFor(shader);
}

void BlurCameraLengthShape::TakeCamera() {
    camera_ = Owner().GetComponent<Camera>();
    camera_->makesDepthTexture = true;
}

// Measures how far away the thing in the middle of the view is. A miss leaves the last depth in
// place, and casting goes on each frame until the ray meets an object named "Ground", after which
// the depth is held until NeedEmissionRays is set again.
void BlurCameraLengthShape::OnStep() {
    if (!NeedEmissionRays) {
        return;
    }
    const Ray ray = camera_->ViewportPointToRay({0.5f, 0.5f});
    if (const std::optional<RaycastHit> hit = Raycast(ray)) {
        const float near = camera_->nearClipPlane, far = camera_->farClipPlane;
        // Scales the distance to the clip range: with near 1 and far 101, a hit 51 away gives 0.5.
        cameraDepth = (glm::distance(ray.origin, hit->point) - near) / (far - near);
        if (hit->collider && hit->collider->Owner().Name() == "Ground") {
            NeedEmissionRays = false;
        }
    }
}

void BlurCameraLengthShape::OnRenderImage(const Ref<RenderTexture>& source,
                                          const Ref<RenderTexture>& destination) {
    Graphics& graphics = Service<Graphics>();
    material_ = CheckShaderAndCreateMaterial(blurShapeShader, material_);
    if (!material_) {
        graphics.Blit(source, destination);
        return;
    }
    // Dividing by nought has no answer, and a buffer of no size cannot be made.
    const int divisor = std::max(downSample, 1);
    const int w = std::max(source->Width() / divisor, 1);
    const int h = std::max(source->Height() / divisor, 1);
    Ref<RenderTexture> buffer = RenderTexture::Temporary(w, h);
    buffer->filter = TextureFilter::Bilinear;
    graphics.Blit(source, buffer);
    // Each round blurs with pass 0 into a second buffer and with pass 1 back into a fresh one, as
    // a pass cannot read the texture it writes. _BlurSize grows per round: a spread of 0.5 gives
    // 1, 1.5 and 2. With no iterations the result is just the reduced copy.
    for (int i = 0; i < iterations; ++i) {
        material_->SetFloat("_BlurSize", blurSpread * static_cast<float>(i) + 1);
        Ref<RenderTexture> second = RenderTexture::Temporary(w, h);
        graphics.Blit(buffer, second, material_, 0);
        buffer = RenderTexture::Temporary(w, h);
        graphics.Blit(second, buffer, material_, 1);
    }
    material_->SetTexture("_ScopeTexture", scopeTexture);
    material_->SetTexture("_OriginTexture", source);
    material_->SetFloat("_Depth", cameraDepth);
    material_->SetFloat("_BlurIntensity", blurIntensity);
    material_->SetFloat("_MaskIntensity", maskIntensity);
    // Pass 2 draws the blurred buffer to the destination, with the full-size source at hand as
    // _OriginTexture.
    graphics.Blit(buffer, destination, material_, 2);
}

// Puts the change back to its start. Both scenes must be set before the ramp peaks, as OnStep uses
// them without a check.
void GlitchImageEffect::Init(Handle<SceneObject> sc1, Handle<SceneObject> sc2) {
    scene1 = std::move(sc1);
    scene2 = std::move(sc2);
    process = 0;
    fre = inf = nos = 0;
    ChangeEnd = false;
}

void GlitchImageEffect::Reverse() {
    // Swapping this way works because Init takes its handles by value: both are copied before
    // either member is overwritten.
    Init(scene2, scene1);
}

void GlitchImageEffect::OnStep() {
    if (ChangeEnd) {
        return;
    }
    // A ramp of no length, or less, ends at once instead of dividing by nought or running away.
    const float rate = Time::Delta() / std::max(processTime, 1e-6f);
    if (process == 0) {
        fre = std::min(fre + frequency * rate, frequency);
        inf = std::min(inf + interference * rate, interference);
        nos = std::min(nos + noise * rate, noise);
        // The frequency ramp alone decides when a phase ends. The scenes are switched at its peak,
        // where the picture is most disturbed; with a frequency of 0 that happens on the first
        // step.
        if (fre >= frequency) {
            process = 1;
            scene1->SetActive(false);
            scene2->SetActive(true);
        }
    } else if (process == 1) {
        fre = std::max(fre - frequency * rate, 0.0f);
        inf = std::max(inf - interference * rate, 0.0f);
        nos = std::max(nos - noise * rate, 0.0f);
        if (fre <= 0) {
            process = 2;
            ChangeEnd = true;
        }
    }
}

void GlitchImageEffect::OnRenderImage(const Ref<RenderTexture>& source,
                                      const Ref<RenderTexture>& destination) {
    if (!mtrl || !mtrl->shader || !mtrl->shader->IsSupported()) {
        LogWarning("{}: the glitch has no material that this device can draw", Owner().Name());
        // Switching itself off keeps the warning from being logged on every frame.
        SetEnabled(false);
        // The camera's picture still has to reach its target.
        Service<Graphics>().Blit(source, destination);
        return;
    }
    mtrl->SetFloat("_Blend", blend);
    mtrl->SetFloat("_Frequency", fre);
    mtrl->SetFloat("_Interference", inf);
    mtrl->SetFloat("_Noise", nos);
    mtrl->SetFloat("_ScanLine", scanLine);
    mtrl->SetFloat("_Colored", colored);
    Service<Graphics>().Blit(source, destination, mtrl);
}

void EnableDepthMapAndBlit::OnStart() {
    Owner().GetComponent<Camera>()->makesDepthTexture = true;
}

void EnableDepthMapAndBlit::OnRenderImage(const Ref<RenderTexture>& source,
                                          const Ref<RenderTexture>& destination) {
    Service<Graphics>().Blit(source, destination, mat);
}

void LightDir::OnStep() {
    const Vector3 forward = Owner().Forward();
    // The reversed forward vector points back towards the light: one shining straight down, (0,
    // -1, 0), is published as (0, 1, 0). It is a global, so the last component to write it in a
    // frame wins.
    Service<Graphics>().globals.SetVector("_LightDir", {-forward.x, -forward.y, -forward.z, 0});
}

void ChangerRenderTextureOffect::OnStart() {
    Owner().GetComponent<Renderer>()->GetMaterial();
}

}  // namespace tactics

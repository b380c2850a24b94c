/*
 * Registers the camera-side effect components with the registry, each under a string name with its
 * members listed by name. Nothing here runs an effect: each entry passes member pointers, so later
 * reads and writes act on the component instances themselves. A derived component names its
 * component base as second type argument, and that base is described before it.
 */
#include "widgets/bindings.h"
#include "widgets/screen_effects/camera_effects.h"

namespace tactics {

void DescribeCameraEffects(Registry& registry) {
    // Reading EffectMaterial is not passive: it calls the getter, which makes the material on
    // first use.
    registry.Component<PostEffectBase>("PostEffectBase")
        .Field("shader", &PostEffectBase::shader)
        .Field("downSample", &PostEffectBase::downSample)
        .Property("EffectMaterial", &PostEffectBase::EffectMaterial)
        .Property("EffectCamera", &PostEffectBase::EffectCamera)
        .Property("MaskTexture", &PostEffectBase::MaskTexture);
    registry.Component<DistortEffectNoise, PostEffectBase>("DistortEffectNoise")
        .Field("DistortTimeFactor", &DistortEffectNoise::DistortTimeFactor)
        .Field("DistortStrength", &DistortEffectNoise::DistortStrength)
        .Field("NoiseTexture", &DistortEffectNoise::NoiseTexture);
    // Not to be confused with PostEffectBase above: the names differ by one letter, but the
    // classes are unrelated, and BlurCameraLengthShape derives from this one.
    registry.Component<PostEffectsBase>("PostEffectsBase")
        .StaticMethod("CheckShaderAndCreateMaterial",
                      &PostEffectsBase::CheckShaderAndCreateMaterial);
    using Blur = BlurCameraLengthShape;
    registry.Component<Blur, PostEffectsBase>("BlurCameraLengthShape")
        .Field("blurShapeShader", &Blur::blurShapeShader)
        .Field("NeedEmissionRays", &Blur::NeedEmissionRays)
        .Field("iterations", &Blur::iterations)
        .Field("blurSpread", &Blur::blurSpread)
        .Field("downSample", &Blur::downSample)
        .Field("cameraDepth", &Blur::cameraDepth)
        .Field("blurIntensity", &Blur::blurIntensity)
        .Field("maskIntensity", &Blur::maskIntensity)
        .Field("scopeTexture", &Blur::scopeTexture)
        .Property("BlurMaterial", &Blur::BlurMaterial)
        .Method("SetBool", &Blur::SetBool);
    using Glitch = GlitchImageEffect;
    // The tunable settings go in as Field, while what Init, Reverse and the ramps work on goes in
    // as Property.
    registry.Component<Glitch>("GlitchImageEffect")
        .Field("mtrl", &Glitch::mtrl)
        .Field("processTime", &Glitch::processTime)
        .Field("blend", &Glitch::blend)
        .Field("frequency", &Glitch::frequency)
        .Field("interference", &Glitch::interference)
        .Field("noise", &Glitch::noise)
        .Field("scanLine", &Glitch::scanLine)
        .Field("colored", &Glitch::colored)
        .Property("scene1", &Glitch::scene1)
        .Property("scene2", &Glitch::scene2)
        .Property("process", &Glitch::process)
        .Property("fre", &Glitch::fre)
        .Property("inf", &Glitch::inf)
        .Property("nos", &Glitch::nos)
        .Property("ChangeEnd", &Glitch::ChangeEnd)
        .Method("Init", &Glitch::Init)
        .Method("Reverse", &Glitch::Reverse);
    registry.Component<EnableDepthMapAndBlit>("EnableDepthMapAndBlit")
        .Field("mat", &EnableDepthMapAndBlit::mat);
    // These last two have no settings, so the name is all there is to register.
    registry.Component<LightDir>("LightDir");
    registry.Component<ChangerRenderTextureOffect>("ChangerRenderTextureOffect");
}

}  // namespace tactics

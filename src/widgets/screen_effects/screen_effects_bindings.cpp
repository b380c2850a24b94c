/*
 * Registers the UI effects and the static blurred screen with the registry, then has the camera
 * effects registered too, all through DescribeScreenEffects. Each entry ties a string name to a
 * pointer to a member, so the spelling in the string is what a lookup by name must match, odd
 * capitals included. Bases are described before the classes that derive from them: UIEffect comes
 * first, and UITexturedEffect before the two effects built on it. The enums come before the
 * component whose members use them.
 */
#include "platform/ui/graphics/image.h"
#include "widgets/bindings.h"
#include "widgets/screen_effects/ui_effects.h"

namespace tactics {
namespace {

void DescribeUiEffects(Registry& registry) {
    // The effects below are plain data members with no setter of their own. A changed value
    // reaches the material when ApplyDirty next runs, so code that sets one should follow it with
    // ApplyDirty or SetDirty(false); an animator does so through OnAnimated.
    registry.Component<UIEffect, MeshEffect>("UIEffect")
        .Field("SharedMaterial", &UIEffect::SharedMaterial)
        .Property("EffectMaterial", &UIEffect::EffectMaterial)
        .Property("GraphicImage", &UIEffect::GraphicImage)
        .Method("GetShaderName", &UIEffect::GetShaderName)
        .Method("ApplyDirty", &UIEffect::ApplyDirty)
        .Method("SetDirty", &UIEffect::SetDirty)
        .Method("SetDefaultMaterial", &UIEffect::SetDefaultMaterial);
    registry.Component<UIFX_Gray, UIEffect>("UIFX_Gray")
        .Field("_Alpha", &UIFX_Gray::_Alpha)
        .Field("_EffectAmount", &UIFX_Gray::_EffectAmount);
    registry.Component<UIFX_CircleFade, UIEffect>("UIFX_CircleFade")
        .Field("_Alpha", &UIFX_CircleFade::_Alpha)
        .Field("_Offset", &UIFX_CircleFade::_Offset)
        .Field("_InOut", &UIFX_CircleFade::_InOut);
    // The four clip values are amounts cut away: 0, the default, is written to the shader as 1,
    // which is 1 minus the field.
    registry.Component<UIFX_Clipping, UIEffect>("UIFX_Clipping")
        .Field("_Alpha", &UIFX_Clipping::_Alpha)
        .Field("_ClipLeft", &UIFX_Clipping::_ClipLeft)
        .Field("_ClipRight", &UIFX_Clipping::_ClipRight)
        .Field("_ClipUp", &UIFX_Clipping::_ClipUp)
        .Field("_ClipDown", &UIFX_Clipping::_ClipDown)
        .Field("_FLowImage", &UIFX_Clipping::_FLowImage);
    registry.Component<UIFX_Noise, UIEffect>("UIFX_Noise")
        .Field("_Alpha", &UIFX_Noise::_Alpha)
        .Field("Noise", &UIFX_Noise::Noise)
        .Field("AutoAnimation", &UIFX_Noise::AutoAnimation);
    registry.Component<UIFX_Twist, UIEffect>("UIFX_Twist")
        .Field("_Alpha", &UIFX_Twist::_Alpha)
        .Field("Distortion", &UIFX_Twist::Distortion)
        .Field("_PosX", &UIFX_Twist::_PosX)
        .Field("_PosY", &UIFX_Twist::_PosY);
    registry.Component<UIFX_LightFlowNoPic, UIEffect>("UIFX_LightFlowNoPic")
        .Field("_Alpha", &UIFX_LightFlowNoPic::_Alpha)
        .Field("FlashColor", &UIFX_LightFlowNoPic::FlashColor)
        .Field("Angle", &UIFX_LightFlowNoPic::Angle)
        .Field("Width", &UIFX_LightFlowNoPic::Width)
        .Field("Total", &UIFX_LightFlowNoPic::Total)
        .Field("Interval", &UIFX_LightFlowNoPic::Interval);
    // Still abstract, as it overrides neither GetShaderName nor ApplyDirty; it serves as the base
    // of the two effects below. ApplyTexture is protected, so it cannot be named here.
    registry.Class<UITexturedEffect, UIEffect>("UITexturedEffect")
        .Property("_LastTextureName", &UITexturedEffect::_LastTextureName);
    registry.Component<UIFX_LightFlow, UITexturedEffect>("UIFX_LightFlow")
        .Field("_FLowTex", &UIFX_LightFlow::_FLowTex)
        .Field("_Alpha", &UIFX_LightFlow::_Alpha)
        .Field("Light", &UIFX_LightFlow::Light)
        .Field("LightSize", &UIFX_LightFlow::LightSize)
        .Field("Intensity", &UIFX_LightFlow::Intensity)
        .Field("OnlyLight", &UIFX_LightFlow::OnlyLight)
        .Field("LightBump", &UIFX_LightFlow::LightBump);
    // _Value1 and _Value2 go to shader properties of the same names. UIFX_LightFlow also writes a
    // "_Value2", but from its LightSize, so the same property carries different settings in the
    // two effects.
    registry.Component<UIFX_Lightning, UITexturedEffect>("UIFX_Lightning")
        .Field("_LightningTex", &UIFX_Lightning::_LightningTex)
        .Field("_Alpha", &UIFX_Lightning::_Alpha)
        .Field("_Value1", &UIFX_Lightning::_Value1)
        .Field("_Value2", &UIFX_Lightning::_Value2);
    using Distortion = UIFX_Distortion;
    // The exception to the rule that a new value needs ApplyDirty: this effect writes all its
    // settings again in each late step. With AutoPlayWaveX or AutoPlayWaveY on, the matching
    // _WaveTime field is advanced there too, so a value set from outside is only a starting point.
    registry.Component<Distortion, UIEffect>("UIFX_Distortion")
        .Field("_Alpha", &Distortion::_Alpha)
        .Field("_OffsetX", &Distortion::_OffsetX)
        .Field("_OffsetY", &Distortion::_OffsetY)
        .Field("_DistanceX", &Distortion::_DistanceX)
        .Field("_DistanceY", &Distortion::_DistanceY)
        .Field("_WaveTimeX", &Distortion::_WaveTimeX)
        .Field("_WaveTimeY", &Distortion::_WaveTimeY)
        .Field("AutoPlayWaveX", &Distortion::AutoPlayWaveX)
        .Field("AutoPlayWaveY", &Distortion::AutoPlayWaveY)
        .Field("AutoPlaySpeedX", &Distortion::AutoPlaySpeedX)
        .Field("AutoPlaySpeedY", &Distortion::AutoPlaySpeedY)
        .Field("AutoRandom", &Distortion::AutoRandom)
        .Field("AutoRandomRange", &Distortion::AutoRandomRange);
    // DownSampleNum, BlurSpreadSize and BlurIterations do not keep what is set here: a capture
    // sets all three to 2 on the next frame, and Play sets its own. The two capture lists are
    // static, so a still put into one is seen by every blur.
    registry.Component<UIFX_Blur, UIEffect>("UIFX_Blur")
        .Field("BlurShader", &UIFX_Blur::BlurShader)
        .Field("DownSampleNum", &UIFX_Blur::DownSampleNum)
        .Field("BlurSpreadSize", &UIFX_Blur::BlurSpreadSize)
        .Field("BlurIterations", &UIFX_Blur::BlurIterations)
        .Field("sourceTexture", &UIFX_Blur::sourceTexture)
        .Field("PlayTotalTime", &UIFX_Blur::PlayTotalTime)
        .StaticField("CaptureList", &UIFX_Blur::CaptureList)
        .StaticField("BattleCaptureList", &UIFX_Blur::BattleCaptureList)
        .Property("BlurMaterial", &UIFX_Blur::BlurMaterial)
        .Method("ReCapture", &UIFX_Blur::ReCapture)
        .Method("ReCaptureInCludeUI", &UIFX_Blur::ReCaptureInCludeUI)
        .Method("ReCaptureBattle", &UIFX_Blur::ReCaptureBattle)
        .Method("Play", &UIFX_Blur::Play);
}

void DescribeStaticBlur(Registry& registry) {
    registry.Enum<BlurMode>("BlurMode", {{"None", BlurMode::None},
                                         {"Fast", BlurMode::Fast},
                                         {"Medium", BlurMode::Medium},
                                         {"Detail", BlurMode::Detail}});
    // The numbers are divisors, not mere labels: GetDesamplingSize divides the camera's size by
    // them, so x4 turns 1920 into 480 before rounding. None is 0 and is tested before the
    // division; a new rate needs a value above 0.
    registry.Enum<DesamplingRate>("DesamplingRate", {{"None", DesamplingRate::None},
                                                     {"x1", DesamplingRate::x1},
                                                     {"x2", DesamplingRate::x2},
                                                     {"x4", DesamplingRate::x4},
                                                     {"x8", DesamplingRate::x8}});
    using Screen = StaticBluredScreen;
    // Most settings appear twice, as m_ field and as property, and both names lead to the same
    // member. Blur is the one that differs: its setter clamps to 0 to 4, so 6 is stored as 4,
    // while a write to m_Blur goes in as given. CapturedIterations tells what the last prepared
    // capture used, which is 1 without an effect material whatever m_Iterations says.
    registry.Component<Screen, RawImage>("StaticBluredScreen")
        .Field("m_Blur", &Screen::m_Blur)
        .Field("m_BlurMode", &Screen::m_BlurMode)
        .Field("m_DesamplingRate", &Screen::m_DesamplingRate)
        .Field("m_ReductionRate", &Screen::m_ReductionRate)
        .Field("m_FilterMode", &Screen::m_FilterMode)
        .Field("m_EffectMaterial", &Screen::m_EffectMaterial)
        .Field("m_Iterations", &Screen::m_Iterations)
        .Field("m_KeepCanvasSize", &Screen::m_KeepCanvasSize)
        .Property("Blur", &Screen::Blur, &Screen::SetBlur)
        .Property("BlurMode", &Screen::m_BlurMode)
        .Property("DesamplingRate", &Screen::m_DesamplingRate)
        .Property("ReductionRate", &Screen::m_ReductionRate)
        .Property("FilterMode", &Screen::m_FilterMode)
        .Property("Iterations", &Screen::m_Iterations)
        .Property("KeepCanvasSize", &Screen::m_KeepCanvasSize)
        .Property("effectMaterial", &Screen::effectMaterial)
        .Property("capturedTexture", &Screen::capturedTexture)
        .Property("capturedIterations", &Screen::CapturedIterations)
        .Method("Capture", &Screen::Capture)
        .Method("Release", &Screen::Release)
        .StaticMethod("GetDesamplingSize", &Screen::GetDesamplingSize);
}

}  // namespace

// The entry point for the whole group; the two functions above are local to this file and are
// reached only from here.
void DescribeScreenEffects(Registry& registry) {
    DescribeUiEffects(registry);
    DescribeStaticBlur(registry);
    DescribeCameraEffects(registry);
}

}  // namespace tactics

#pragma once

#include <functional>
#include <string>

#include "platform/core/list.h"
#include "platform/render/command_buffer.h"
#include "platform/render/material.h"
#include "platform/scene/routine.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/image.h"

namespace tactics {

class Camera;

/// Gives its graphic a material of its own, made from the shader that the effect names, and
/// writes the effect's settings into it. The second texture coordinates of the graphic's
/// vertices tell the shader the corners of each quad.
class UIEffect : public MeshEffect {
public:
    /// Used in place of a material of the effect's own; never released by the effect.
    Ref<Material> SharedMaterial;

    void OnEnable() override;
    void OnDisable() override;
    /// Writes what the animator set.
    void OnAnimated() override { SetDirty(false); }
    void ModifyMesh(Geometry& mesh) override;

    virtual std::string GetShaderName() const = 0;
    /// Writes the settings into the graphic's material.
    virtual void ApplyDirty() = 0;

    /// Assigns the material again when asked, writes the settings and rebuilds the mesh.
    void SetDirty(bool isMaterialChanged);
    /// Gives the graphic its default material back.
    void SetDefaultMaterial();
    /// The graphic's image, looked up once; none when the graphic is no image.
    Handle<Image> GraphicImage();
    /// The material that the effect put on its graphic; none while disabled.
    const Ref<Material>& EffectMaterial() const { return material_; }

protected:
    /// The graphic's material when the effect put one there, else none: the built-in material is
    /// shared by everybody and is never written.
    Material* Target() const;

private:
    Ref<Material> material_;
    Handle<Image> image_;
    bool imageLooked_ = false;
};

class UIFX_Gray : public UIEffect {
public:
    float _Alpha = 1;
    float _EffectAmount = 1;

    std::string GetShaderName() const override { return "UIEffect/Gray"; }
    void ApplyDirty() override;
};

class UIFX_CircleFade : public UIEffect {
public:
    float _Alpha = 1;
    float _Offset = 0.2f;
    int _InOut = 0;

    std::string GetShaderName() const override { return "UIEffect/CircleFade"; }
    void ApplyDirty() override;
};

class UIFX_Clipping : public UIEffect {
public:
    float _Alpha = 1;
    float _ClipLeft = 0;
    float _ClipRight = 0;
    float _ClipUp = 0;
    float _ClipDown = 0;
    /// Kept for the templates; the shader does not read it.
    Handle<Image> _FLowImage;

    std::string GetShaderName() const override { return "UIEffect/Clipping"; }
    void ApplyDirty() override;
};

class UIFX_Noise : public UIEffect {
public:
    float _Alpha = 1;
    float Noise = 0.5f;
    bool AutoAnimation = false;

    std::string GetShaderName() const override { return "UIEffect/Noise"; }
    void ApplyDirty() override;
};

class UIFX_Twist : public UIEffect {
public:
    float _Alpha = 1;
    float Distortion = 0;
    float _PosX = 0.5f;
    float _PosY = 0.5f;

    std::string GetShaderName() const override { return "UIEffect/Twist"; }
    void ApplyDirty() override;
};

class UIFX_LightFlowNoPic : public UIEffect {
public:
    float _Alpha = 1;
    Color FlashColor = kWhite;
    float Angle = 45;
    float Width = 0.2f;
    float Total = 2;
    float Interval = 1;

    std::string GetShaderName() const override { return "UIEffect/LightFlowNoPic"; }
    void ApplyDirty() override;
};

/// A UI effect whose shader reads a second texture, "_MainTex2", loaded from the content when the
/// template gives none.
class UITexturedEffect : public UIEffect {
protected:
    /// Puts the texture into "_MainTex2" when it is another than the one there.
    void ApplyTexture(Ref<Texture>& texture, const char* contentPath);

public:
    /// The name of the texture last put into "_MainTex2".
    std::string _LastTextureName;

private:
    // Where it was put, and which; only compared, never followed.
    const Material* writtenTo_ = nullptr;
    Ref<Texture> written_;
};

class UIFX_LightFlow : public UITexturedEffect {
public:
    Ref<Texture> _FLowTex;
    float _Alpha = 1;
    float Light = 1;
    float LightSize = 0.5f;
    float Intensity = 1;
    float OnlyLight = 0;
    float LightBump = 0.05f;

    std::string GetShaderName() const override { return "UIEffect/LightFlow"; }
    void ApplyDirty() override;
};

class UIFX_Lightning : public UITexturedEffect {
public:
    Ref<Texture> _LightningTex;
    float _Alpha = 1;
    float _Value1 = 64;
    float _Value2 = 1;

    std::string GetShaderName() const override { return "UIEffect/Lightning"; }
    void ApplyDirty() override;
};

/// Waves its graphic; the waves may run by themselves, late in each frame.
class UIFX_Distortion : public UIEffect {
public:
    float _Alpha = 1;
    float _OffsetX = 10;
    float _OffsetY = 10;
    float _DistanceX = 0.03f;
    float _DistanceY = 0.03f;
    float _WaveTimeX = 0.16f;
    float _WaveTimeY = 0.12f;
    bool AutoPlayWaveX = false;
    bool AutoPlayWaveY = false;
    float AutoPlaySpeedX = 5;
    float AutoPlaySpeedY = 5;
    /// Each step's length is scaled by a random 1 to AutoRandomRange, over 5.
    bool AutoRandom = false;
    float AutoRandomRange = 10;

    std::string GetShaderName() const override { return "UIEffect/Distortion"; }
    void ApplyDirty() override;
    void OnLateStep() override;
};

/// Shows a blurred still of the game's cameras in its image.
class UIFX_Blur : public UIEffect {
public:
    std::string BlurShader = "UIEffect/Blur";
    int DownSampleNum = 0;
    float BlurSpreadSize = 0;
    int BlurIterations = 0;
    /// The captured still.
    Ref<RenderTexture> sourceTexture;
    float PlayTotalTime = 0.24f;

    /// Stills that any blur may take in place of a capture of its own: 0 the main camera, 1 the
    /// main camera with the UI; and the battle's. Filled by whoever captures them.
    static List<Ref<RenderTexture>> CaptureList;
    static List<Ref<RenderTexture>> BattleCaptureList;

    std::string GetShaderName() const override { return "Sprites/Default"; }
    void ApplyDirty() override;
    void OnDestroy() override;

    void ReCapture();
    void ReCaptureInCludeUI();
    void ReCaptureBattle();
    /// Blurs the still at the play strength, then calls `OnFinish`.
    void Play(const std::function<void()>& OnFinish);
    /// Made on first use from BlurShader.
    const Ref<Material>& BlurMaterial();

private:
    void Capture(const List<Ref<RenderTexture>>& shared,
                 const std::vector<Handle<Camera>>& cameras);
    /// Drops what the blur made for its image, unless the image shows something else by now.
    void LetGoOfPicture();

    Ref<Material> blurMaterial_;
    Ref<Sprite> picture_;
};

enum class BlurMode { None = 0, Fast = 1, Medium = 2, Detail = 3 };
enum class DesamplingRate { None = 0, x1 = 1, x2 = 2, x4 = 4, x8 = 8 };

/// Copies the UI camera's finished picture once, blurred, for the background of a pop-up.
class StaticBluredScreen : public RawImage {
public:
    float m_Blur = 1;
    BlurMode m_BlurMode = BlurMode::Medium;
    DesamplingRate m_DesamplingRate = DesamplingRate::x1;
    DesamplingRate m_ReductionRate = DesamplingRate::x1;
    TextureFilter m_FilterMode = TextureFilter::Bilinear;
    Ref<Material> m_EffectMaterial;
    int m_Iterations = 1;
    bool m_KeepCanvasSize = true;

    void OnEnable() override;
    void OnDestroy() override;
    void OnPopulateMesh(Geometry& mesh) override;

    void Capture();
    void Release();
    /// The UI camera's size, each side then the power of two nearest to it over `rate`.
    static void GetDesamplingSize(DesamplingRate rate, int& w, int& h);

    float Blur() const { return m_Blur; }
    void SetBlur(float value) { m_Blur = Clamp(value, 0.0f, 4.0f); }
    virtual Ref<Material> effectMaterial() const { return m_EffectMaterial; }
    const Ref<RenderTexture>& capturedTexture() const { return captured_; }
    int CapturedIterations() const { return iterationsCaptured_; }

private:
    /// Shows the result once the camera has drawn it, unless a later capture or release came.
    /// It runs on the UI root, so that a screen hidden in the frame of its capture still takes
    /// the buffer off the camera.
    static Routine ShowWhenDrawn(Handle<StaticBluredScreen> screen, int round);
    void RemoveBuffer();

    Handle<Camera> camera_;
    Ref<RenderTexture> captured_;
    Ref<RenderTexture> toRelease_;
    Ref<CommandBuffer> buffer_;
    int iterationsCaptured_ = 1;
    int round_ = 0;
};

}  // namespace tactics

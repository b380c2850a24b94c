#include "battle_stage/camera/part_stroke.h"

#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

constexpr int kOutlinePass = 0;
constexpr int kBlurPass = 1;
constexpr int kCompositePass = 2;

constexpr std::string_view kShader = R"(@name Hidden/PartStroke
@default _lineColor 1 0 0 1
@default _colorThreshold 0.5 0.5 0.5 1
@default _offsets 0 1 0 1
@default _bloomColor 1 1 1 1
@default _bloomFactor 0.5
@pass
@blend Off
@depthTest Always
uniform vec4 _lineColor, _colorThreshold;
@fragment
void main() {
    vec4 seen = texture(_MainTex, vUv);
    bool passes = any(greaterThan(seen.rgb, _colorThreshold.rgb)) && seen.a > 0.0;
    fragColor = passes ? vec4(_lineColor.rgb, 1.0) : vec4(0.0);
}
@pass
@blend Off
@depthTest Always
uniform vec4 _offsets, _texelSize;
@fragment
void main() {
    vec2 step = _offsets.xy * _texelSize.xy;
    vec4 sum = texture(_MainTex, vUv) * 0.4;
    sum += texture(_MainTex, vUv + step) * 0.15;
    sum += texture(_MainTex, vUv - step) * 0.15;
    sum += texture(_MainTex, vUv + 2.0 * step) * 0.1;
    sum += texture(_MainTex, vUv - 2.0 * step) * 0.1;
    sum += texture(_MainTex, vUv + 3.0 * step) * 0.05;
    sum += texture(_MainTex, vUv - 3.0 * step) * 0.05;
    fragColor = sum;
}
@pass
@blend Off
@depthTest Always
uniform sampler2D _BlurTex;
uniform vec4 _bloomColor;
uniform float _bloomFactor;
@fragment
void main() {
    vec4 picture = texture(_MainTex, vUv);
    vec4 glow = texture(_BlurTex, vUv);
    fragColor = vec4(picture.rgb + glow.rgb * _bloomColor.rgb * _bloomFactor, picture.a);
}
)";

}  // namespace

std::string_view PartStroke::ShaderText() {
    return kShader;
}

void PartStroke::OnWake() {
    const Vector2 screen = Service<Screen>().Size();
    m_R = New<RenderTexture>(static_cast<int>(screen.x), static_cast<int>(screen.y));
    SceneObject& camera = Owner();
    if (camera.ChildCount() > 0) {
        if (const Handle<Camera> child = camera.Child(0)->GetComponent<Camera>()) {
            child->targetTexture = m_R;
        }
    }
}

void PartStroke::OnDestroy() {
    if (m_R) {
        m_R->Release();
    }
}

void PartStroke::OnRenderImage(const Ref<RenderTexture>& source,
                               const Ref<RenderTexture>& destination) {
    Graphics& graphics = Service<Graphics>();
    if (!_Material || !m_R) {
        graphics.Blit(source, destination);
        return;
    }
    Material& material = *_Material;
    const Ref<RenderTexture> t1 = RenderTexture::Temporary(m_R->Width(), m_R->Height());
    const Ref<RenderTexture> t2 = RenderTexture::Temporary(m_R->Width(), m_R->Height());
    graphics.Blit(m_R, t1);
    material.SetColor("_lineColor", colorStroke);
    material.SetColor("_colorThreshold", colorThreshold);
    graphics.Blit(t1, t2, _Material, kOutlinePass);
    const float s = static_cast<float>(samplerScale);
    material.SetVector("_texelSize", {1.0f / m_R->Width(), 1.0f / m_R->Height(), 0, 0});
    material.SetVector("_offsets", {0, s, 0, s});
    graphics.Blit(t2, t1, _Material, kBlurPass);
    material.SetVector("_offsets", {s, 0, s, 0});
    graphics.Blit(t1, t2, _Material, kBlurPass);
    material.SetTexture("_BlurTex", t2);
    material.SetColor("_bloomColor", bloomColor);
    material.SetFloat("_bloomFactor", bloomFactor);
    graphics.Blit(source, destination, _Material, kCompositePass);
    material.SetTexture("_BlurTex", nullptr);
}

void ChangeCameraSize::SetCameraMove(Vector3 unitPos) {
    SceneObject& object = *gameObject;
    const Vector3 away = Normalized(object.Position() - unitPos);
    TweenMove(object, object.Position() - 45.0f * away, 0.25f);
}

}  // namespace tactics

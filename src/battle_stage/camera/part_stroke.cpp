/*
 * Draws an outline over the fight camera's picture from a second picture made by its child camera.
 * OnWake creates that texture and hands it to the child, OnRenderImage uses it for each image, and
 * OnDestroy releases it. ChangeCameraSize is separate and moves an object towards a point.
 */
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

}  // namespace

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
    // Without a material or child picture the source is passed on unchanged, so the camera still
    // shows its image.
    if (!_Material || !m_R) {
        graphics.Blit(source, destination);
        return;
    }
    Material& material = *_Material;
    // The two textures take turns as source and target: outline into t2, vertical blur into t1,
    // horizontal blur back into t2, which the last pass reads.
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
    material.SetTexture("_StrokeTex", m_R);
    material.SetColor("_bloomColor", bloomColor);
    material.SetFloat("_bloomFactor", bloomFactor);
    graphics.Blit(source, destination, _Material, kCompositePass);
    // Cleared so that the material holds no reference to these textures between images.
    material.SetTexture("_BlurTex", nullptr);
    material.SetTexture("_StrokeTex", nullptr);
}

void ChangeCameraSize::SetCameraMove(Vector3 unitPos) {
    SceneObject& object = *gameObject;
    const Vector3 away = Normalized(object.Position() - unitPos);
    // `away` points from the unit to the object, so subtracting it leads closer: from 100 units
    // off, the object ends 55 off.
    TweenMove(object, object.Position() - 45.0f * away, 0.25f);
}

}  // namespace tactics

/*
 * Puts an effect's material on a UI graphic and keeps the effect's settings written into it.
 * Enabling runs SetDirty(true), which picks or makes the material, assigns it to the graphic and
 * then calls the effect's ApplyDirty; later changes go through SetDirty(false) or ApplyDirty
 * alone. Each ApplyDirty asks Target for the graphic's current material and does nothing when
 * there is none, so the assignment has to come first. Disabling takes the material off again and
 * forgets it, and the next enable starts afresh.
 */
#include "widgets/screen_effects/ui_effects.h"

#include "frame/content/resources.h"
#include "platform/core/random.h"
#include "platform/scene/time.h"

namespace tactics {

void UIEffect::OnEnable() {
    MeshEffect::OnEnable();
    SetDirty(true);
}

void UIEffect::OnDisable() {
    SetDefaultMaterial();
    MeshEffect::OnDisable();
}

// Vertices 0 to 3 get (0,0), (0,1), (1,1) and (1,0), walking round the quad. The xor flips the
// second coordinate for the second pair: vertex 2 has half 1 and an even index, so 0 ^ 1 gives 1.
void UIEffect::ModifyMesh(Geometry& mesh) {
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const size_t half = i / 2;
        mesh.vertices[i].uv2 =
            Vector2(static_cast<float>(half), static_cast<float>((i % 2) ^ half));
    }
}

// A SharedMaterial wins over one made earlier. The effect's own is made once and kept until
// SetDefaultMaterial drops it, so repeated calls do not pile up materials. With a shared material,
// the settings are written into the shared object and show on everything else that uses it.
void UIEffect::SetDirty(bool isMaterialChanged) {
    const Handle<Graphic> graphic = GetGraphic();
    if (isMaterialChanged) {
        if (SharedMaterial) {
            material_ = SharedMaterial;
        } else if (!material_) {
            // A missing shader is logged by the lookup; the graphic keeps its default look.
            if (Ref<Shader> shader = Shader::Find(GetShaderName())) {
                material_ = New<Material>(std::move(shader));
                material_->name = GetShaderName();
            }
        }
        if (graphic && material_ && graphic->material != material_) {
            graphic->material = material_;
        }
    }
    // After the assignment above, since ApplyDirty writes into whatever material the graphic
    // holds.
    ApplyDirty();
    if (graphic) {
        graphic->SetVerticesDirty();
    }
}

void UIEffect::SetDefaultMaterial() {
    const Handle<Graphic> graphic = GetGraphic();
    // Only our own: another effect enabled on the graphic since then keeps its look.
    if (graphic && material_ && graphic->material == material_) {
        graphic->material = nullptr;
    }
    // Our own material goes with the last reference; a shared one stays with its owner.
    material_ = nullptr;
    // The lookup is forgotten as well, so an image added or replaced while the effect was off is
    // found next time.
    image_ = nullptr;
    imageLooked_ = false;
    if (graphic) {
        graphic->SetVerticesDirty();
    }
}

Handle<Image> UIEffect::GraphicImage() {
    // The flag, not the handle, marks the lookup as done, so a graphic without an image is not
    // searched again at each call.
    if (!imageLooked_) {
        image_ = Owner().GetComponent<Image>();
        imageLooked_ = true;
    }
    return image_;
}

Material* UIEffect::Target() const {
    const Handle<Graphic> graphic = GetGraphic();
    return graphic && graphic->material ? graphic->material.Get() : nullptr;
}

void UIFX_Gray::ApplyDirty() {
    if (Material* material = Target()) {
        // The field is opacity and the shader gets the reverse: _Alpha 1 writes 0, and 0.25 writes
        // 0.75. The other effects here do the same.
        material->SetFloat("_Alpha", 1 - _Alpha);
        material->SetFloat("_EffectAmount", _EffectAmount);
    }
}

void UIFX_CircleFade::ApplyDirty() {
    if (Material* material = Target()) {
        material->SetFloat("_Alpha", 1 - _Alpha);
        material->SetFloat("_Offset", _Offset);
        material->SetFloat("_InOut", static_cast<float>(_InOut));
    }
}

void UIFX_Clipping::ApplyDirty() {
    if (Material* material = Target()) {
        material->SetFloat("_Alpha", 1 - _Alpha);
        material->SetFloat("_ClipLeft", 1 - _ClipLeft);
        material->SetFloat("_ClipRight", 1 - _ClipRight);
        material->SetFloat("_ClipUp", 1 - _ClipUp);
        material->SetFloat("_ClipDown", 1 - _ClipDown);
    }
}

void UIFX_Noise::ApplyDirty() {
    if (Material* material = Target()) {
        material->SetFloat("_Alpha", 1 - _Alpha);
        material->SetFloat("_Distortion", Noise);
        material->SetFloat("AutoAnimation", AutoAnimation ? 1.0f : 0.0f);
    }
}

void UIFX_Twist::ApplyDirty() {
    Material* material = Target();
    if (!material) {
        return;
    }
    if (const Handle<Image> image = GraphicImage()) {
        // Gives the shader the sprite's own corner coordinates, lowest then highest, within its
        // texture. Without a sprite the rectangle written last stays in force.
        if (const Ref<Sprite>& sprite = image->ShownSprite()) {
            const Rect uv = sprite->Uv();
            material->SetVector("_UvRect", {uv.x, uv.y, uv.Max().x, uv.Max().y});
        }
    }
    material->SetFloat("_Alpha", 1 - _Alpha);
    material->SetFloat("_Distortion", Distortion);
    material->SetFloat("_PosX", _PosX);
    material->SetFloat("_PosY", _PosY);
}

void UIFX_LightFlowNoPic::ApplyDirty() {
    if (Material* material = Target()) {
        material->SetFloat("_Alpha", 1 - _Alpha);
        material->SetColor("_FlashColor", FlashColor);
        material->SetFloat("_Angle", Angle);
        material->SetFloat("_Width", Width);
        material->SetFloat("_LoopTime", Total);
        material->SetFloat("_Interval", Interval);
    }
}

// Loads the texture only while the effect has none. If the delivery comes after this call returns,
// nothing is written now and a later ApplyDirty puts the texture in. Repeat wrapping is set only
// on a loaded texture; one given by the template keeps its own.
void UITexturedEffect::ApplyTexture(Ref<Texture>& texture, const char* contentPath) {
    if (!texture) {
        CMgrRes::Instance().LoadTexture(contentPath, [&texture](Ref<Texture> delivered) {
            texture = std::move(delivered);
            if (texture) {
                texture->wrap = TextureWrap::Repeat;
            }
        });
    }
    Material* material = Target();
    // Also for a new material, or a texture that has no name.
    if (material && texture &&
        (texture->name != _LastTextureName || material != writtenTo_ || texture != written_)) {
        material->SetTexture("_MainTex2", texture);
        _LastTextureName = texture->name;
        writtenTo_ = material;
        written_ = texture;
    }
}

void UIFX_LightFlow::ApplyDirty() {
    ApplyTexture(_FLowTex, "ABOriginal/UI/Altas/UIEffect/Tex/LightFlow.png");
    if (Material* material = Target()) {
        material->SetFloat("_Alpha", 1 - _Alpha);
        // The shader's property names are generic, so the pairing is fixed only by these lines:
        // Light goes to _Distortion, and LightSize, Intensity, OnlyLight and LightBump to _Value2
        // up to _Value5.
        material->SetFloat("_Distortion", Light);
        material->SetFloat("_Value2", LightSize);
        material->SetFloat("_Value3", Intensity);
        material->SetFloat("_Value4", OnlyLight);
        material->SetFloat("_Value5", LightBump);
    }
}

void UIFX_Lightning::ApplyDirty() {
    ApplyTexture(_LightningTex, "ABOriginal/UI/Altas/UIEffect/Tex/Lightning.png");
    if (Material* material = Target()) {
        material->SetFloat("_Alpha", 1 - _Alpha);
        material->SetFloat("_Value1", _Value1);
        material->SetFloat("_Value2", _Value2);
    }
}

void UIFX_Distortion::ApplyDirty() {
    if (Material* material = Target()) {
        material->SetFloat("_Alpha", 1 - _Alpha);
        material->SetFloat("_OffsetX", _OffsetX);
        material->SetFloat("_OffsetY", _OffsetY);
        material->SetFloat("_DistanceX", _DistanceX);
        material->SetFloat("_DistanceY", _DistanceY);
        material->SetFloat("_WaveTimeX", _WaveTimeX);
        material->SetFloat("_WaveTimeY", _WaveTimeY);
    }
}

// Writes first and advances after, so the new wave times reach the shader in the next late step.
void UIFX_Distortion::OnLateStep() {
    ApplyDirty();
    float step = Time::Delta();
    if (AutoRandom) {
        // With the default range of 10 the factor lies between 0.2 and 2. It is drawn once per
        // step, so both waves speed up and slow down together.
        step *= LooksRandom().Range(1.0f, AutoRandomRange) / 5;
    }
    constexpr float kTurn = 6.28f;
    if (AutoPlayWaveX) {
        _WaveTimeX += step * AutoPlaySpeedX;
        // Past the limit the wave starts again at exactly 0 and the overshoot is dropped: 6.30
        // becomes 0, not 0.02.
        if (_WaveTimeX > kTurn) {
            _WaveTimeX = 0;
        }
    }
    if (AutoPlayWaveY) {
        _WaveTimeY += step * AutoPlaySpeedY;
        if (_WaveTimeY > kTurn) {
            _WaveTimeY = 0;
        }
    }
}

}  // namespace tactics

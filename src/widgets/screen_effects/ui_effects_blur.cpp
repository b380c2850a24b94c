/*
 * Makes blurred stills in two ways. UIFX_Blur takes a shared still or renders cameras into one,
 * blurs it in ApplyDirty and shows the result as a sprite on its image. StaticBluredScreen hangs a
 * command buffer on the UI camera, lets it copy and blur the picture as that camera draws, and
 * shows the result at the end of the frame. There, a round number ties each waiting routine to its
 * capture, so that only the latest one acts.
 */
#include "battle_stage/camera/camera_utilities.h"
#include "frame/timers/timer_manager.h"
#include "frame/tools/tools.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "widgets/screen_effects/ui_effects.h"

namespace tactics {

List<Ref<RenderTexture>> UIFX_Blur::CaptureList;
List<Ref<RenderTexture>> UIFX_Blur::BattleCaptureList;

const Ref<Material>& UIFX_Blur::BlurMaterial() {
    if (!blurMaterial_) {
        if (Ref<Shader> shader = Shader::Find(BlurShader)) {
            blurMaterial_ = New<Material>(std::move(shader));
            blurMaterial_->name = BlurShader;
        }
    }
    return blurMaterial_;
}

// Blurs from sourceTexture anew each time and never draws into it, so repeated calls do not add
// up. The image turns transparent first and white only at the end, so without a still or a blur
// material it stays invisible.
void UIFX_Blur::ApplyDirty() {
    Image& image = *GraphicImage();
    image.color = Color(0, 0, 0, 0);
    const Ref<Material>& blur = BlurMaterial();
    if (!sourceTexture || !blur) {
        return;
    }
    Graphics& graphics = Service<Graphics>();
    // A level below nought is no level, and a still is never smaller than a pixel: a shift by a
    // negative count has no meaning and a texture of no size cannot be made.
    const int shift = std::max(DownSampleNum, 0);
    // With DownSampleNum 2 a still of 1920 by 1080 is worked on at 480 by 270, and the scale of
    // 0.25 turns a BlurSpreadSize of 2 into 0.5.
    const float scale = 1.0f / static_cast<float>(1 << shift);
    blur->SetFloat("_DownSampleValue", BlurSpreadSize * scale);
    sourceTexture->filter = TextureFilter::Bilinear;
    const int w = std::max(sourceTexture->Width() >> shift, 1);
    const int h = std::max(sourceTexture->Height() >> shift, 1);

    Ref<RenderTexture> current = RenderTexture::Temporary(w, h);
    graphics.Blit(sourceTexture, current, blur, 0);
    for (int i = 0; i < BlurIterations; ++i) {
        // The spread grows by 1 each round: from 0.5, two rounds use 0.5 and 1.5. Pass 1 draws
        // into a second texture and pass 2 draws back, since a texture is not read and written in
        // the same draw.
        blur->SetFloat("_DownSampleValue", BlurSpreadSize * scale + static_cast<float>(i));
        Ref<RenderTexture> across = RenderTexture::Temporary(w, h);
        graphics.Blit(current, across, blur, 1);
        current = RenderTexture::Temporary(w, h);
        graphics.Blit(across, current, blur, 2);
    }
    const Ref<Texture> still = current->ReadPixels(TextureFormat::Rgb);
    LetGoOfPicture();
    picture_ = New<Sprite>(still, Rect{0, 0, static_cast<float>(w), static_cast<float>(h)});
    image.sprite = picture_;
    image.color = kWhite;
}

// Compares before clearing, so a sprite that other code has put on the image since then is left
// alone.
void UIFX_Blur::LetGoOfPicture() {
    if (const Handle<Image> image = GraphicImage();
        image && picture_ && image->sprite == picture_) {
        image->sprite = nullptr;
    }
    picture_ = nullptr;
}

void UIFX_Blur::OnDestroy() {
    LetGoOfPicture();
    sourceTexture = nullptr;
    blurMaterial_ = nullptr;
}

// Only the first entry of the shared list counts; when it is missing or empty, the cameras that
// exist are rendered in the order given. If that yields nothing, the earlier still stays and is
// blurred again.
void UIFX_Blur::Capture(const List<Ref<RenderTexture>>& shared,
                        const std::vector<Handle<Camera>>& cameras) {
    if (shared.Count() > 0 && shared[0]) {
        sourceTexture = shared[0];
    } else {
        List<Handle<Camera>> list;
        for (const Handle<Camera>& camera : cameras) {
            if (camera) {
                list.Add(camera);
            }
        }
        // Only the latest still is kept; the one before goes with its last reference.
        if (Ref<RenderTexture> still = CameraHelp::RenderCameras(Array<Handle<Camera>>(list))) {
            sourceTexture = std::move(still);
        }
    }
    // The blur waits for the next frame, and the handle is tested then because the effect may be
    // destroyed in between. The three settings are overwritten here, whatever the template gave.
    CMgrTimer::Instance().AddNextFrame([self = Handle<UIFX_Blur>(this)] {
        if (self) {
            self->DownSampleNum = 2;
            self->BlurSpreadSize = 2;
            self->BlurIterations = 2;
            self->SetDirty(false);
        }
    });
}

void UIFX_Blur::ReCapture() {
    Capture(CaptureList, {Tools::GetMainCamera()});
}

// The still with the UI is entry 1, but Capture looks at entry 0, so it is wrapped in a list of
// its own. An empty entry falls through to rendering the main camera and then the UI camera.
void UIFX_Blur::ReCaptureInCludeUI() {
    Capture(CaptureList.Count() > 1 ? List<Ref<RenderTexture>>{CaptureList[1]}
                                    : List<Ref<RenderTexture>>{},
            {Tools::GetMainCamera(), CMgrUI::Instance()._Cam});
}

void UIFX_Blur::ReCaptureBattle() {
    // A shared battle still needs no cameras, so it is tried before the lookups, which would
    // otherwise end in the warning below. When a camera is missing, the still and the picture on
    // show remain as they were.
    if (BattleCaptureList.Count() > 0 && BattleCaptureList[0]) {
        Capture(BattleCaptureList, {});
        return;
    }
    const std::vector<Handle<SceneObject>> hud = FindObjectsWithTag("HudCamera");
    const Handle<SceneObject> wide = FindObject("2280_1080");
    if (hud.empty() || !hud.front()->GetComponent<Camera>() || !wide ||
        !wide->GetComponent<Camera>()) {
        LogWarning("a battle blur needs a camera tagged HudCamera and one named 2280_1080");
        return;
    }
    Capture(BattleCaptureList, {hud.front()->GetComponent<Camera>(), wide->GetComponent<Camera>(),
                                CMgrUI::Instance()._Cam});
}

// The default time of 0.24 gives 4 / 0.24 = 16.7, cut to 16 rounds, and with a spread of 0 they
// use 0 to 15. All rounds run inside this call, and OnFinish is called before it returns.
void UIFX_Blur::Play(const std::function<void()>& OnFinish) {
    DownSampleNum = 0;
    BlurSpreadSize = 0;
    BlurIterations = PlayTotalTime > 0 ? static_cast<int>(4 / PlayTotalTime) : 0;
    SetDirty(false);
    if (OnFinish) {
        OnFinish();
    }
}

namespace {

// A tie goes up: 3 is as near to 2 as to 4 and gives 4. For 480 the neighbours are 256 and 512, at
// distances 224 and 32, so it gives 512.
int NearestPowerOfTwo(int value) {
    if (value <= 1) {
        return 1;
    }
    int lower = 1;
    while (lower * 2 <= value) {
        lower *= 2;
    }
    return value - lower < lower * 2 - value ? lower : lower * 2;
}

}  // namespace

// None keeps the camera's exact size, while x1 still rounds: 1920 by 1080 becomes 2048 by 1024.
// Without a UI camera both sides are 0, so callers raise them to at least 1 before making a
// texture.
void StaticBluredScreen::GetDesamplingSize(DesamplingRate rate, int& w, int& h) {
    w = h = 0;
    const Handle<Camera> camera = CMgrUI::Instance()._Cam;
    if (!camera) {
        return;
    }
    w = camera->PixelWidth();
    h = camera->PixelHeight();
    if (rate != DesamplingRate::None) {
        w = NearestPowerOfTwo(w / static_cast<int>(rate));
        h = NearestPowerOfTwo(h / static_cast<int>(rate));
    }
}

void StaticBluredScreen::OnEnable() {
    RawImage::OnEnable();
    Capture();
}

void StaticBluredScreen::OnDestroy() {
    Release();
}

void StaticBluredScreen::OnPopulateMesh(Geometry& mesh) {
    constexpr float kLeastAlpha = 1.0f / 255;
    // Until a capture is ready there is no texture, and drawing without one would show a plain
    // coloured rectangle.
    if (!texture || color.a < kLeastAlpha) {
        return;
    }
    RawImage::OnPopulateMesh(mesh);
}

void StaticBluredScreen::Capture() {
    camera_ = CMgrUI::Instance()._Cam;
    if (!camera_) {
        LogWarning("a static blur needs the UI camera");
        return;
    }
    int w = 0, h = 0;
    GetDesamplingSize(m_DesamplingRate, w, h);
    w = std::max(w, 1);
    h = std::max(h, 1);
    // A texture of the right size is used again. One of another size is set aside and let go in
    // RemoveBuffer, once the frame is over.
    if (captured_ && (captured_->Width() != w || captured_->Height() != h)) {
        toRelease_ = std::move(captured_);
    }
    if (!captured_) {
        captured_ = New<RenderTexture>(w, h);
        captured_->filter = m_FilterMode;
    }
    // While an earlier buffer is still pending, no second one is added, and that buffer keeps the
    // settings it was made with.
    if (!buffer_) {
        const Ref<Material> effect = effectMaterial();
        const std::string name = effect ? effect->name : "noeffect";
        captured_->name = name;
        const int iterations = m_Iterations;
        const float blur = m_Blur;
        const DesamplingRate reduction = m_ReductionRate;
        const TextureFilter filter = m_FilterMode;
        const Ref<RenderTexture> result = captured_;
        // Captures copies of the settings and a reference to the result, not the screen itself, so
        // it can still run if the screen has gone by then.
        buffer_ = New<CommandBuffer>(name, [=](const Ref<RenderTexture>& picture) {
            Graphics& graphics = Service<Graphics>();
            Ref<RenderTexture> copy = RenderTexture::Temporary(picture->Width(), picture->Height());
            copy->filter = filter;
            graphics.Blit(picture, copy);
            graphics.globals.SetVector("_EffectFactor", {0, 0, blur, 1});
            if (!effect) {
                graphics.Blit(copy, result);
                return;
            }
            int w2 = 0, h2 = 0;
            GetDesamplingSize(reduction, w2, h2);
            w2 = std::max(w2, 1);
            h2 = std::max(h2, 1);
            Ref<RenderTexture> first = RenderTexture::Temporary(w2, h2);
            graphics.Blit(copy, first, effect);
            copy = nullptr;
            graphics.globals.SetVector("_EffectFactor", {0, 0, blur, 0});
            Ref<RenderTexture> second;
            if (iterations >= 2) {
                second = RenderTexture::Temporary(w2, h2);
                for (int i = 1; i < iterations; ++i) {
                    // The two textures swap roles each round. With 3 iterations the draws go copy
                    // to first, first to second, second to first, so an odd count ends in first
                    // and an even one in second. With 1 or fewer, second is never made and first
                    // is the result.
                    if (i % 2 == 1) {
                        graphics.Blit(first, second, effect);
                    } else {
                        graphics.Blit(second, first, effect);
                    }
                }
            }
            graphics.Blit(iterations % 2 == 0 && second ? second : first, result);
        });
        iterationsCaptured_ = effect ? m_Iterations : 1;
        camera_->AddCommandBuffer(buffer_);
    }
    const Handle<SceneObject> root = CMgrUI::Instance()._CavRoot;
    const Handle<CanvasScaler> scaler = root ? root->GetComponent<CanvasScaler>() : nullptr;
    Component& host = scaler ? static_cast<Component&>(*scaler) : *this;
    // Raising the round makes routines from earlier captures do nothing: after two captures in one
    // frame, only the second routine shows the picture.
    host.StartRoutine(ShowWhenDrawn(this, ++round_));
    if (m_KeepCanvasSize) {
        const Handle<RectTransform> area = root ? root->GetComponent<RectTransform>() : nullptr;
        const Handle<RectTransform> own = Owner().GetComponent<RectTransform>();
        if (area && own) {
            own->SetSizeDelta(area->GetRect().Size());
        }
    }
}

Routine StaticBluredScreen::ShowWhenDrawn(Handle<StaticBluredScreen> screen, int round) {
    // The camera has drawn by the end of the frame, so the result is filled. Taking the buffer off
    // here is what keeps this a single still rather than a copy made every frame.
    co_await EndOfFrame();
    if (screen && screen->round_ == round) {
        screen->RemoveBuffer();
        screen->texture = screen->captured_;
        screen->SetVerticesDirty();
    }
}

void StaticBluredScreen::RemoveBuffer() {
    if (buffer_) {
        if (camera_) {
            camera_->RemoveCommandBuffer(buffer_);
        }
        buffer_ = nullptr;
    }
    toRelease_ = nullptr;
}

void StaticBluredScreen::Release() {
    // Turns away a routine that is still waiting, which would otherwise act on a screen already
    // released. The rebuild asked for at the end then finds no texture and adds nothing to the
    // mesh.
    ++round_;
    texture = nullptr;
    captured_ = nullptr;
    RemoveBuffer();
    SetVerticesDirty();
}

}  // namespace tactics

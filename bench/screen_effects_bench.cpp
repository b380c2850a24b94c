/*
 * Looks for render textures, materials and memory that outlive the effects and video panels which
 * made them. A few openings bring everything to a steady state, the pool of temporary textures is
 * left to empty, and the counts are noted. After a hundred more openings and a second settling the
 * counts are compared. In between, another counter tells whether the temporary textures were
 * reused or made anew.
 */
#include <filesystem>

#include "budget.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/file.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "support/movies.h"
#include "support/project_paths.h"
#include "support/sandbox.h"
#include "widgets/screen_effects/camera_effects.h"
#include "widgets/screen_effects/ui_effects.h"
#include "widgets/video/video_panels.h"

namespace tactics {
namespace {

/// Every UI effect, both screen blurs, the camera effects and the video panels, opened, drawn
/// for a few frames and closed.
class Panels {
public:
    // Sets up once what all openings share: shaders, movies, subtitles and the cameras. None of it
    // is made again later, so it cannot show up as growth.
    explicit Panels(Sandbox& sandbox) : sandbox_(sandbox) {
        const std::string folder = SourcePath("sample/app/Shaders");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                // The path below the folder is kept, with forward slashes on any platform: a file
                // Effects/X becomes Shaders/Effects/X in the package.
                sandbox.AddToPackage(
                    "Shaders/" + std::filesystem::relative(entry.path(), folder).generic_string(),
                    ReadFile(entry.path().string()));
            }
        }
        const Bytes movie = MovieFile({10, 10, false, 32, 32});
        sandbox.AddToPackage("Video/a.mp4", movie);
        sandbox.AddToPackage("Video/a.srt", "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
        sandbox.AddToPackage("Resources/Clips/a.mp4", movie);
        camera_ = SceneObject::Create("Main")->AddComponent<Camera>();
        camera_->Owner().SetTag("MainCamera");
        CMgrUI& ui = CMgrUI::Instance();
        // A UI camera that is already set is kept; another is made only where there is none.
        if (!ui._Cam) {
            ui._Cam = SceneObject::Create("UI_Camera")->AddComponent<Camera>();
        }
    }

    void OpenAndClose() {
        const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        AddEffect<UIFX_Gray>(canvas);
        AddEffect<UIFX_CircleFade>(canvas);
        AddEffect<UIFX_Clipping>(canvas);
        AddEffect<UIFX_Noise>(canvas);
        AddEffect<UIFX_Twist>(canvas);
        AddEffect<UIFX_LightFlowNoPic>(canvas);
        AddEffect<UIFX_LightFlow>(canvas);
        AddEffect<UIFX_Lightning>(canvas);
        AddEffect<UIFX_Distortion>(canvas)->AutoPlayWaveX = true;
        const Handle<UIFX_Blur> blur = AddEffect<UIFX_Blur>(canvas);
        blur->ReCaptureInCludeUI();
        SceneObject::Create("Still", *canvas)->AddComponent<StaticBluredScreen>();

        // These effects sit on the shared camera and not on the canvas, so the canvas's end does
        // not remove them and they are destroyed one by one below.
        SceneObject& lens = camera_->Owner();
        lens.AddComponent<BlurCameraLengthShape>()->blurShapeShader =
            Shader::Find("Effects/ScopeBlur");
        lens.AddComponent<DistortEffectNoise>()->shader = Shader::Find("Effects/DistortNoise");
        const Handle<GlitchImageEffect> glitch = lens.AddComponent<GlitchImageEffect>();
        glitch->mtrl = New<Material>(Shader::Find("Effects/Glitch"));
        glitch->Init(SceneObject::Create("Before"), SceneObject::Create("After"));

        // The player and the subtitle line are wired up by hand, and before PlayName, so that both
        // are in place when playback is asked for.
        const Handle<SceneObject> movie = SceneObject::Create("Movie", *canvas);
        const Handle<VideoContral> control = movie->AddComponent<VideoContral>();
        control->_mediaPlayer = movie->AddComponent<MediaPlayer>();
        const Handle<SceneObject> line = SceneObject::Create("Line", *movie);
        line->AddComponent<RectTransform>();
        line->AddComponent<Text>();
        control->_subtitlesUGUI = line->AddComponent<SubtitlesUGUI>();
        control->PlayName("a.mp4", "", nullptr, nullptr);
        const Handle<SceneObject> clip = SceneObject::Create("Clip", *canvas);
        clip->AddComponent<MoviePlayer>();
        clip->AddComponent<UIVideoRTMGR>()->InitVideoPlayer(
            "Clips/a", SceneObject::Create("Shown", *canvas)->AddComponent<RawImage>(), nullptr);

        // Some frames must pass between opening and closing, or the effects would go before they
        // had drawn and made their textures.
        sandbox_.RunFrames(3);
        // The canvas takes its children with it; the camera stays for the next opening. The frame
        // at the end lets the destruction finish before the same component types are added to the
        // camera again.
        canvas->Destroy();
        lens.GetComponent<BlurCameraLengthShape>()->Destroy();
        lens.GetComponent<DistortEffectNoise>()->Destroy();
        glitch->Destroy();
        sandbox_.RunFrames(1);
    }

    /// Lets the pool of temporary textures free what has lain idle.
    void Settle() { sandbox_.RunFrames(12); }

private:
    // The size and the image come before the effect, so the object already has an area and a
    // graphic when T is added.
    template <class T>
    Handle<T> AddEffect(const Handle<SceneObject>& canvas) {
        const Handle<SceneObject> object = SceneObject::Create("Effect", *canvas);
        object->AddComponent<RectTransform>()->SetSizeDelta({64, 64});
        object->AddComponent<Image>();
        return object->AddComponent<T>();
    }

    // Only a reference: the sandbox has to outlive the panels, which holds below because it is
    // declared first and so destroyed last.
    Sandbox& sandbox_;
    Handle<Camera> camera_;
};

BUDGETS(ScreenEffects) {
    Sandbox sandbox([](Options& options) { Sandbox::WithGl(options, 320, 180); });
    Panels panels(sandbox);
    for (int i = 0; i < 5; ++i) {
        panels.OpenAndClose();
    }
    panels.Settle();
    // Read after settling, as the second readings are, so that textures merely waiting in the pool
    // count on neither side.
    const int textures = RenderTexture::LiveCount();
    const int materials = Material::LiveCount();
    // Two figures, as only our own allocations are held to a limit; the whole heap also contains
    // the driver's.
    const double heap = OwnHeapMegabytes();
    const double wholeHeap = HeapMegabytes();
    // The first refills the pool of temporary textures, which settling emptied.
    panels.OpenAndClose();
    // Read after the first opening has refilled the pool, so the 99 that follow should find each
    // temporary texture there and leave the difference at 0.
    const int64_t made = RenderTexture::TemporaryMadeCount();
    for (int i = 1; i < 100; ++i) {
        panels.OpenAndClose();
    }
    const int64_t madeSince = RenderTexture::TemporaryMadeCount() - made;
    panels.Settle();
    AtMost("render textures left by 100 openings of every effect and video panel",
           RenderTexture::LiveCount() - textures, 0, "");
    AtMost("temporary render textures made after the first, not taken from the pool",
           static_cast<double>(madeSince), 0, "");
    AtMost("materials left by them", Material::LiveCount() - materials, 0, "");
    AtMost("memory left by them", OwnHeapMegabytes() - heap, 2, "MB");
    // Mesa's software rasteriser keeps freed texture memory a while, some 9 MB at times.
    Report("the same with the GL driver's own", HeapMegabytes() - wholeHeap, "MB");
}

}  // namespace
}  // namespace tactics

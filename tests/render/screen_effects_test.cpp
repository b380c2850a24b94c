/*
 * Draws small scenes through image and camera effects and reads back pixels, materials and
 * textures to see what the effects did. A test adds an effect component to an image on the overlay
 * canvas or to the stage's camera, sets its fields, and runs frames before it looks at the screen,
 * since drawing happens in them. Fields set by hand on an image effect are mostly passed on with
 * SetDirty(false). Where a part is lacking, the test looks at the log or the count of uncaught
 * errors instead.
 */
#include <filesystem>
#include <functional>
#include <vector>

#include "frame/ui/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/assets/package.h"
#include "platform/core/file.h"
#include "platform/core/random.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "render/stage.h"
#include "support/project_paths.h"
#include "widgets/mesh/mesh_helpers.h"
#include "widgets/screen_effects/camera_effects.h"
#include "widgets/screen_effects/ui_effects.h"

namespace tactics {
namespace {

/// The stage's camera and an overlay canvas, with the sample's effect shaders in the package.
class ScreenEffects : public Stage {
protected:
    ScreenEffects() {
        const std::string folder = SourcePath("sample/app/Shaders");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // The recursive walk yields folders as well, which cannot be read as files.
            if (entry.is_regular_file()) {
                // The path below the folder becomes the package path, so a file Sub/A is stored as
                // Shaders/Sub/A. generic_string keeps the slashes forward on any platform.
                const std::string relative =
                    std::filesystem::relative(entry.path(), folder).generic_string();
                AddToPackage("Shaders/" + relative, ReadFile(entry.path().string()));
            }
        }
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    /// An image at those pixels of the screen.
    Handle<Image> Picture(Rect area, const char* color) {
        const Handle<RectTransform> box =
            SceneObject::Create("Picture", *canvas)->AddComponent<RectTransform>();
        // With both anchors and the pivot at the lower left corner, the anchored position is the
        // area's minimum and the size delta is its full size. {0, 0, 64, 64} therefore has its
        // middle at pixel (32, 32).
        box->SetAnchors(Vector2(0), Vector2(0));
        box->SetPivot(Vector2(0));
        box->SetSizeDelta(area.Size());
        box->SetAnchoredPosition(area.Min());
        const Handle<Image> image = box->Owner().AddComponent<Image>();
        image->color = Color::FromHex(color);
        return image;
    }

    /// A render texture whose left half is white and right half black.
    static Ref<RenderTexture> HalfWhite(int side) {
        const Ref<Texture> plain = New<Texture>(side, side);
        for (int y = 0; y < side; ++y) {
            // For a side of 64 this writes columns 0 to 31, so the edge lies at x = 32. The tests
            // pick their sample points on either side of it.
            for (int x = 0; x < side / 2; ++x) {
                plain->SetPixel(x, y, kWhite);
            }
        }
        const Ref<RenderTexture> target = New<RenderTexture>(side, side);
        Service<Graphics>().Blit(plain, target);
        return target;
    }

    Handle<SceneObject> canvas;
};

TEST_F(ScreenEffects, GreyTurnsColourGreyAndLetsGoOfItsMaterial) {
    const Handle<Image> image = Picture({0, 0, 64, 64}, "#FF0000");
    RunFrames(1);
    EXPECT_THAT(Pixel(32, 32), LooksLike("#FF0000"));
    // Counted before the effect exists, so that the same count after switching it off shows that
    // the effect's own material was freed.
    const int materials = Material::LiveCount();

    const Handle<UIFX_Gray> grey = image->Owner().AddComponent<UIFX_Gray>();
    grey->_Alpha = 0.25f;
    grey->SetDirty(false);
    RunFrames(1);
    ASSERT_TRUE(grey->EffectMaterial());
    EXPECT_EQ(image->material, grey->EffectMaterial());
    // The material gets one minus the field: 1 - 0.25 = 0.75. For the pixel below, red's grey is
    // 0.299 * 255, about 76, and a quarter of that is 19, or hex 13.
    EXPECT_FLOAT_EQ(grey->EffectMaterial()->GetFloat("_Alpha"), 0.75f);
    // 0.299 of the red, a quarter seen over black.
    EXPECT_THAT(Pixel(32, 32), LooksLike("#131313"));

    grey->SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(image->material);
    EXPECT_EQ(Material::LiveCount(), materials);
    EXPECT_THAT(Pixel(32, 32), LooksLike("#FF0000"));
    // The image has no material of its own now and draws with the built-in one. Marking a
    // switched-off effect dirty must not write _Alpha there, or every other image using it would
    // carry the value.
    grey->SetDirty(false);
    EXPECT_FALSE(Material::BuiltIn(kUiShader)->HasProperty("_Alpha")) << "everybody's material";

    // Switching one effect off leaves the look of one switched on after it.
    grey->SetEnabled(true);
    // An image has one material slot, and the effect switched on last holds it. Switching off the
    // earlier one may clear the slot only if its own material is still in it.
    const Handle<UIFX_Noise> noise = image->Owner().AddComponent<UIFX_Noise>();
    ASSERT_EQ(image->material, noise->EffectMaterial());
    grey->SetEnabled(false);
    EXPECT_EQ(image->material, noise->EffectMaterial());
    noise->DestroyNow();

    // A shared material is used as it is, and stays with its owner.
    const Ref<Material> shared = New<Material>(Shader::Find("UIEffect/Gray"));
    // Set while the effect is off, so that switching it on picks this material up.
    grey->SharedMaterial = shared;
    grey->SetEnabled(true);
    EXPECT_EQ(image->material, shared);
    image->Owner().GetComponent<UIFX_Gray>()->DestroyNow();
    EXPECT_FALSE(image->material);
    // The field is still 0.25 from the start, so the effect wrote 1 - 0.25 into the shared
    // material, and the value stays there after the effect is destroyed.
    EXPECT_EQ(shared->GetFloat("_Alpha"), 0.75f);
}

TEST_F(ScreenEffects, WhatAnAnimatorKeysReachesTheMaterial) {
    // Over one second the first curve goes from 0 to 1 and the second from 0 to 4. No call to
    // SetDirty follows in this test: keyed values have to reach the material by themselves.
    AddToPackage("Resources/Dim.anim", R"({"loop": false, "curves": [
        {"component": "UIFX_Gray", "field": "_Alpha", "curve": {"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]}},
        {"component": "MaterialImage", "field": "Float1",
         "curve": {"keys": [[0, 0, 0, 0], [1, 4, 0, 0]]}}]})");
    AddToPackage("Resources/Dim.controller", R"({"layers": [{"name": "Base",
        "defaultState": "Dim", "states": [{"name": "Dim", "motion": "Dim.anim"}]}]})");
    const Handle<Image> image = Picture({0, 0, 64, 64}, "#FF0000");
    const Handle<UIFX_Gray> grey = image->Owner().AddComponent<UIFX_Gray>();
    const Handle<MaterialImage> feeder = image->Owner().AddComponent<MaterialImage>();
    // Float1 is sent under the property name given here. It lands in the material that the grey
    // effect put on the image, so both components feed the same one.
    feeder->FloatKey1 = "_Feed";
    image->Owner().AddComponent<Animator>([](Animator& animator) {
        animator.runtimeAnimatorController = LoadResource<AnimatorController>("Dim");
    });
    RunSeconds(0.5, 0.05);
    ASSERT_EQ(image->material, grey->EffectMaterial());
    // Half way the field is near 0.5 and the material holds 1 - 0.5, again 0.5. The feed is half
    // way to 4, near 2.
    EXPECT_NEAR(grey->EffectMaterial()->GetFloat("_Alpha"), 0.5f, 0.06f);
    EXPECT_NEAR(image->material->GetFloat("_Feed"), 2, 0.21f);
    // This brings the time to 1.5 s, past the clip's end. As it does not loop, the last keys hold:
    // _Alpha is 1 - 1 = 0 and the feed is 4.
    RunSeconds(1, 0.05);
    EXPECT_FLOAT_EQ(grey->EffectMaterial()->GetFloat("_Alpha"), 0);
    EXPECT_FLOAT_EQ(image->material->GetFloat("_Feed"), 4);
}

TEST_F(ScreenEffects, TheDistortionWaveTurnsBackToNoughtPastAFullTurn) {
    const Handle<Image> image = Picture({0, 0, 64, 64}, "#FFFFFF");
    const Handle<UIFX_Distortion> wave = image->Owner().AddComponent<UIFX_Distortion>();
    wave->_WaveTimeX = 0;
    wave->AutoPlayWaveX = true;
    float last = 0;
    std::vector<int> wraps;
    // 240 frames have room for three wraps, near frames 76, 152 and 228; a fourth would come only
    // near 304.
    for (int frame = 1; frame <= 240; ++frame) {
        RunFrames(1, 1.0 / 60);
        EXPECT_LE(wave->_WaveTimeX, 6.28f);
        // The value rises at every step except when it wraps, so a drop marks a wrap.
        if (wave->_WaveTimeX < last) {
            wraps.push_back(frame);
        }
        last = wave->_WaveTimeX;
    }
    // 5 a second by 1/60 s: past 6.28 at the 76th step, back to 0, then each 76 steps again.
    ASSERT_EQ(wraps.size(), 3u);
    EXPECT_EQ(wraps[1] - wraps[0], 76);
    EXPECT_EQ(wave->_WaveTimeY, 0.12f) << "the other wave stays";

    // Random steps are only looks: the battle's seeded draws stay as they were.
    wave->AutoRandom = true;
    // Seeded just before the effect runs. If the effect took even one number from the global
    // source, the next draw would no longer be the first one of a fresh source with seed 50.
    GlobalRandom().Seed(50);
    RunFrames(10, 1.0 / 60);
    EXPECT_EQ(GlobalRandom().Range(0, 10000), RandomSource(50).Range(0, 10000));
}

TEST_F(ScreenEffects, EffectsMarkTheCornersOfEachQuadAndDoTheirJob) {
    const Handle<Image> image = Picture({0, 0, 64, 64}, "#FFFFFF");
    const Handle<UIFX_Clipping> clip = image->Owner().AddComponent<UIFX_Clipping>();
    clip->_ClipLeft = 0.5f;
    clip->SetDirty(false);
    RunFrames(1);
    const Geometry& mesh = image->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // uv2 tells the shader where in the quad it is: lower left, upper left, upper right, lower
    // right. The order must match that of the vertices.
    const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices[i].uv2, corners[i]) << i;
    }
    EXPECT_THAT(Pixel(16, 32), LooksLike("#000000")) << "the left half is cut off";
    EXPECT_THAT(Pixel(48, 32), LooksLike("#FFFFFF"));
    // Removed before the next effect is added, because both would want the image's one material.
    clip->DestroyNow();

    const Handle<UIFX_CircleFade> fade = image->Owner().AddComponent<UIFX_CircleFade>();
    RunFrames(1);
    EXPECT_THAT(Pixel(32, 32), LooksLike("#FFFFFF"));
    EXPECT_THAT(Pixel(1, 1), LooksLike("#000000")) << "the corners fade away";
    // The other direction: the middle, white a moment ago, is now what fades out.
    fade->_InOut = 1;
    fade->SetDirty(false);
    RunFrames(1);
    EXPECT_THAT(Pixel(32, 32), LooksLike("#000000"));
}

TEST_F(ScreenEffects, TheBlurSpreadsItsStillAndPlaysOnce) {
    const Handle<Image> image = Picture({0, 0, 64, 64}, "#FFFFFF");
    const Handle<UIFX_Blur> blur = image->Owner().AddComponent<UIFX_Blur>();
    RunFrames(1);
    EXPECT_EQ(image->color.a, 0) << "transparent without a still";

    blur->sourceTexture = HalfWhite(64);
    int finished = 0;
    blur->PlayTotalTime = 0.5f;
    blur->Play([&] { ++finished; });
    // The callback has come before any frame was run: Play does not wait for PlayTotalTime to
    // pass.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(blur->BlurIterations, 8);
    RunFrames(1);
    // x = 34 lies two pixels into the black half, so without a blur it would read 0. The points at
    // 4 and 60 are far enough from the edge to stay mostly white and mostly black.
    const float left = Pixel(4, 32).r, edge = Pixel(34, 32).r, right = Pixel(60, 32).r;
    EXPECT_GT(left, 0.7f);
    EXPECT_LT(right, 0.3f);
    EXPECT_GT(edge, 0.2f) << "white has spread across the edge";
    EXPECT_LT(edge, left);
    EXPECT_GT(edge, right);

    blur->PlayTotalTime = 0;
    blur->Play(nullptr);
    EXPECT_EQ(blur->BlurIterations, 0) << "no time, no iterations";
    blur->DownSampleNum = -1;
    blur->SetDirty(false);
    EXPECT_EQ(image->sprite->GetTexture()->Width(), 64) << "below nought is no level";

    // Counted once a still exists. The repeats below each make a new one, and an equal count shows
    // that the old ones are let go.
    const int textures = Texture::LiveCount();
    for (int i = 0; i < 5; ++i) {
        blur->SetDirty(false);
    }
    EXPECT_EQ(Texture::LiveCount(), textures) << "each still replaces the one before";

    // It shows its still in an image, and says so where there is none.
    SceneObject::Create("Bare", *canvas)->AddComponent<UIFX_Blur>();
    RunFrames(1);
    EXPECT_GT(TakeUncaughtCount(), 0);
}

TEST_F(ScreenEffects, ARecaptureShowsTheBlurredSceneAFrameLater) {
    camera->Owner().SetTag("MainCamera");
    AddSquare({0, 0, 32, 64}, "#00FF00");
    const Handle<Image> image = Picture({0, 0, 64, 64}, "#FFFFFF");
    const Handle<UIFX_Blur> blur = image->Owner().AddComponent<UIFX_Blur>();
    blur->ReCapture();
    // Until the capture arrives the image is transparent, so its plain white is not seen over the
    // scene.
    EXPECT_EQ(image->color.a, 0);
    RunFrames(2);
    EXPECT_EQ(blur->DownSampleNum, 2);
    EXPECT_EQ(blur->BlurIterations, 2);
    ASSERT_TRUE(image->sprite);
    // A DownSampleNum of 2 halves the size twice: 64 to 32 to 16. The battle's still of 128 comes
    // to 32 in the same way.
    EXPECT_EQ(image->sprite->GetTexture()->Width(), 16);
    EXPECT_GT(Pixel(4, 32).g, 0.8f) << "the scene's green, a little blurred";
    EXPECT_LT(Pixel(60, 32).g, 0.2f);

    // The battle's shared still serves without the battle's cameras.
    const Ref<RenderTexture> battle = HalfWhite(128);
    UIFX_Blur::BattleCaptureList = {battle};
    blur->ReCaptureBattle();
    // The list is static and would carry its texture into later tests. Clearing it right after the
    // call also shows that the blur keeps its own reference.
    UIFX_Blur::BattleCaptureList.Clear();
    EXPECT_EQ(blur->sourceTexture, battle);
    RunFrames(2);
    EXPECT_EQ(image->sprite->GetTexture()->Width(), 32);

    // A capture that is still pending does nothing once its blur is gone.
    blur->ReCapture();
    blur->DestroyNow();
    RunFrames(2);
    // An empty log means that the late capture neither touched the destroyed blur nor complained.
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(ScreenEffects, AMissingShaderLeavesThePictureAsItIs) {
    const Handle<Image> image = Picture({0, 0, 64, 64}, "#FF0000");
    image->Owner().AddComponent<UIFX_Twist>();
    const Handle<BlurCameraLengthShape> blur =
        camera->Owner().AddComponent<BlurCameraLengthShape>();
    blur->blurShapeShader = Shader::Find("Effects/Nowhere");
    // Switched on and off again before a frame is drawn, so the picture must come out in its plain
    // red.
    const Handle<UIFX_Gray> grey = image->Owner().AddComponent<UIFX_Gray>();
    grey->SetEnabled(false);
    RunFrames(1);
    EXPECT_THAT(TakeLog(), testing::HasSubstr("Effects/Nowhere"));
    EXPECT_THAT(Pixel(32, 32), LooksLike("#FF0000"));
}

TEST_F(ScreenEffects, TheScopeBlurCompositesEvenWithoutIterations) {
    AddSquare({0, 0, 32, 64}, "#FFFFFF");
    const Handle<BlurCameraLengthShape> blur =
        camera->Owner().AddComponent<BlurCameraLengthShape>();
    blur->blurShapeShader = Shader::Find("Effects/ScopeBlur");
    // With no iterations, no blur and no mask, the final composite is all that is left to bring
    // the picture to the screen.
    blur->iterations = 0;
    blur->blurIntensity = 0;
    blur->maskIntensity = 0;
    RunFrames(2);
    EXPECT_TRUE(camera->makesDepthTexture);
    EXPECT_THAT(Pixel(8, 32), LooksLike("#FFFFFF")) << "in focus: the sharp picture";
    EXPECT_THAT(Pixel(56, 32), LooksLike("#000000"));

    blur->iterations = 3;
    blur->blurIntensity = 3;  // the square lies half way to the far plane, out of focus
    RunFrames(2);
    // One pixel to the right of the square's edge at 32. A sharp picture gives 0 here, so a value
    // between the bounds needs light spread from the square.
    const float edge = Pixel(33, 32).r;
    EXPECT_GT(edge, 0.05f);
    EXPECT_LT(edge, 0.95f);
    EXPECT_EQ(TakeLog(), "");

    // No reduction at all works at the full size.
    blur->iterations = 0;
    blur->blurIntensity = 0;
    blur->downSample = 0;
    RunFrames(2);
    EXPECT_THAT(Pixel(8, 32), LooksLike("#FFFFFF"));
    EXPECT_THAT(Pixel(56, 32), LooksLike("#000000"));
}

TEST_F(ScreenEffects, EffectsMeantForACameraOrARendererSayWhenTheyHaveNone) {
    const std::vector<std::function<void(SceneObject&)>> lacking = {
        [](SceneObject& object) { object.AddComponent<BlurCameraLengthShape>(); },
        [](SceneObject& object) { object.AddComponent<EnableDepthMapAndBlit>(); },
        [](SceneObject& object) { object.AddComponent<ChangerRenderTextureOffect>(); },
    };
    for (size_t i = 0; i < lacking.size(); ++i) {
        lacking[i](*SceneObject::Create("Bare"));
        RunFrames(1);
        EXPECT_GT(TakeUncaughtCount(), 0) << "case " << i;
    }
}

TEST_F(ScreenEffects, TheGlitchSwapsAtItsPeakAndEnds) {
    const Handle<SceneObject> first = SceneObject::Create("First");
    const Handle<SceneObject> second = SceneObject::Create("Second");
    second->SetActive(false);
    const Handle<GlitchImageEffect> glitch = camera->Owner().AddComponent<GlitchImageEffect>();
    glitch->mtrl = New<Material>(Shader::Find("Effects/Glitch"));
    RunFrames(1);
    EXPECT_TRUE(glitch->ChangeEnd) << "idle until it is started";
    glitch->Init(first, second);
    // The ramp lasts a second up and a second down. At 0.9 s it is near its peak with nothing
    // swapped yet, at 1.1 s the swap is done and process is 1, and at 2.1 s it has ended with
    // process at 2.
    RunSeconds(0.9);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_GT(glitch->fre, 0.8f);
    RunSeconds(0.2);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf());
    EXPECT_EQ(glitch->process, 1);
    RunSeconds(1);
    EXPECT_EQ(glitch->process, 2);
    EXPECT_TRUE(glitch->ChangeEnd);

    glitch->Reverse();
    RunSeconds(1.1);
    EXPECT_TRUE(first->IsActiveSelf()) << "the next run swaps them back";
    // Lets the way down finish, so that the runs below start from an idle effect.
    RunSeconds(1);

    // A ramp of no length, or less, swaps at once and ends on the next frame.
    for (float length : {0.0f, -1.0f}) {
        glitch->processTime = length;
        glitch->Init(first, second);
        RunFrames(1);
        EXPECT_EQ(glitch->process, 1) << length;
        RunFrames(1);
        EXPECT_TRUE(glitch->ChangeEnd) << length;
    }
    // Back to one second, since the next run is timed by it.
    glitch->processTime = 1;

    // Both objects are needed: a missing one is reported at the peak, and the ramp goes on.
    second->SetActive(false);
    glitch->Init(nullptr, second);
    // 2.2 s cover the whole run, up and down. Exactly one error shows that the missing object is
    // reported at the peak and not again on each frame, and the second object stays hidden rather
    // than being swapped in alone.
    RunSeconds(2.2);
    EXPECT_EQ(TakeUncaughtCount(), 1);
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_TRUE(glitch->ChangeEnd);

    // Without its material it switches off, and the frame it was to draw shows the scene.
    AddSquare({0, 0, 64, 64}, "#FFFFFF");
    glitch->mtrl = nullptr;
    glitch->Init(first, second);
    RunFrames(1);
    EXPECT_FALSE(glitch->IsEnabled());
    EXPECT_THAT(TakeLog(), testing::HasSubstr("glitch"));
    EXPECT_THAT(Pixel(32, 32), LooksLike("#FFFFFF"));
}

TEST_F(ScreenEffects, TheLightsDirectionReachesEveryShaderAndTheDepthBlitCopies) {
    const Handle<SceneObject> light = SceneObject::Create("Light");
    light->SetLocalEulerAngles({90, 0, 0});
    light->AddComponent<LightDir>();
    AddSquare({0, 0, 32, 64}, "#FFFFFF");
    camera->Owner().AddComponent<EnableDepthMapAndBlit>();
    RunFrames(2);
    const ShaderValues::Value* direction = Service<Graphics>().globals.Find("_LightDir");
    ASSERT_TRUE(direction);
    const Vector3 forward = light->Forward();
    // Makes sure the rotation gave a vertical light, so that the comparison below rests on a clear
    // direction. The expected values come from Forward() itself, whichever way it points.
    ASSERT_GT(std::abs(forward.y), 0.99f) << "a light that looks straight up or down";
    // Shaders get the direction towards the light, the reverse of where it looks. The fourth
    // number is 0, as for a direction and not a point.
    EXPECT_NEAR(direction->numbers.x, -forward.x, 1e-5f);
    EXPECT_NEAR(direction->numbers.y, -forward.y, 1e-5f);
    EXPECT_NEAR(direction->numbers.z, -forward.z, 1e-5f);
    EXPECT_EQ(direction->numbers.w, 0);
    EXPECT_TRUE(camera->makesDepthTexture);
    EXPECT_THAT(Pixel(8, 32), LooksLike("#FFFFFF")) << "without a material the picture is copied";
    EXPECT_THAT(Pixel(56, 32), LooksLike("#000000"));
}

TEST_F(ScreenEffects, TheEffectCameraDrawsItsLayerIntoASmallMask) {
    Service<Screen>().Resize(1920, 1080);
    // The layer has its name before the component is added, and the effect camera's mask then
    // holds that layer alone.
    NameLayer(8, "PostEffect");
    const Handle<DistortEffectNoise> distort = camera->Owner().AddComponent<DistortEffectNoise>();
    ASSERT_TRUE(distort->EffectCamera());
    // The mask is a sixteenth of the screen each way: 1920 / 16 = 120, and 1080 / 16 = 67.5, cut
    // to 67.
    EXPECT_EQ(distort->MaskTexture()->Width(), 120);
    EXPECT_EQ(distort->MaskTexture()->Height(), 67);
    EXPECT_EQ(distort->EffectCamera()->depth, -999);
    EXPECT_EQ(distort->EffectCamera()->cullingMask, LayerBit(8));
    distort->SetEnabled(false);
    EXPECT_FALSE(distort->EffectCamera()->IsEnabled());

    // A reduction below nought is none.
    const Handle<SceneObject> eye = SceneObject::Create("Eye");
    // Kept inactive while it is put together, so that downSample is set before activation makes
    // the mask.
    eye->SetActive(false);
    eye->AddComponent<Camera>();
    const Handle<DistortEffectNoise> full = eye->AddComponent<DistortEffectNoise>();
    full->downSample = -1;
    eye->SetActive(true);
    EXPECT_EQ(full->MaskTexture()->Width(), 1920);
    // Taken while the component can still be asked for its camera. The handle turns false once the
    // object is destroyed, which shows that the effect camera goes with its component.
    const Handle<SceneObject> effectCamera(&distort->EffectCamera()->Owner());
    distort->DestroyNow();
    RunFrames(1);
    EXPECT_FALSE(effectCamera);

    const Handle<SceneObject> asleep = SceneObject::Create("Asleep");
    asleep->AddComponent<Camera>();
    asleep->SetActive(false);
    const Handle<DistortEffectNoise> off = asleep->AddComponent<DistortEffectNoise>();
    // Object and component are both off here. Waking the object still makes the effect camera, but
    // it must follow the component and stay off until that is switched on.
    off->SetEnabled(false);
    asleep->SetActive(true);
    ASSERT_TRUE(off->EffectCamera());
    EXPECT_FALSE(off->EffectCamera()->IsEnabled()) << "off while its component is off";
    off->SetEnabled(true);
    EXPECT_TRUE(off->EffectCamera()->IsEnabled());
}

TEST_F(ScreenEffects, AStaticBlurCopiesTheUiCameraOnceAtTheSizeAsked) {
    Service<Screen>().Resize(1920, 1080);
    CMgrUI::Instance()._Cam = camera;
    int w = 0, h = 0;
    StaticBluredScreen::GetDesamplingSize(DesamplingRate::x2, w, h);
    // Half of 1920 by 1080 is 960 by 540, and each side goes to the nearest power of two: 1024 and
    // 512. Without a reduction the width stays 1920.
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 512);
    StaticBluredScreen::GetDesamplingSize(DesamplingRate::None, w, h);
    EXPECT_EQ(w, 1920);

    Service<Screen>().Resize(64, 64);
    const Handle<SpriteRenderer> red = AddSquare({0, 0, 32, 64}, "#FF0000");
    const Handle<SceneObject> holder = SceneObject::Create("Still", *canvas);
    // Activation starts the capture, so the fields below have to be set while the holder is
    // inactive.
    holder->SetActive(false);
    const Handle<StaticBluredScreen> still = holder->AddComponent<StaticBluredScreen>();
    still->m_KeepCanvasSize = false;
    still->m_Iterations = 3;
    // A shader that just copies leaves the colours alone, so the three iterations do not blur the
    // red and black compared below.
    still->m_EffectMaterial = New<Material>(Shader::Find(kCopyShader));
    holder->SetActive(true);
    EXPECT_FALSE(still->texture) << "shown once the camera has drawn it";
    RunFrames(1);
    ASSERT_TRUE(still->texture);
    EXPECT_EQ(still->CapturedIterations(), 3);
    const Ref<Texture> copy = still->capturedTexture()->ReadPixels();
    EXPECT_THAT(copy->GetPixel(8, 32), LooksLike("#FF0000"));
    EXPECT_THAT(copy->GetPixel(56, 32), LooksLike("#000000"));

    still->Release();
    EXPECT_FALSE(still->texture);
    EXPECT_FALSE(still->capturedTexture());
    RunFrames(1);
    EXPECT_EQ(TakeLog(), "");

    // Hidden in the frame of its capture, it still takes its copy off the camera at the frame's
    // end.
    canvas->AddComponent<CanvasScaler>();
    CMgrUI::Instance()._CavRoot = canvas;
    still->Capture();
    holder->SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(still->texture);
    // The scene changes after the capture. Had the copy stayed hooked to the camera, the next two
    // frames would turn it green.
    red->color = Color::FromHex("#00FF00");
    RunFrames(2);
    EXPECT_THAT(still->capturedTexture()->ReadPixels()->GetPixel(8, 32), LooksLike("#FF0000"))
        << "copied once, not at every frame";
}

}  // namespace
}  // namespace tactics

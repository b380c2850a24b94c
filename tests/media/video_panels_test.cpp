/*
 * Tests the panels that show movies: subtitles, clips played into render textures, random numbers,
 * image crops, camera pictures and card-draw movies. Small movies and prefabs are added to a
 * package, components are wired together by hand, and time is moved on with RunSeconds or
 * RunFrames before the state is read. The waits follow from the 2 s length of the test movie plus
 * whatever a panel waits before it starts. Counters raised by end handlers show how many handlers
 * are attached.
 */
#include "widgets/video/video_panels.h"

#include <limits>

#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "platform/video/media_player.h"
#include "platform/video/subtitles.h"
#include "support/game_test.h"
#include "support/movies.h"

namespace tactics {
namespace {

/// Two seconds of pictures, made once.
const Bytes& TestMovie() {
    static const Bytes movie = MovieFile({20, 10, false});
    return movie;
}

// The second entry has no readable time. The third uses CRLF line ends and has coordinates after
// its times, both of which the parser must accept.
constexpr std::string_view kSubtitles =
    "1\n00:00:00,200 --> 00:00:00,800\nFirst line\n\n"
    "2\nnot a time at all\nLost\n\n"
    "3\r\n00:00:01,000 --> 00:00:01,500 X1:10\r\nSecond\r\nand third\r\n";

TEST(Subtitles, EntriesAreReadAndAMalformedOneIsSkipped) {
    const Ref<Subtitles> subtitles = Subtitles::Parse(kSubtitles, "a.srt");
    // Two of the three entries remain, so index 1 is the entry numbered 3 in the text.
    ASSERT_EQ(subtitles->Cues().size(), 2u);
    EXPECT_DOUBLE_EQ(subtitles->Cues()[0].start, 0.2);
    EXPECT_DOUBLE_EQ(subtitles->Cues()[1].end, 1.5);
    EXPECT_EQ(subtitles->Cues()[1].text, "Second\nand third");
    EXPECT_EQ(subtitles->At(0.5)->text, "First line");
    // 0.9 s lies in the gap between the first entry's end at 0.8 s and the next start at 1 s.
    EXPECT_EQ(subtitles->At(0.9), nullptr);
}

class VideoPanels : public GameTest {
protected:
    // The control is given its player and its subtitle display directly. The text and the display
    // sit on the same object, so what the display writes can be read from text.
    VideoPanels() {
        AddToPackage("Video/a.mp4", TestMovie());
        AddToPackage("Video/a.srt", kSubtitles);
        const Handle<SceneObject> panel = SceneObject::Create("Panel");
        player = panel->AddComponent<MediaPlayer>();
        const Handle<SceneObject> line = SceneObject::Create("Line", *panel);
        line->AddComponent<RectTransform>();
        text = line->AddComponent<Text>();
        control = panel->AddComponent<VideoContral>();
        control->_mediaPlayer = player;
        control->_subtitlesUGUI = line->AddComponent<SubtitlesUGUI>();
        SetGlobal("control", control);
    }

    Handle<MediaPlayer> player;
    Handle<Text> text;
    Handle<VideoContral> control;
};

TEST_F(VideoPanels, TheSubtitleFileFollowsTheMovieUnlessNamedOrOff) {
    // With no name given the movie's own name is used with its ending changed to .srt; "Off" gives
    // an empty path.
    EXPECT_EQ(VideoContral::SubtitlePath("a.mp4", ""), "Video/a.srt");
    EXPECT_EQ(VideoContral::SubtitlePath("a.mp4", "Off"), "");
    EXPECT_EQ(VideoContral::SubtitlePath("a.mp4", "b.srt"), "Video/b.srt");
}

TEST_F(VideoPanels, AMovieShowsItsSubtitlesAndEndsOnceAnEnd) {
    // The first-frame action is set before a frame has run, so it replaces the start action before
    // that could be called.
    Lua(R"(starts, ends, firsts = 0, 0, 0
        control:PlayName("a.mp4", "", function() starts = starts + 1 end, nil)
        control:Play(function() ends = ends + 1 end)
        control:SetFirstFrame(function() firsts = firsts + 1 end))");
    EXPECT_EQ(player->VideoPath(), "Video/a.mp4");
    EXPECT_EQ(player->GetSubtitles()->Cues().size(), 2u);
    // The malformed entry is reported by its number, while the other two are still used.
    EXPECT_THAT(TakeLog(), testing::HasSubstr("subtitle 2"));
    // The checks fall at 0.5 s, within 0.2 to 0.8 s, then at 1.2 s, within 1 to 1.5 s, and at 2.2
    // s, after the end.
    RunSeconds(0.5);
    EXPECT_EQ(text->text, "First line");
    EXPECT_EQ(Eval<int>("starts"), 0) << "the first-frame action took the start's place";
    EXPECT_EQ(Eval<int>("firsts"), 1);
    RunSeconds(0.7);
    EXPECT_EQ(text->text, "Second\nand third");
    RunSeconds(1);
    EXPECT_EQ(Eval<int>("ends"), 1);
    EXPECT_EQ(text->text, "") << "the end turns the subtitles off";

    // Played again, the handler is still attached only once.
    Lua("control:Play()");
    RunSeconds(2.3);
    EXPECT_EQ(Eval<int>("ends"), 2);

    Lua(R"(control:PlayName("gone.mp4", "Off", nil, nil))");
    EXPECT_THAT(TakeLog(), testing::HasSubstr("there is no movie Video/gone.mp4"));
    // The movie itself is found, but the subtitles of the earlier one must not stay on when the
    // named file is missing.
    Lua(R"(control:PlayName("a.mp4", "missing.srt", nil, nil))");
    EXPECT_THAT(TakeLog(), testing::HasSubstr("there are no subtitles Video/missing.srt"));
    EXPECT_FALSE(player->GetSubtitles());
    control->SetEnabled(false);
    // Once the control is disabled, AutoPlayPath holds the full path of the last movie.
    EXPECT_EQ(control->AutoPlayPath, "Video/a.mp4");
}

TEST_F(VideoPanels, AClipInARenderTextureStartsNoSoonerThanASecond) {
    AddToPackage("Resources/Clips/intro.mp4", TestMovie());
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    const Handle<MoviePlayer> movie = holder->AddComponent<MoviePlayer>();
    const Handle<UIVideoRTMGR> panel = holder->AddComponent<UIVideoRTMGR>();
    const Handle<SceneObject> shown = SceneObject::Create("Shown");
    // Hidden at first, to show that the set-up turns the image's object on.
    shown->SetActive(false);
    const Handle<RawImage> raw = shown->AddComponent<RawImage>();
    int ends = 0;
    // The panel was given no player, so it uses the MoviePlayer on its own object.
    panel->InitVideoPlayer("Clips/intro", raw, [&] { ++ends; });
    EXPECT_TRUE(shown->IsActiveSelf());
    ASSERT_TRUE(panel->CurVideoTargetRT);
    EXPECT_EQ(panel->CurVideoTargetRT->Width(), 1920);
    EXPECT_EQ(raw->texture, panel->CurVideoTargetRT);
    RunSeconds(0.9);
    EXPECT_TRUE(panel->LoadLockEnd);
    // Speed 0 holds the clip at its start. At 0.9 s it is ready but held, and at 1.15 s it has
    // been let go.
    EXPECT_EQ(movie->PlaybackSpeed(), 0) << "a prepared clip still waits a second";
    RunSeconds(0.25);
    EXPECT_EQ(movie->PlaybackSpeed(), 1);
    EXPECT_TRUE(movie->IsPlaying());
    // Let go after about 1 s, the 2 s movie is over by 3.35 s.
    RunSeconds(2.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(panel->IsListening);

    // Each set-up adds an end handler: set up a second time, an end calls the script twice.
    panel->InitVideoPlayer("Clips/intro", raw, [&] { ++ends; });
    // One second of waiting and 2 s of movie fit into 3.5 s. Both handlers run at this end, which
    // takes the count from 1 to 3; with a third handler the next end makes it 6.
    RunSeconds(3.5);
    EXPECT_EQ(ends, 3);

    // Handed another player and then its own again, the third set-up makes it three.
    panel->CurVideoPlayer = SceneObject::Create("Other")->AddComponent<MoviePlayer>();
    // With the other player in place the clip is not found. This step only serves to change
    // players, and its null action adds nothing to the count.
    panel->InitVideoPlayer("Clips/none", nullptr, nullptr);
    EXPECT_THAT(TakeLog(), testing::HasSubstr("Clips/none"));
    panel->CurVideoPlayer = movie;
    panel->InitVideoPlayer("Clips/intro", raw, [&] { ++ends; });
    RunSeconds(3.5);
    EXPECT_EQ(ends, 6);

    // A clip that is missing keeps the last one and is logged.
    panel->InitVideoPlayer("Clips/none", raw, nullptr);
    EXPECT_THAT(TakeLog(), testing::HasSubstr("Clips/none"));
    EXPECT_TRUE(movie->Clip());
}

TEST_F(VideoPanels, APlayerThatNeverPreparesStartsAfterAboutTwoSeconds) {
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    const Handle<MoviePlayer> movie = holder->AddComponent<MoviePlayer>();
    const Handle<UIVideoRTMGR> panel = holder->AddComponent<UIVideoRTMGR>();
    panel->InitVideoPlayer("Clips/none", nullptr, nullptr);
    // Still waiting at 1.7 s and given up by 2.2 s: with 20 checks that puts them about 0.1 s
    // apart.
    RunSeconds(1.7);
    EXPECT_FALSE(panel->LoadLockEnd);
    RunSeconds(0.5);
    EXPECT_TRUE(panel->LoadLockEnd) << "given up after 20 checks";
    // Giving up still sets the speed to 1, as a normal start does, though there is no clip.
    EXPECT_EQ(movie->PlaybackSpeed(), 1);
}

TEST_F(VideoPanels, RandomNumbersCropsAndSliders) {
    EXPECT_EQ(UIGearCore::GetRandNum(5, 5), 5);
    // When the upper bound is below the lower one, the first argument comes back; the float
    // version does the same with 2 and 1.
    EXPECT_EQ(UIGearCore::GetRandNum(7, 3), 7);
    bool sawTop = false;
    // The draw includes its upper bound. The loop stops as soon as 3 appears, and 200 even draws
    // would miss it with a chance of (2/3)^200, practically nil.
    for (int i = 0; i < 200 && !sawTop; ++i) {
        const int drawn = UIGearCore::GetRandNum(1, 3);
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 3);
        sawTop = drawn == 3;
    }
    EXPECT_TRUE(sawTop);
    // At the top of the ints the upper bound is still drawn, and nothing wraps below the lower.
    constexpr int kTop = std::numeric_limits<int>::max();
    constexpr int kBottom = std::numeric_limits<int>::min();
    sawTop = false;
    for (int i = 0; i < 200 && !sawTop; ++i) {
        const int drawn = UIGearCore::GetRandNum(kTop - 1, kTop);
        ASSERT_GE(drawn, kTop - 1);
        sawTop = drawn == kTop;
    }
    EXPECT_TRUE(sawTop);
    bool sawBelowZero = false, sawAboveZero = false;
    // The width of this range does not fit in an int, so a draw that computes it in int would
    // overflow. Seeing both signs shows that neither half is lost.
    for (int i = 0; i < 200 && !(sawBelowZero && sawAboveZero); ++i) {
        const int drawn = UIGearCore::GetRandNum(kBottom, kTop);
        sawBelowZero = sawBelowZero || drawn < 0;
        sawAboveZero = sawAboveZero || drawn > 0;
    }
    EXPECT_TRUE(sawBelowZero && sawAboveZero) << "the whole range of the ints is drawn from";
    EXPECT_EQ(UIGearCore::GetRandNumFloat(2, 1), 2);

    const Handle<SceneObject> area = SceneObject::Create("Area");
    area->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
    const Handle<SceneObject> picture = SceneObject::Create("Picture", *area);
    // Inactive while it is put together, so that Parent is set before the picture is switched on.
    picture->SetActive(false);
    picture->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
    picture->AddComponent<RawImage>()->texture = New<Texture>(200, 100);
    const Handle<ImgUVFix> fix = picture->AddComponent<ImgUVFix>();
    fix->Parent = area->GetComponent<RectTransform>();
    picture->SetActive(true);
    // The 400 x 400 area is larger than the 200 x 100 texture, so the whole texture is shown and
    // the crop does not grow past 1.
    EXPECT_EQ(picture->GetComponent<RawImage>()->uvRect, (Rect{0, 0, 1, 1}));
    // 100 of 200 across and 50 of 100 down show half of the texture each way, and centring leaves
    // (1 - 0.5) / 2 = 0.25 on every side.
    area->GetComponent<RectTransform>()->SetSizeDelta({100, 50});
    fix->Recompute();
    EXPECT_EQ(picture->GetComponent<RawImage>()->uvRect, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));

    const Handle<SceneObject> bar = SceneObject::Create("Bar");
    bar->AddComponent<RectTransform>();
    bar->AddComponent<Slider>();
    const Handle<UICompletePanelMgr> panel = bar->AddComponent<UICompletePanelMgr>();
    // The value 12 is above the maximum of 10 that is given with it.
    panel->ChangeSliderValue(bar, 12, 10);
    EXPECT_EQ(panel->InfoSlider->Value(), 10) << "the slider keeps to its maximum";
}

TEST_F(VideoPanels, ACameraPanelShowsTheCamerasPictureInACopyOfTheImage) {
    const Handle<SceneObject> lens = SceneObject::Create("Lens");
    const Handle<Camera> camera = lens->AddComponent<Camera>();
    const Handle<SceneObject> shape = SceneObject::Create("Shape");
    shape->AddComponent<RectTransform>()->SetSizeDelta({10, 10});
    shape->AddComponent<RawImage>();
    shape->SetActive(false);
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    parent->AddComponent<RectTransform>();
    // The parent is moved and scaled so that a copy which kept its place in the world would show a
    // local position other than 0 and a scale other than 1.
    parent->SetPosition({100, 50, 0});
    parent->SetLocalScale(Vector3(2));
    const Handle<UIGearCore> core = parent->AddComponent<UIGearCore>();
    core->InitRawCamPanel(lens, shape, parent);

    ASSERT_TRUE(core->QiangHuaRawImg);
    EXPECT_EQ(core->QiangHuaRawImg->Width(), UIGearCore::GetScene_X());
    EXPECT_EQ(core->QiangHuaRawImg->Height(), UIGearCore::GetScene_Y());
    // The camera draws into the same texture that the copied image shows; this is what joins the
    // two.
    EXPECT_EQ(camera->targetTexture.Get(), core->QiangHuaRawImg.Get());
    ASSERT_EQ(parent->ChildCount(), 1);
    const Handle<SceneObject> copy = parent->Child(0);
    EXPECT_TRUE(copy->IsActiveSelf());
    EXPECT_FALSE(shape->IsActiveSelf()) << "the template stays as it was";
    EXPECT_EQ(copy->LocalPosition(), Vector3(0));
    EXPECT_EQ(copy->LocalScale(), Vector3(1));
    EXPECT_EQ(copy->GetComponent<RawImage>()->texture.Get(), core->QiangHuaRawImg.Get());
    // The template is only 10 x 10, so this size can only come from the texture.
    EXPECT_EQ(copy->GetComponent<RectTransform>()->Size(),
              Vector2(UIGearCore::GetScene_X(), UIGearCore::GetScene_Y()))
        << "at the texture's own size";
}

TEST_F(VideoPanels, ACardDrawMovieFreezesAtItsFrameAndHidesTheOthers) {
    AddToPackage("Resources/Clips/intro.mp4", TestMovie());
    AddToPackage("Resources/Cards/Draw.prefab", R"({"name": "Draw", "children": [
        {"name": "Canvas", "components": [{"type": "MoviePlayer"}], "children": [
            {"name": "RawImage", "components": [{"type": "RawImage"}]},
            {"name": "ChouKaVFXObj", "active": false}]},
        {"name": "Fin Camera", "components": [{"type": "Camera"}]}]})");
    const Handle<UICardDrawHandle> cards =
        SceneObject::Create("Cards")->AddComponent<UICardDrawHandle>();
    int ends = 0;
    // Each key gets its own copy of the prefab and its own render texture. The clip is set
    // afterwards on the player that the registration put into CurVpList.
    for (const char* key : {"one", "two"}) {
        cards->AddVideoPlayerListen(key, "Cards/Draw", 5, [&] { ++ends; });
        cards->CurVpList.ValueOr(key, nullptr)->SetClip(LoadResource<MovieClip>("Clips/intro"));
    }
    // Registered twice, a key's player ends twice an end; its first picture is kept.
    const Ref<RenderTexture> replaced = cards->CurVpList.ValueOr("one", nullptr)->targetTexture;
    cards->AddVideoPlayerListen("one", "Cards/Draw", 5, [&] { ++ends; });
    // Three registrations made three textures. The one that "one" used first is no longer its
    // target but stays in the buffer, so it can still be released.
    EXPECT_EQ(cards->TempRenderBuffer.Count(), 3);
    EXPECT_TRUE(cards->TempRenderBuffer.Contains(replaced));
    const Handle<SceneObject> shown = SceneObject::Create("Shown");
    shown->AddComponent<RawImage>();
    shown->SetActive(false);

    cards->OnClickPlayCardDrawVideo("one", shown);
    const Handle<SceneObject> two = cards->CurVpOBJDic.ValueOr("two", nullptr);
    const Handle<SceneObject> one = cards->CurVpOBJDic.ValueOr("one", nullptr);
    // Playing one key hides the other key's object and shows its picture on the image passed in.
    EXPECT_FALSE(two->IsActiveSelf());
    EXPECT_TRUE(one->IsActiveSelf());
    EXPECT_TRUE(shown->IsActiveSelf());
    EXPECT_EQ(shown->GetComponent<RawImage>()->texture, cards->CurVpRTDic.ValueOr("one", nullptr));
    // Held at picture 5, half a second in, the movie does not reach its end however long this
    // runs.
    RunSeconds(2);
    EXPECT_TRUE(cards->GetVideoListenerState()) << "frozen at its frame";
    EXPECT_TRUE(cards->CurVFXObj->IsActiveSelf());
    EXPECT_EQ(ends, 0);
    // About 1.5 s of the movie are left, so 2 s are enough to reach the end. The key was
    // registered twice, hence two calls.
    cards->OnClickContinueVideo();
    RunSeconds(2);
    EXPECT_EQ(ends, 2);

    // Playing a key does not show its own movie again once another play hid it.
    cards->OnClickPlayCardDrawVideo("two", shown);
    EXPECT_FALSE(one->IsActiveSelf());
    EXPECT_FALSE(two->IsActiveSelf());
    // The image does switch to the new key's texture, even though that key's object stays hidden.
    EXPECT_EQ(shown->GetComponent<RawImage>()->texture, cards->CurVpRTDic.ValueOr("two", nullptr));

    EXPECT_THAT(LuaError("Game.UICardDrawHandle.Instance:OnClickPlayCardDrawVideo('none', nil)"),
                testing::HasSubstr("none"));
    const int textures = RenderTexture::LiveCount();
    cards->ClearAllVpDic();
    // The textures are counted only after a few frames, which gives the cleared objects time to
    // let go of them.
    RunFrames(12);
    EXPECT_LT(RenderTexture::LiveCount(), textures);
    EXPECT_EQ(cards->CurVpList.Count(), 0);
}

}  // namespace
}  // namespace tactics

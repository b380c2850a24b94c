/*
 * Plays cut-ins through the video player and steps time to check what can be seen: a movie on a
 * quad, a 3D effect copied from a cached template, and the mirror on the fight camera. Prepare
 * fills a row, hands it to PlayVideo and loads the movie; RealPlayVideo then starts the schedules,
 * whose times are in seconds. Other tests call InitEXEffect directly, reach the player from Lua,
 * or flash the portrait of a cut-in. The effect's copy is reached through the hit anchor that the
 * battle manager holds.
 */
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/stage/battle_manager.h"
#include "effects/effects_fixture.h"
#include "frame/content/resources.h"
#include "platform/animation/skeleton_components.h"
#include "platform/animation/timeline.h"
#include "platform/core/file.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/material.h"
#include "presentation/ex/effect_video.h"
#include "support/movies.h"

namespace tactics {
namespace {

/// The battle scene with the movie player, its quad and the fight camera; the content cache holds
/// a movie for unit template 101, and the table caches the 3D effect "Burst": a timeline of 10 s
/// with the camera "Rig/Cam" and the anchors "AtkPos" and "HitPos".
class ExMovie : public Effects {
protected:
    ExMovie() {
        fight = SceneObject::Create("FightCamera")->AddComponent<Camera>();
        CMgrCamera::Instance().FightCamera = fight;
        const Handle<SceneObject> quad = SceneObject::Create("EXUSM");
        movie = quad->AddComponent<MoviePlayer>();
        quadRenderer = quad->AddComponent<MeshRenderer>();
        quadRenderer->SetPrimitive(Primitive::Quad);
        // The callback hands over the quad while the component is being added, so the player has
        // it by the first frame.
        player = SceneObject::Create("Video")->AddComponent<CEffectVideo>(
            [&](CEffectVideo& v) { v.EXUSM = quad; });
        RunFrames(1);
        const std::string path =
            CMgrRes::Instance().GetResPath("ABOriginal/Role/101/CriUsm/role.usm", true);
        // The file goes to the path built for unit 101, the id that Prepare loads.
        ReplaceFile(path, MovieFile({.frameCount = 40}));

        const Handle<SceneObject> burst = SceneObject::Create("Burst");
        const Handle<SceneObject> rig = SceneObject::Create("Rig", *burst);
        SceneObject::Create("Cam", *rig)->AddComponent<Camera>();
        SceneObject::Create("AtkPos", *burst);
        // The child under HitPos lets a test watch the anchor release what it holds before the
        // copy ends.
        SceneObject::Create("Spark", *SceneObject::Create("HitPos", *burst));
        const Ref<TimelineAsset> timeline = New<TimelineAsset>();
        timeline->length = 10;
        burst->AddComponent<TimelinePlayer>()->playableAsset = timeline;
        // Inactive, so that the template itself neither shows nor plays; the tests look at active
        // copies of it.
        burst->SetActive(false);
        Table().Dic_Name_Go.Set("Burst", burst);

        attacker = AddFigure(1, true, {0, 0, 0});
    }

    /// Prepares a cut-in of the attacker from a row of these values.
    void Prepare(bool mirrored, std::string movieName, std::string effectName,
                 std::vector<float> movieTimes, std::vector<float> effectTimes,
                 std::string camera = "0") {
        // A fresh row for every call, so that no value of an earlier case stays behind. A name of
        // "0" means that there is no movie or no effect.
        row = New<CEffectData>();
        row->EffectName = std::move(movieName);
        row->Ex_Q3DEffectName = std::move(effectName);
        row->Ex_VideoTime = Array<float>(List<float>(std::move(movieTimes)));
        row->Ex_Q3dTime = Array<float>(List<float>(std::move(effectTimes)));
        row->Ex_VFXCamera = std::move(camera);
        row->Ex_AtkPos = "AtkPos";
        row->Ex_HitPos = "HitPos";
        player->PlayVideo(row, mirrored, Handle<EffectUnitView>(attacker.Get()));
        // The movie is loaded even when the row names none. Nothing starts until RealPlayVideo, so
        // a test can look at the prepared state first.
        player->New_LoadUsm(101);
    }

    /// The live copy of the 3D effect, found by its hit anchor; none when there is none.
    static Handle<SceneObject> Copy() {
        // HitPos is a direct child of the effect's root, so its parent is the copy. Once the copy
        // is destroyed the anchor's handle is empty, and the result is null.
        const Handle<SceneObject> anchor = CKQBattleMgr::Instance()->Q3dEffHitPos;
        return anchor ? anchor->Parent() : nullptr;
    }

    Handle<Camera> fight;
    Handle<MoviePlayer> movie;
    Handle<MeshRenderer> quadRenderer;
    Handle<CEffectVideo> player;
    Handle<NotedFigure> attacker;
    Ref<CEffectData> row;
};

TEST_F(ExMovie, TheMovieShowsByItsScheduleWithTheMirrorAndEndsClean) {
    ASSERT_EQ(CEffectVideo::Instance, player);
    EXPECT_FALSE(player->EXUSM->IsActiveSelf());
    // A second player gives way, and its quad goes out too.
    const Handle<SceneObject> otherQuad = SceneObject::Create("EXUSM2");
    const Handle<CEffectVideo> other = SceneObject::Create("Video2")->AddComponent<CEffectVideo>(
        [&](CEffectVideo& v) { v.EXUSM = otherQuad; });
    // The second player finds Instance taken and removes itself, which is why its handle is empty
    // after this frame.
    RunFrames(1);
    EXPECT_EQ(CEffectVideo::Instance, player);
    EXPECT_FALSE(other);
    EXPECT_FALSE(otherQuad->IsActiveSelf());
    player->SetShowSprite();
    EXPECT_THAT(player->EXUSM->LocalScale(), IsNear(Vector3(2340, 1316, 1)));

    Prepare(true, "Movie", "0", {0.5f, 1, 0.3f, 0.7f}, {});
    ASSERT_TRUE(player->Mirror);
    // The mirror is a component on the fight camera's own object, not on the player.
    EXPECT_EQ(&player->Mirror->Owner(), &fight->Owner());
    EXPECT_FALSE(player->Mirror->flipHorizontal);  // not until the movie starts
    EXPECT_TRUE(player->EXUSM->IsActiveSelf());
    EXPECT_EQ(movie->Url(),
              CMgrRes::Instance().GetResPath("ABOriginal/Role/101/CriUsm/role.usm", true));

    player->RealPlayVideo();
    EXPECT_TRUE(player->Mirror->flipHorizontal);
    // Shown from 0.5 s for 1 s, unseen 0.3 s, shown 0.7 s, then stopped at 2.5 s.
    const std::vector<std::pair<double, bool>> shown = {{0.4, false}, {0.6, true},  {1.4, true},
                                                        {1.6, false}, {1.7, false}, {1.9, true},
                                                        {2.4, true}};
    double at = 0;
    for (const auto& [time, expected] : shown) {
        // The table counts from the start of the schedule, so each step runs the difference: from
        // 0.4 to 0.6 that is 0.2 s.
        RunSeconds(time - at);
        at = time;
        SCOPED_TRACE(time);
        // The quad can be hidden through its renderer or through its object, so it counts as shown
        // when both are on.
        EXPECT_EQ(quadRenderer->IsEnabled() && player->EXUSM->IsActiveSelf(), expected);
        if (expected) {
            EXPECT_THAT(player->EXUSM->Position(), IsNear(player->On1920));
            EXPECT_THAT(player->EXUSM->LocalScale(), IsNear(player->Scal));
        }
    }
    // The movie really plays onto the quad.
    EXPECT_TRUE(RunUntil([&] { return movie->GetTexture() != nullptr; }));
    // One more frame lets the quad's material take up the texture that the movie has just
    // produced.
    RunFrames(1);
    EXPECT_EQ(quadRenderer->GetMaterial()->GetTexture("_MainTex"), movie->GetTexture());
    EXPECT_TRUE(movie->IsPlaying());

    // The loop stopped at 2.4 s, so another 0.2 s passes the end at 2.5 s.
    RunSeconds(0.2);
    EXPECT_FALSE(player->EXUSM->IsActiveSelf());
    EXPECT_FALSE(player->Mirror->flipHorizontal);
    EXPECT_FALSE(movie->IsPlaying());
}

TEST_F(ExMovie, AMovieScheduleOfNoWholePairStillEnds) {
    // A last number without a partner is dropped. In {0, 0.5, 0.2} the whole pair ends at 0.5 s;
    // if the 0.2 were waited for too, the end would come at 0.7 s and the checks at 0.6 s would
    // fail.
    for (const std::vector<float>& times : {std::vector<float>{}, {0.5f}, {0, 0.5f, 0.2f}}) {
        SCOPED_TRACE(times.size());
        Prepare(true, "Movie", "0", times, {});
        player->RealPlayVideo();
        RunSeconds(0.6);
        EXPECT_FALSE(player->EXUSM->IsActiveSelf());
        EXPECT_FALSE(player->Mirror->flipHorizontal);
    }
}

TEST_F(ExMovie, AMissingMovieIsLoggedAndTheScheduleStillEnds) {
    Prepare(false, "Movie", "0", {0, 0.5f}, {});
    // Takes the place of the movie that Prepare loaded, with an id that has no file. The schedule
    // runs on time and not on the movie, so 0 + 0.5 s still ends it.
    player->New_LoadUsm(999);
    player->RealPlayVideo();
    RunSeconds(0.6);
    EXPECT_FALSE(player->EXUSM->IsActiveSelf());
    EXPECT_THAT(TakeLog(), HasSubstr("999"));
}

TEST_F(ExMovie, TheEffectPausesAndResumesOnItsTimeline) {
    // Created at once with a life of 3 s, paused after 1 s and resumed 0.4 s later: at 1.5 s of
    // its own time when the pause counts, and at 1 s when only the running spans do.
    for (const bool rowDriven : {false, true}) {
        SCOPED_TRACE(rowDriven);
        Prepare(false, "0", "Burst", {}, {0, 1, 0.5f, 3});
        player->EXUSM->SetLocalScale({1920, 1080, 1});
        if (rowDriven) {
            player->RealPlayVideo();
        } else {
            // The direct call takes the values one by one, among them a position for the effect.
            // The row gives none, so the row-driven copy stands at the origin.
            player->New_RealPlayVideo("0", "Burst", row->Ex_VideoTime, row->Ex_Q3dTime, "0",
                                      "AtkPos", "HitPos", 0, 1, false, {5, 6, 7}, "0", {}, {});
        }
        RunFrames(1);
        const Handle<SceneObject> copy = Copy();
        ASSERT_TRUE(copy);
        EXPECT_THAT(copy->Position(), IsNear(rowDriven ? Vector3(0) : Vector3(5, 6, 7)));
        const Handle<TimelinePlayer> timeline = copy->GetComponent<TimelinePlayer>();
        RunSeconds(1.0);
        // A pause shows as an inactive copy. Its timeline is read while it is off, to tell the
        // running time from the time the pause adds.
        EXPECT_FALSE(copy->IsActiveSelf());
        const double pausedAt = timeline->GetTime();
        RunSeconds(0.4);
        ASSERT_TRUE(copy->IsActiveSelf());
        EXPECT_NEAR(timeline->GetTime(), rowDriven ? 1.0 : 1.5, 0.05);
        // On both roads the clock stands near 1 s during the pause; the 0.5 s that the direct road
        // counts for it appears with the resume.
        EXPECT_LT(pausedAt, 1.05);
        RunSeconds(0.3);
        EXPECT_NEAR(player->EXUSM->Position().x, -1920, 1);  // the quad slid off to the left
        // The steps add up to 1.0 + 0.4 + 0.3 + 1.4 = 3.1 s, just past the life of 3 s. The pause
        // does not lengthen that life, or the copy would still be there.
        RunSeconds(1.4);
        EXPECT_FALSE(copy);
    }
    // Without an effect object the pauses still run, and the quad still slides off.
    Prepare(false, "0", "Nowhere", {}, {0, 1, 0.5f, 3});
    // The loop above slid the quad to -1920, so it is put back to 0; otherwise the check below
    // could pass without a new slide.
    player->EXUSM->SetPosition(Vector3(0));
    player->RealPlayVideo();
    // The same moment at which the loop looked at the slide: 1.0 + 0.4 + 0.3 s.
    RunSeconds(1.7);
    EXPECT_NEAR(player->EXUSM->Position().x, -1920, 1);
    EXPECT_THAT(TakeLog(), HasSubstr("预制体有没有Nowhere|"));
}

TEST_F(ExMovie, WithoutAMovieTheMirrorGoesWithTheEffect) {
    // The effect starts after 0.2 s and lives 1 s, so the mirror must last until 1.2 s: still on
    // at 1.1 s and off at 1.3 s.
    Prepare(true, "0", "Burst", {}, {0.2f, 1});
    player->RealPlayVideo();
    EXPECT_FALSE(player->EXUSM->IsActiveSelf());  // at once
    EXPECT_TRUE(player->Mirror->flipHorizontal);
    RunSeconds(1.1);
    EXPECT_TRUE(player->Mirror->flipHorizontal);
    RunSeconds(0.2);
    EXPECT_FALSE(player->Mirror->flipHorizontal);

    // No effect either: an empty name, "0", an empty schedule or a template that is not cached.
    for (const auto& [name, times] : std::vector<std::pair<std::string, std::vector<float>>>{
             {"", {0, 1}}, {"0", {0, 1}}, {"Burst", {}}, {"Nowhere", {0, 1}}}) {
        SCOPED_TRACE(name);
        Prepare(true, "0", name, {}, times);
        player->RealPlayVideo();
        // One frame is enough, since with nothing to play there is no schedule to wait for.
        RunFrames(1);
        EXPECT_FALSE(player->Mirror->flipHorizontal);
        EXPECT_FALSE(Copy());
    }
}

TEST_F(ExMovie, TheEffectMirrorsByTheCutInsFlagAndLendsItsHitAnchor) {
    // The first three fields go into the call, the last three are what must follow. A mirrored
    // effect with a camera path flips that camera; without one, "0" or empty, the copy turns by
    // 180 degrees instead, so the picture is not mirrored twice. The attacker is brought in where
    // there is no camera path and showBackground is 0.
    struct Case {
        bool mirrored;
        std::string camera;
        int showBackground;
        bool cameraMirrors;
        float turnY;
        bool attackerBrought;
    };
    const Case cases[] = {
        {true, "Rig/Cam", 1, true, 0, false},   {true, "0", 1, false, 180, false},
        {false, "Rig/Cam", 0, false, 0, false}, {false, "0", 0, false, 0, true},
        {false, "0", 1, false, 0, false},       {true, "", 1, false, 180, false},
        {false, "", 0, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.mirrored, c.camera, c.showBackground));
        // The figure is shared by the cases, so its notes from the one before must go.
        attacker->asked.clear();
        Prepare(c.mirrored, "0", "0", {}, {});
        player->RealPlayVideo();  // sets the mirror by the cut-in's flag
        // This row has neither movie nor effect, and the player drops the mirror in that case. It
        // is set by hand so that InitEXEffect finds the state of a running cut-in.
        player->Mirror->flipHorizontal = c.mirrored;
        const Handle<CKQEffectShow> instance = CKQEffectShowMgr::CreatEffect();
        const Handle<CKQEffectShow> made =
            instance->InitEXEffect(c.mirrored, 3, "Burst", c.camera, "AtkPos", "HitPos",
                                   Handle<EffectUnitView>(attacker.Get()), 0, c.showBackground, {});
        ASSERT_EQ(made, instance);
        const Handle<SceneObject> copy = instance->MyGameObject;
        const Handle<SceneObject> cam = copy->Find("Rig/Cam");
        EXPECT_EQ(static_cast<bool>(cam->GetComponent<MirrorFlipCamera>()), c.cameraMirrors);
        EXPECT_FALSE(instance->vfxCamera);  // a field that the EX effect leaves alone
        EXPECT_NEAR(std::abs(copy->EulerAngles().y), c.turnY, 0.01f);
        const Handle<SceneObject> anchor = copy->Find("HitPos");
        EXPECT_EQ(CKQBattleMgr::Instance()->Q3dEffHitPos, anchor);
        // The anchor is flipped in x for a mirrored cut-in, whether the camera mirrors or the copy
        // turns.
        EXPECT_EQ(anchor->LocalScale().x, c.mirrored ? -1 : 1);
        const std::vector<std::string> brought = {"show", "ex 0 loop", "dj 1.5 loop"};
        EXPECT_EQ(attacker->asked, c.attackerBrought ? brought : std::vector<std::string>{});
        // The hit anchor lets go of what it holds at 2.9 s; the copy and the instance go at 3 s.
        const Handle<SceneObject> spark = anchor->Find("Spark");
        // The steps stand on both sides of the two moments: 2.86 s and 2.94 s around the release
        // at 2.9 s, then 3.04 s after the end at 3 s.
        RunSeconds(2.86);
        EXPECT_EQ(spark->Parent(), anchor);
        RunSeconds(0.08);
        EXPECT_FALSE(spark->Parent());
        EXPECT_TRUE(copy);
        RunSeconds(0.1);
        EXPECT_FALSE(copy);
        EXPECT_FALSE(instance);
        // Released from the anchor, it outlives the copy and would otherwise stay in the scene for
        // the next case.
        spark->Destroy();
    }
}

TEST_F(ExMovie, WithoutItsTemplateOrObjectTheEffectDoesNothing) {
    const Handle<CKQEffectShow> instance = CKQEffectShowMgr::CreatEffect();
    EXPECT_FALSE(instance->InitEXEffect(false, 3, "Nowhere", "0", "0", "0", nullptr, 0, 0, {}));
    EXPECT_THAT(TakeLog(), HasSubstr("预制体有没有Nowhere|"));
    EXPECT_FALSE(instance->MyGameObject);
    // The instance has no object to hide or show, so both calls must simply return.
    instance->HidePlay2();
    instance->ShowPlay2(1);
}

TEST_F(ExMovie, ScriptsReachThePlayerAndAreToldOfMissingSetUp) {
    // Called before PlayVideo, it must raise an error that names the call left out, and must not
    // put a mirror on the camera.
    EXPECT_THAT(LuaError("Game.CEffectVideo.Instance:RealPlayVideo()"), HasSubstr("PlayVideo"));
    EXPECT_FALSE(player->Mirror);
    Lua("Game.CEffectVideo.Instance._NeedFlip = true");
    EXPECT_TRUE(player->_NeedFlip);
    EXPECT_TRUE(Eval<bool>("Game.CEffectVideo.Instance.Mirror == nil"));
    // What the stage asks of the player is not the scripts'.
    for (const char* name : {"EndMirrorFlip", "CurrentEffectName", "NeedFlip"}) {
        EXPECT_THAT(LuaError(fmt::format("return Game.CEffectVideo.Instance.{}", name)),
                    HasSubstr("no such member"));
    }
    // The row-driven road from a script, and the EX effect's three operations.
    SetGlobal("row", Ref<CEffectData>(New<CEffectData>()));
    // The Lua table {0, 2} is converted to the row's float array, and nil stands for having no
    // attacker.
    Lua("row.EffectName = '0' row.Ex_Q3DEffectName = 'Burst' row.Ex_Q3dTime = {0, 2} row.Ex_HitPos "
        "= 'HitPos' "
        "local video = Game.CEffectVideo.Instance "
        "video:PlayVideo(row, false, nil) video:RealPlayVideo()");
    RunFrames(1);
    ASSERT_TRUE(Copy());
    // The result is kept in the global made, so that the check after this chunk can read it.
    // Hiding and then showing must leave the object active.
    Lua("local effect = Game.CKQEffectShowMgr.CreatEffect() "
        "made = effect:InitEXEffect(false, 1, 'Burst', '0', '0', '0', nil, 0, 1, Engine.Vector3(0, "
        "0, 0)) "
        "made:HidePlay2() made:ShowPlay2(0.5)");
    EXPECT_TRUE(Eval<bool>("made.MyGameObject.activeSelf"));
}

}  // namespace
}  // namespace tactics

namespace tactics {
namespace {

TEST_F(Effects, TheExPortraitFlashesItsLayersAndTheUnitsHeadForASecond) {
    AddContent("ABOriginal/Role/1001/WatchSpine/Watch_3D.prefab", R"({"name": "Watch_3D",
        "children": [{"name": "Face", "components": [{"type": "SkeletonAnimation"}]}]})");
    // Packed again, because the portrait was added after the fixture was built.
    PackContent();
    const Handle<EXHead> head = SceneObject::Create("ExHead")->AddComponent<EXHead>();
    ASSERT_EQ(EXHead::Instance, head);
    std::vector<Handle<SceneObject>> layers;
    for (const char* name : {"SpriteMask", "HeadRoot", "BlackBG", "LineUp", "White"}) {
        layers.push_back(SceneObject::Create(name, head->Owner()));
        // Switched off beforehand, so that finding them active later proves that ShowExHead turned
        // them on.
        layers.back()->SetActive(false);
    }
    head->SpriteMask = layers[0];
    head->HeadRoot = layers[1];
    head->BlackBG = layers[2];
    head->LineUp = layers[3];
    head->White = layers[4];

    head->ShowExHead("1001", 2, 0, -50);
    RunFrames(2);
    for (const Handle<SceneObject>& layer : layers) {
        EXPECT_TRUE(layer->IsActiveSelf()) << layer->Name();
    }
    const std::vector<Handle<SceneObject>> heads = head->HeadRoot->Children();
    ASSERT_EQ(heads.size(), 1u);
    // The last two arguments of ShowExHead, 0 and -50, become the head's x and y under HeadRoot.
    EXPECT_THAT(heads[0]->LocalPosition(), IsNear(Vector3(0, -50, 0)));
    EXPECT_THAT(heads[0]->LocalScale(), IsNear(Vector3(100, 100, 1)));
    // Checked on the child and not on the root: the layer and the mask setting have to reach the
    // skeleton further down.
    EXPECT_EQ(heads[0]->Find("Face")->Layer(), kUiLayer);
    EXPECT_EQ(heads[0]->Find("Face")->GetComponent<SkeletonAnimation>()->maskInteraction,
              SpriteMaskInteraction::VisibleInsideMask);
    RunSeconds(1);
    for (const Handle<SceneObject>& layer : layers) {
        EXPECT_FALSE(layer->IsActiveSelf()) << layer->Name();
    }
    // The head made for the flash is destroyed, while the layers are just switched off and can be
    // used again.
    EXPECT_FALSE(heads[0]);
    TakeLog();
}

}  // namespace
}  // namespace tactics

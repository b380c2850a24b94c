/*
 * Plays cut-scenes through the single show manager and checks the scene, the UI and the callbacks
 * that the scripts receive. Show() only schedules the start, so tests run frames before they look
 * at the built show; they then move it on by calling the drivers' animation events by hand. A show
 * ends by its last phase, a skip, a surrender or a failure, and these differ in what they restore
 * and whether the skip event runs. The Lua globals `finished` and `skipEvents` count the callbacks
 * and keep counting across shows within a test.
 */
#include "cutscene/cutscene_fixture.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "presentation/cutscene/show_drivers.h"
#include "presentation/ex/mirror_flip_camera.h"

namespace tactics {
namespace {

// The object must exist and carry a Text; neither is checked.
std::string TextOf(const Handle<SceneObject>& go) {
    return go->GetComponent<Text>()->text;
}

// Plays both orders of the phases: portrait, strike, defender with stage 1, and strike, portrait,
// defender with stage 2. The second round runs on what the first left behind, so it also shows
// that a finished show can be followed by another.
TEST_F(Cutscene, PlaysItsPhasesAndBringsTheMapBack) {
    // Placed under their anchors, the portrait and the cameras keep their own scale.
    portrait_->SetLocalScale(Vector3(2));
    portrait_->SetLocalEulerAngles({0, 30, 0});
    Manager()._CachePrefabs["ABOriginal/Battle/Role/camlight/AtkCam.prefab"]->SetLocalScale(
        Vector3(1.5f));
    for (const int lhStage : {1, 2}) {
        SCOPED_TRACE(lhStage);
        ShowSpec spec;
        spec.lhStage = std::to_string(lhStage);
        Start(spec);
        GorvandelShowManager& manager = Manager();
        ASSERT_TRUE(manager.HasInit);
        EXPECT_FALSE(map_->IsActiveSelf());
        EXPECT_FALSE(story_->IsActiveSelf());
        EXPECT_FALSE(uiRoot_->IsActiveSelf());
        EXPECT_EQ(TextOf(Ui("text_digital_hp2")), "1500 / 3000");
        EXPECT_EQ(TextOf(Ui("text_digital_hp")), "600 / 1000");
        // The attacker's 1500 of 3000 fills half of the bar.
        EXPECT_FLOAT_EQ(Ui("image_hp2")->GetComponent<Image>()->fillAmount, 0.5f);
        const Handle<SceneObject> lhPos = manager.lhPos;
        // The portrait plays first with stage 1, else the attacker's strike does.
        EXPECT_EQ(lhPos->IsActiveSelf(), lhStage == 1);
        EXPECT_EQ(attacker_->IsActiveSelf(), lhStage != 1);
        EXPECT_EQ(portrait_->Parent(), lhPos);
        EXPECT_THAT(portrait_->LocalPosition(), IsNear(Vector3(0)));
        EXPECT_THAT(portrait_->LocalScale(), IsNear(Vector3(2)));
        EXPECT_NEAR(portrait_->LocalEulerAngles().y, 30, 0.01f);
        EXPECT_THAT(attacker_->Position(), IsNear(Vector3(5, 0, 2)));

        const Handle<Camera> attackCamera = manager.atk_camera->GetComponent<Camera>();
        const Handle<Camera> defenceCamera = manager.def_camera->GetComponent<Camera>();
        // A culling mask has one bit for each layer: 4096 is bit 12 and 32768 is bit 15, so the
        // two cameras draw different layers. The greater depth puts the attack camera's picture on
        // top. The light below has the attack camera's mask and leaves the defender's layer alone.
        EXPECT_EQ(attackCamera->cullingMask, 4096);
        EXPECT_EQ(attackCamera->depth, 2);
        EXPECT_EQ(defenceCamera->cullingMask, 32768);
        EXPECT_EQ(defenceCamera->depth, 1);
        EXPECT_EQ(manager.atk_camera->Parent(), manager.camera_parent);
        EXPECT_THAT(manager.atk_camera->LocalPosition(), IsNear(Vector3(0)));
        EXPECT_THAT(manager.atk_camera->LocalScale(), IsNear(Vector3(1.5f)));
        EXPECT_EQ(manager.atk_camera->Child(0)->GetComponent<Light>()->cullingMask, 4096);

        const Handle<AttackAnimation> driver = manager.AttackAnimation;
        const Handle<LiHuiAnimation> portraitDriver = manager.LiHuiAnimation;
        if (lhStage == 1) {
            portraitDriver->OnLeavePhase2AnimationEvent();
            EXPECT_TRUE(attacker_->IsActiveSelf());
            driver->OnLeavePhase1AnimationEvent();
        } else {
            // With stage 2 the strike gives way to the portrait, and the UI stays hidden until the
            // portrait has left too.
            driver->OnLeavePhase1AnimationEvent();
            EXPECT_TRUE(lhPos->IsActiveSelf());
            EXPECT_FALSE(manager.battleShow_uiRoot->IsActiveSelf());
            portraitDriver->OnLeavePhase2AnimationEvent();
        }
        EXPECT_FALSE(lhPos->IsActiveSelf());
        EXPECT_TRUE(manager.battleShow_uiRoot->IsActiveSelf());
        EXPECT_TRUE(defender_->IsActiveSelf());
        EXPECT_EQ(defender_->Parent(), manager.rolePos2);

        // One hit takes the damage of 200 from 600, which leaves the 400 expected here.
        driver->OnHitAnimationEvent();
        driver->OnDamageAnimationEvent();
        EXPECT_EQ(TextOf(Ui("text_digital_hp")), "400 / 1000");
        // Kept apart from the manager's field, so that the check after the end tells whether the
        // camera itself was destroyed and not just forgotten.
        const Handle<SceneObject> atkCamera = manager.atk_camera;
        driver->OnLeavePhase3AnimationEvent();
        RunFrames(1);
        // The counter is not reset between the rounds, so it equals the stage: 1 after the first
        // show and 2 after the second.
        EXPECT_EQ(Count("finished"), lhStage);
        EXPECT_EQ(Count("skipEvents"), 0);
        EXPECT_TRUE(manager.IsEnd);
        EXPECT_FALSE(manager.HasInit);
        EXPECT_FALSE(atkCamera);
        EXPECT_FALSE(manager.battleShow_uiRoot);
        EXPECT_TRUE(map_->IsActiveSelf());
        EXPECT_TRUE(story_->IsActiveSelf());
        EXPECT_TRUE(uiRoot_->IsActiveSelf());
        // The cached roles are hidden and not destroyed, because the next round uses them again.
        EXPECT_FALSE(attacker_->IsActiveSelf());
        EXPECT_FALSE(defender_->IsActiveSelf());
        EXPECT_EQ(Service<Scenes>().Active().Name(), "Map");
        // Events of a finished show reach nothing.
        driver->OnLeavePhase3AnimationEvent();
        EXPECT_EQ(Count("finished"), lhStage);
    }
}

// A hit places a piece of bar as wide as the health that was lost, lets it shrink, and then moves
// it away. The rows cover an ordinary hit, one greater than the health left, and one that takes a
// full bar, for both sides.
TEST_F(Cutscene, DrainsTheDefendersBarOnEachHit) {
    struct Row {
        const char* hp;
        const char* damage;
        bool isPlayer;
        float width;
        float x;
        const char* after;
    };
    // The width is the lost share of 286, cut to a whole number: 200 of 1000 gives 57.2 and so 57.
    // A damage of 500 against 100 health counts as 100, which gives 28.6 and so 28, and the text
    // stops at 0. The sign of x follows the side.
    for (const Row& row : {Row{"600", "200", true, 57, -2, "400 / 1000"},
                           Row{"600", "200", false, 57, 2, "400 / 1000"},
                           Row{"100", "500", true, 28, -132, "0 / 1000"},
                           Row{"100", "500", false, 28, 132, "0 / 1000"},
                           Row{"1000", "1000", true, 286, -3, "0 / 1000"},
                           Row{"1000", "1000", false, 286, 3, "0 / 1000"}}) {
        SCOPED_TRACE(testing::Message() << row.hp << " " << row.damage << " " << row.isPlayer);
        ShowSpec spec;
        spec.defcurMaxHp = row.hp;
        spec.defdmg = row.damage;
        spec.isPlayer = row.isPlayer ? "true" : "false";
        Start(spec);
        GorvandelShowManager& manager = Manager();
        // The names cross here: when the attacker is the player, the defender's text is
        // enemy_TextHp while the piece that drains is own_ReduceHp.
        const Handle<Image> bar = row.isPlayer ? manager.own_ReduceHp : manager.enemy_ReduceHp;
        const Handle<Text> defenderText = row.isPlayer ? manager.enemy_TextHp : manager.own_TextHp;
        manager.AttackAnimation->OnHitAnimationEvent();
        EXPECT_EQ(bar->Rectangle().SizeDelta(), Vector2(row.width, 20));
        EXPECT_EQ(bar->Owner().LocalPosition(), Vector3(row.x, 0, 0));
        EXPECT_EQ(defenderText->text, row.after);
        // After 0.3 seconds the piece is red and shrinking. By 0.8 seconds it has been parked at x
        // = 10000, far out of view, and not deactivated, so its position is what tells that the
        // drain is over.
        RunSeconds(0.3);
        EXPECT_EQ(bar->color, Color(1, 0, 0, 1));
        EXPECT_LT(bar->fillAmount, 1);
        RunSeconds(0.5);
        EXPECT_EQ(bar->Owner().LocalPosition(), Vector3(10000, 0, 0));
        // Ends this show, so that the next row starts without one still running.
        manager.SkipCutscene();
    }
}

TEST_F(Cutscene, TwoHitsDrainOneBarAndBothFallingShowsTheDefendersLabel) {
    ShowSpec spec;
    spec.atkcurMaxHp = "100";
    spec.defcurMaxHp = "1000";
    spec.defdmg = "300";
    Start(spec);
    GorvandelShowManager& manager = Manager();
    manager.AttackAnimation->OnHitAnimationEvent();
    // The first drain takes longer than this, so the second hit lands while it is still under way.
    RunSeconds(0.1);
    manager.AttackAnimation->OnHitAnimationEvent();
    // Both hits count for the defender: 1000 - 300 - 300 = 400. The attacker takes damage as well;
    // its 100 is used up, and the text stays at 0 instead of going negative.
    EXPECT_EQ(manager.enemy_TextHp->text, "400 / 1000");
    EXPECT_EQ(manager.own_TextHp->text, "0 / 3000");
    // Only the attacker has fallen so far, so its label is the one shown.
    manager.AttackAnimation->OnDamageAnimationEvent();
    EXPECT_FALSE(manager.enemy_dead1s->IsActiveSelf());
    EXPECT_TRUE(manager.own_dead1s->IsActiveSelf());
    // Set by hand to have both sides at zero. The defender's label then wins, and the attacker's,
    // shown a moment ago, must be hidden again.
    manager.defcurMaxHp = 0;
    manager.AttackAnimation->OnDamageAnimationEvent();
    EXPECT_TRUE(manager.enemy_dead1s->IsActiveSelf());
    EXPECT_FALSE(manager.own_dead1s->IsActiveSelf());
}

// Index 2 is chosen because a show that plays to its end with it leaves the map hidden; a skip has
// to bring the map back all the same.
TEST_F(Cutscene, SkipEndsOnceAndAlwaysBringsTheMapBack) {
    ShowSpec spec;
    spec.atkIndex = "2";
    SetGlobal("showText", spec.Text());
    Lua("Game.GorvandelShowManager.Instance:Show(1, 1, 1, showText, '')");
    // The show is scheduled but not built yet. The early skip neither ends nor cancels it, and the
    // start still happens in the frames below.
    Lua("Game.GorvandelShowManager.Instance:SkipCutscene()");
    EXPECT_EQ(Count("finished"), 0) << "a skip before the start is ignored";
    RunFrames(2);
    ASSERT_TRUE(Manager().HasInit);
    // The first button merely opens the question; the right button of the box does the skipping.
    Ui("Button")->GetComponent<Button>()->onClick->Invoke();
    EXPECT_TRUE(Manager().skipBox->IsActiveSelf());
    Ui("SkipBox/btnRight")->GetComponent<Button>()->onClick->Invoke();
    // The skip event runs before the finish callback, so scripts can still act on the skip before
    // they are told that the show is over.
    EXPECT_EQ(Eval<std::string>("order"), "sf");
    EXPECT_EQ(Count("skipEvents"), 1);
    EXPECT_TRUE(map_->IsActiveSelf());
    EXPECT_TRUE(uiRoot_->IsActiveSelf());
    // A skip after the end must not call the scripts a second time.
    Lua("Game.GorvandelShowManager.Instance:SkipCutscene()");
    EXPECT_EQ(Count("finished"), 1);
}

TEST_F(Cutscene, ASkipWhoseEventFailsStillEndsTheShow) {
    SetGlobal("showText", ShowSpec().Text());
    Lua("Game.GorvandelShowManager.Instance:Show(1, 1, 1, showText, '')");
    RunFrames(2);
    ASSERT_TRUE(Manager().HasInit);
    // Makes the skip event raise an error. The error has to reach whoever asked for the skip, but
    // the finish callback and the return of the map must not depend on that event.
    Lua("Event.Go = function() error('no such event') end");
    EXPECT_NE(LuaError("Game.GorvandelShowManager.Instance:SkipCutscene()"), "");
    EXPECT_EQ(Count("finished"), 1);
    EXPECT_TRUE(map_->IsActiveSelf());
    EXPECT_TRUE(uiRoot_->IsActiveSelf());
}

// With the index 1 of the default show the last phase restores the map; with 2 it calls back and
// leaves the scene hidden, for the scripts to restore.
TEST_F(Cutscene, AnEndWithAnotherIndexLeavesTheMapHidden) {
    ShowSpec spec;
    spec.atkIndex = "2";
    Start(spec);
    Manager().AttackAnimation->OnLeavePhase3AnimationEvent();
    EXPECT_EQ(Count("finished"), 1);
    EXPECT_FALSE(map_->IsActiveSelf());
    EXPECT_FALSE(uiRoot_->IsActiveSelf());
}

TEST_F(Cutscene, AMalformedShowStringChangesNothing) {
    Start();
    // A good show comes first, so that the manager holds known values, such as a damage of 100,
    // which a rejected string must leave as they are.
    Manager().SkipCutscene();
    const int finished = Count("finished");
    ShowSpec surrender;
    // In turn: too few fields, a word for a number, a word that is no truth value, and two bad
    // fields at once. A string is taken whole or not at all, so one bad field keeps the good ones
    // out too.
    for (const std::string& text :
         {std::string("a|b|c"), ShowSpec{.atkdmg = "ten"}.Text(),
          ShowSpec{.isPlayer = "yes"}.Text(), ShowSpec{.atkIndex = "1.5", .lhStage = "x"}.Text()}) {
        SCOPED_TRACE(text);
        SetGlobal("showText", text);
        Lua("Game.GorvandelShowManager.Instance:Show(2, 2, 2, showText, '')");
        // The callback comes within Show() itself, as no frame has run since. Scripts waiting for
        // the end therefore go on even when the string is rejected.
        EXPECT_EQ(Count("finished"), finished + 1);
        // Takes the callback back out of the count, so that the next string is measured from the
        // same number.
        Lua("finished = finished - 1");
        EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("剧情演出"));
        EXPECT_EQ(Manager().atkdmg, 100);
        EXPECT_TRUE(Manager().isPlayer);
        // The kinds of the show are kept; none of the string's fields is.
        EXPECT_EQ(Manager().strikeType, GorvandelShowManager::StrikeType::PuTong);
        EXPECT_TRUE(map_->IsActiveSelf());
        EXPECT_TRUE(story_->IsActiveSelf());
        EXPECT_FALSE(Manager().battleShow_uiRoot);
    }
    // Both bad fields are told of.
    SetGlobal("showText", ShowSpec{.atkIndex = "1.5", .lhStage = "x"}.Text());
    Lua("Game.GorvandelShowManager.Instance:Show(2, 2, 2, showText, '')");
    const std::string log = TakeLog(LogLevel::Error);
    EXPECT_THAT(log, HasSubstr("1.5"));
    EXPECT_THAT(log, HasSubstr("\"x\""));
}

// A failure over a missing object is treated as a skip: the skip event runs, the map returns and
// what was built is removed. A missing template, tested next, is handled differently.
TEST_F(Cutscene, AMissingAnchorOrMachineRunsTheSkipEventAndEndsTheShow) {
    // Each row spoils one more thing, found earlier in the build than the last.
    for (const auto& [what, spoil] :
         std::initializer_list<std::pair<const char*, std::function<void(Cutscene&)>>>{
             {"no defender", [](Cutscene& c) { c.defender_->DestroyNow(); }},
             {"no stage anchor",
              [](Cutscene& c) { c.stage_->Find("scene_1/roleLH_point3")->DestroyNow(); }},
         }) {
        SCOPED_TRACE(what);
        spoil(*this);
        // The counters start again for each row, while the damage from earlier rows stays.
        Lua("finished, skipEvents = 0, 0");
        Start();
        EXPECT_EQ(Count("finished"), 1);
        EXPECT_EQ(Count("skipEvents"), 1);
        EXPECT_FALSE(Manager().HasInit);
        EXPECT_TRUE(Manager().IsEnd);
        EXPECT_TRUE(map_->IsActiveSelf());
        EXPECT_TRUE(story_->IsActiveSelf());
        EXPECT_TRUE(uiRoot_->IsActiveSelf());
        EXPECT_FALSE(Manager().battleShow_uiRoot);
        EXPECT_FALSE(Manager().atk_camera);
        EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("剧情演出"));
        RunFrames(3);
        EXPECT_EQ(Count("finished"), 1) << "nothing starts afterwards";
    }
}

// The UI is built first, then the attack camera, then the defence camera. What exists after a
// failure therefore tells how far the build came: both for the first row, the UI alone for the
// second, and neither for the third.
TEST_F(Cutscene, AMissingTemplateOnlyCallsBackAndLeavesWhatWasDoneForTheScripts) {
    struct Row {
        const char* what;
        const char* removed;  // from the cache
        bool hasUi, hasAttackCamera;
    };
    // Each row takes one more template away, needed earlier in the build than the last.
    for (const Row& row : {
             Row{"no defence camera", "ABOriginal/Battle/Role/camlight/DefCam.prefab", true, true},
             Row{"no attack camera", "ABOriginal/Battle/Role/camlight/AtkCam.prefab", true, false},
             Row{"no UI", "ABOriginal/Battle/Scene/UI_Root.prefab", false, false},
         }) {
        SCOPED_TRACE(row.what);
        // Only the cache entry goes, and it stays away for the later rows.
        Manager()._CachePrefabs.Remove(row.removed);
        Lua("finished, skipEvents = 0, 0");
        Start();
        EXPECT_EQ(Count("finished"), 1);
        EXPECT_EQ(Count("skipEvents"), 0);
        EXPECT_FALSE(Manager().HasInit);
        if (row.hasAttackCamera) {
            EXPECT_FALSE(Manager().IsEnd) << "the show never began, so it has not ended";
        }
        // Unlike after a missing anchor, the map stays hidden here, until DisposePreload below.
        EXPECT_FALSE(map_->IsActiveSelf());
        EXPECT_FALSE(story_->IsActiveSelf());
        EXPECT_FALSE(uiRoot_->IsActiveSelf());
        // The second row expects no attack camera although the first left one, so a new show has
        // to clear the remains of the last before it builds.
        EXPECT_EQ(static_cast<bool>(Manager().battleShow_uiRoot), row.hasUi);
        EXPECT_EQ(static_cast<bool>(Manager().atk_camera), row.hasAttackCamera);
        EXPECT_FALSE(Manager().def_camera);
        EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("剧情演出"));
        RunFrames(3);
        EXPECT_EQ(Count("finished"), 1) << "nothing starts afterwards";
    }
    // The scripts put it right: the map comes back and the show's objects go.
    Manager().DisposePreload();
    EXPECT_TRUE(map_->IsActiveSelf());
    EXPECT_FALSE(Manager().battleShow_uiRoot);
}

// The flag is accepted in capitals. A surrender counts as an ended show that was never built, so
// the finish callback comes without any UI.
TEST_F(Cutscene, SurrenderEndsAtOnceAndHidesNothing) {
    Start(ShowSpec{.IsCapitulate = "TRUE"});
    EXPECT_EQ(Count("finished"), 1);
    EXPECT_TRUE(Manager().IsEnd);
    EXPECT_FALSE(Manager().HasInit);
    EXPECT_TRUE(map_->IsActiveSelf());
    EXPECT_TRUE(story_->IsActiveSelf());
    EXPECT_FALSE(Manager().battleShow_uiRoot);
}

// Dispose has to cancel the scheduled start as well; otherwise the show would be built in the
// frames that follow, after its teardown. No callback is made, as nothing was finished.
TEST_F(Cutscene, ATeardownBeforeTheStartLeavesNothingShown) {
    SetGlobal("showText", ShowSpec{}.Text());
    Lua("Game.GorvandelShowManager.Instance:Show(1, 1, 1, showText, '')");
    Lua("Game.GorvandelShowManager.Instance:Dispose()");
    RunFrames(3);
    EXPECT_FALSE(Manager().HasInit);
    EXPECT_FALSE(portrait_->IsActiveSelf());
    EXPECT_FALSE(attacker_->IsActiveSelf());
    EXPECT_FALSE(Manager().battleShow_uiRoot);
    EXPECT_EQ(Count("finished"), 0);
}

TEST_F(Cutscene, ATeardownMidWayCallsNobodyAndLateEventsDoNothing) {
    Start();
    // Taken before the teardown, to send events through the driver afterwards as a clip that is
    // still running would.
    const Handle<AttackAnimation> driver = Manager().AttackAnimation;
    Manager().LiHuiAnimation->OnLeavePhase2AnimationEvent();
    driver->OnLeavePhase1AnimationEvent();
    driver->OnHitAnimationEvent();  // its drain timers are pending
    Lua("Game.GorvandelShowManager.Instance:Dispose()");
    EXPECT_FALSE(Manager().HasInit);
    EXPECT_FALSE(Manager().battleShow_uiRoot);
    EXPECT_FALSE(Manager().atk_camera);
    EXPECT_FALSE(Manager().def_camera);
    EXPECT_FALSE(attacker_->IsActiveSelf());
    EXPECT_FALSE(defender_->IsActiveSelf());
    EXPECT_FALSE(portrait_->IsActiveSelf());
    // Longer than a whole drain, so timers that had outlived the teardown would have fired by now.
    RunSeconds(1);
    // The machine's clip runs on to its end: the events find nobody to call.
    driver->OnHitAnimationEvent();
    driver->OnDamageAnimationEvent();
    driver->OnLeavePhase3AnimationEvent();
    RunSeconds(1);
    EXPECT_EQ(Count("finished"), 0);
    EXPECT_EQ(Count("skipped"), 0);
    EXPECT_EQ(Count("skipEvents"), 0);
    EXPECT_FALSE(map_->IsActiveSelf()) << "a teardown restores nothing";
    TakeLog();
}

// Follows one cache key through its life: a second object for a taken key is turned down, a
// destroyed object still holds its key, and UnLoad frees the key for a new one.
TEST_F(Cutscene, CachesKeepTheirEntriesUntilUnLoadEvenWhenDestroyed) {
    GorvandelShowManager& manager = Manager();
    const std::string key = "ABOriginal/Battle/Role/Pilot.prefab";
    const Handle<SceneObject> second = SceneObject::Create("Second");
    // The object offered is hidden even though the key is taken and the portrait remains the
    // cached one.
    manager.AddCachePrefab(key, second);
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(manager._CachePrefabs[key], portrait_);
    // A destroyed portrait falls back to the rank and file.
    portrait_->DestroyNow();
    Start();
    EXPECT_EQ(manager.lhGo->Name(), "Soldiers");
    manager.SkipCutscene();
    manager.AddCachePrefab(key, second);
    EXPECT_TRUE(manager._CachePrefabs.ContainsKey(key));
    EXPECT_FALSE(manager._CachePrefabs[key]) << "the destroyed one keeps the key";
    manager.UnLoad();
    EXPECT_TRUE(second) << "an object that was not cached is the caller's";
    manager.AddCachePrefab(key, second);
    EXPECT_EQ(manager._CachePrefabs[key], second);
    // The manager is handed to Lua as an object so that the nil goes through the script binding,
    // which must answer with an error that names the method.
    SetGlobal("showManager", Handle<GorvandelShowManager>(&manager));
    EXPECT_THAT(LuaError("showManager:AddCachePrefab('x', nil)"), HasSubstr("AddCachePrefab"));
}

// Index 2 makes the show end with the map still hidden, so its return below is the work of
// DisposePreload alone.
TEST_F(Cutscene, DisposePreloadBringsTheMapBackAndLetsTheShowsObjectsGo) {
    // Another cached scene, whose roots go; the map, which the show hid, comes back.
    const Ref<Scene> other = New<Scene>("Scenes/Other.scene", false);
    const Handle<SceneObject> otherGround = SceneObject::Create("OtherGround", *other);
    Service<Scenes>().Bring(other, false);
    Manager().AddCacheScene("OTHER.scene", "Other");
    EXPECT_FALSE(otherGround->IsActiveSelf());
    Start(ShowSpec{.atkIndex = "2"});
    Manager().AttackAnimation->OnLeavePhase3AnimationEvent();
    EXPECT_FALSE(map_->IsActiveSelf());
    // Stands in for the manager's own box, which went with the UI. It shows that DisposePreload
    // clears this field without destroying what the field refers to.
    const Handle<SceneObject> box = SceneObject::Create("SkipBox");
    Manager().skipBox = box;
    Manager().DisposePreload();
    EXPECT_TRUE(map_->IsActiveSelf());
    EXPECT_FALSE(Manager()._CacheSceneGoActives.ContainsKey("Map"));
    EXPECT_FALSE(Manager().skipBox);
    EXPECT_FALSE(Manager().m_GorvandelAttacker);
    // Destruction takes effect with the next frame, so the handles are looked at after one has
    // run.
    RunFrames(1);
    EXPECT_FALSE(otherGround);
    for (const Handle<SceneObject>& gone : {attacker_, defender_, portrait_, stage_}) {
        EXPECT_FALSE(gone);
    }
    EXPECT_TRUE(box) << "only forgotten";
    // Still the one call from the end of the show: DisposePreload adds none.
    EXPECT_EQ(Count("finished"), 1);
}

// The damage of 50 differs from the default of 200, so finding it again proves that the last
// show's values were reused. The roles are cached and shared by both shows, so a driver that was
// added without removing the old one would be counted twice.
TEST_F(Cutscene, AnEmptyShowStringReplaysTheLastAndDriversAreReplaced) {
    Start(ShowSpec{.defdmg = "50"});
    Manager().SkipCutscene();
    Lua("Game.GorvandelShowManager.Instance:Show(1, 1, 1, '', '')");
    RunFrames(2);
    EXPECT_EQ(Manager().defdmg, 50);
    EXPECT_TRUE(Manager().HasInit);
    EXPECT_EQ(portrait_->GetComponents<LiHuiAnimation>().size(), 1u);
    EXPECT_EQ(attacker_->Find("Atk")->GetComponents<AttackAnimation>().size(), 1u);
    Manager().SkipCutscene();
    EXPECT_EQ(Count("finished"), 2);
}

}  // namespace
}  // namespace tactics

namespace tactics {
namespace {

// The attack camera and the cameras' parent have the flip component on both sides, and its flag
// tells whether to mirror. The defence camera gets the component only when the enemy attacks, so
// there its presence is checked.
TEST_F(Cutscene, MirrorsTheEnemysAttacks) {
    for (const bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer);
        Start(ShowSpec{.isPlayer = isPlayer ? "true" : "false"});
        GorvandelShowManager& manager = Manager();
        EXPECT_EQ(manager.atk_camera->GetComponent<MirrorFlipCamera>()->flipHorizontal, !isPlayer);
        EXPECT_EQ(manager.camera_parent->GetComponent<MirrorFlipCamera>()->flipHorizontal,
                  !isPlayer);
        const Handle<MirrorFlipCamera> defence =
            manager.def_camera->GetComponent<MirrorFlipCamera>();
        EXPECT_EQ(static_cast<bool>(defence), !isPlayer);
        manager.SkipCutscene();
    }
}

}  // namespace
}  // namespace tactics

namespace tactics {
namespace {

// The first show is dropped without its finish callback, so the count is 1 after the skip of the
// second. Two cameras and one UI copy show that nothing of the first is left over.
TEST_F(Cutscene, ANewShowReplacesOneStillRunning) {
    Start();
    Start(ShowSpec{.defdmg = "300"});
    EXPECT_EQ(Manager().GetRoot().GetComponentsInChildren<Camera>(Search::IncludeInactive).size(),
              2u);
    RunFrames(1);
    int copies = 0;
    for (const Handle<SceneObject>& child : Manager().GetRoot().Children()) {
        copies += child->Name().starts_with("UI_Root") ? 1 : 0;
    }
    EXPECT_EQ(copies, 1);
    Manager().AttackAnimation->OnHitAnimationEvent();
    // 600 - 300 = 300: the hit uses the new show's damage and health, and not what the replaced
    // one had.
    EXPECT_EQ(Manager().enemy_TextHp->text, "300 / 1000");
    Manager().SkipCutscene();
    EXPECT_EQ(Count("finished"), 1);
}

}  // namespace
}  // namespace tactics

/*
 * Plays effects in a small simulated game and checks where they end up: still listed, parked in
 * the pool for reuse, or destroyed. The Effects fixture packs the prefabs and sets up camera, UI
 * and pools before a test shows anything; tests then call the manager from C++ or through the Lua
 * global fx. Game time moves on when a test runs frames, so the order of shows, steps and checks
 * matters. The Parabola tests compare a throw preview's dashes and marker with flight times worked
 * out by hand.
 */
#include "frame/effects/fx_manager.h"
#include "frame/effects/fx_parabola.h"
#include "frame/pools/pool_manager.h"
#include "frame/ui/ui_manager.h"
#include "frame/ui/ui_services.h"
#include "platform/scene/physics.h"
#include "support/game_test.h"

namespace tactics {
namespace {

// Tests ask for "Spark"; the manager resolves that to this full path, the key of its template
// cache and the value of FxName.
constexpr const char* kSpark = "ABOriginal/Fx/Prefab/Spark.prefab";

class Effects : public GameTest {
protected:
    Effects() {
        AddContent(kSpark, R"({"name": "Spark", "components": [
            {"type": "FxComponent", "Life": 2, "Group": "hit.small"}]})");
        AddContent("ABOriginal/Fx/Prefab/Ball.prefab", R"({"name": "Ball", "components": [
            {"type": "FxComponent"}, {"type": "TrailRenderer", "time": 0.3}]})");
        AddContent("ABOriginal/Fx/Prefab/Land.prefab", R"({"name": "Land", "components": [
            {"type": "FxComponent", "Life": 10}]})");
        PackContent();
        Spawn(
            R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
        ui = SceneObject::Create("Mgr_UI")->AddComponent<CMgrUI>();
        ui->Init();
        CMgrPool::Instance().Setup();
        Lua("fx = Game.CMgrFx.Instance");
    }

    /// Runs fixed steps until the effect is no longer listed; the seconds that took.
    double SecondsToRetire(const Handle<FxComponent>& fx) {
        // The 10 s cap ends the loop for an effect that does not retire, so the caller's
        // comparison fails instead of the test hanging.
        double seconds = 0;
        while (manager._ListFx.Contains(fx) && seconds < 10) {
            RunFrames(1);
            seconds += kFrameSeconds;
        }
        return seconds;
    }

    // Matches the start of the name, since copies can carry a suffix such as "(Clone)". Callers
    // keep the handles to see later whether the objects were destroyed.
    std::vector<Handle<SceneObject>> Named(const char* name, SceneObject& root) {
        std::vector<Handle<SceneObject>> found;
        for (const Handle<SceneObject>& child : root.Children()) {
            if (child->Name().starts_with(name)) {
                found.push_back(child);
            }
        }
        return found;
    }

    CMgrFx& manager = CMgrFx::Instance();
    Handle<CMgrUI> ui;
};

TEST_F(Effects, ShowsCopyOneCachedTemplateAndReuseRetiredEffects) {
    // Lists one placeholder effect, which is why the count after two shows is 3 and not 2.
    manager.initGame();
    EXPECT_EQ(manager.GetCount(), 1) << "the placeholder";
    const Handle<FxComponent> first = manager.ShowFx("Spark", Vector3(1, 2, 3));
    EXPECT_EQ(first->FxName, kSpark);
    EXPECT_THAT(first->Owner().Position(), IsNear(Vector3(1, 2, 3)));
    EXPECT_EQ(&*first->Owner().Parent(), &manager.Owner());
    EXPECT_EQ(manager.prefabCacheDict.Count(), 1);
    EXPECT_TRUE(manager.Exist(kSpark));
    EXPECT_FALSE(manager.Exist("Spark"));
    EXPECT_TRUE(Eval<bool>("fx:ShowFx('Spark') ~= nil"));
    EXPECT_EQ(manager.GetCount(), 3);

    // Disposing twice must park the object once. With two pool entries for one object, the last
    // show of this test would hand out first while again still uses it.
    first->DisposeSelf();
    first->DisposeSelf();
    EXPECT_FALSE(first->Owner().IsActiveSelf()) << "parked in the pool";
    manager.RemoveFx(first);
    const Handle<FxComponent> again = manager.ShowFx("Spark");
    EXPECT_EQ(again, first) << "the pooled one comes back";
    EXPECT_TRUE(again->Owner().IsActiveInHierarchy());
    EXPECT_NE(manager.ShowFx("Spark"), first) << "it was parked once, not twice";
}

TEST_F(Effects, LifetimesRunOnFixedStepsTimesTheSpeed) {
    // The effect spends 1 s of its 2 s life at normal speed. At speed 2 the remaining 1 s takes
    // 0.5 s, so it ends at 1.5 s, and 1.52 allows for one more step. The tolerance accepts 1.499
    // to 1.541 s.
    const struct {
        const char* name;
        float life;
        float speed;  // from 1 s on
        double retiredAt;
    } cases[] = {{"plain", 2, 1, 2.02}, {"twice as fast", 2, 2, 1.52}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<FxComponent> fx = manager.ShowFx("Spark");
        fx->Life = c.life;
        RunSeconds(1);
        // The group "hit" also covers Spark's "hit.small", and the new speed reaches an effect
        // that is already running.
        manager.SetFxSpeed("hit", c.speed);
        EXPECT_NEAR(1 + SecondsToRetire(fx), c.retiredAt, 0.021);
        EXPECT_FALSE(fx->Owner().IsActiveSelf());
    }
    const Handle<FxComponent> endless = manager.ShowFx("Spark");
    // A negative Life means no expiry: after 5 s, well past the prefab's 2 s, the effect is still
    // listed.
    endless->Life = -1;
    RunSeconds(5);
    EXPECT_TRUE(manager._ListFx.Contains(endless));
    // Without NeedCache, Dispose sends the object to the destroy queue. Its parent is read before
    // another frame runs, because the queue works through its objects as frames pass.
    endless->NeedCache = false;
    endless->Dispose(false);
    EXPECT_FALSE(manager._ListFx.Contains(endless));
    EXPECT_EQ(endless->Owner().Parent()->Name(), "Pool_Destory") << "destroyed, not pooled";
}

TEST_F(Effects, InitListsAnEffectOnceAndADeadCopyIsLoadedAgain) {
    const Handle<FxComponent> fx = manager.ShowFx("Spark");
    // ShowFx has already initialised the effect, so these calls must find it listed and leave the
    // count at 1.
    fx->Init(kSpark);
    fx->Init(kSpark);
    EXPECT_EQ(manager.GetCount(), 1);
    // Leaves a dead handle under the key, which the next show must notice and replace by loading
    // the template anew. Two effects are then listed, and destroying the first brings the count
    // back to 1.
    manager.prefabCacheDict[kSpark]->DestroyNow();
    EXPECT_TRUE(manager.ShowFx("Spark"));
    EXPECT_TRUE(manager.prefabCacheDict[kSpark]) << "made again";
    fx->Owner().DestroyNow();
    EXPECT_EQ(manager.GetCount(), 1) << "a destroyed effect leaves the list";
}

TEST_F(Effects, AnEffectInitialisedAgainIsParkedOnceWhenItsLifeEnds) {
    const Handle<FxComponent> fx = manager.ShowFx("Spark");
    fx->Init(kSpark);
    fx->Life = 0.1f;
    // The 0.2 s outlast the 0.1 s life, so the effect has already parked itself when DisposeSelf
    // follows. A second pool entry would make both shows below return fx.
    RunSeconds(0.2);
    fx->DisposeSelf();
    EXPECT_EQ(manager.ShowFx("Spark"), fx);
    EXPECT_NE(manager.ShowFx("Spark"), fx) << "one object is never handed to two shows";
}

TEST_F(Effects, UIEffectsGoUnderTheirParentOrTheScaledRoot) {
    EXPECT_FALSE(manager.ShowUIFx("Nothing", nullptr));
    const Handle<SceneObject> panel = SceneObject::Create("Panel", *ui->GetUIScaleRoot());
    const Handle<FxComponent> under = manager.ShowUIFx("Spark", panel);
    EXPECT_EQ(under->Owner().Parent(), panel);
    EXPECT_THAT(under->Owner().LocalPosition(), IsNear(Vector3(0)));
    const Handle<FxComponent> loose = manager.ShowUIFx("Spark", nullptr);
    EXPECT_EQ(loose->Owner().Parent(), ui->GetUIScaleRoot());

    const Handle<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    // An effect shown with a canvas is sorted one above it: 7 gives 8 here, and 20 gives 21 on
    // reuse.
    canvas->sortingOrder = 7;
    const Handle<FxComponent> sorted = manager.ShowUIFx("Spark", panel, Vector3(5, 5, 0), canvas);
    EXPECT_EQ(sorted->Owner().GetComponent<UIDepth>()->SortingOrder, 8);
    // The trail joins after the first show. No frame runs between the reuse and its check, so
    // ShowUIFx itself must pass the order 21 on to the trail.
    const Handle<TrailRenderer> drawn = sorted->Owner().AddComponent<TrailRenderer>();
    RunFrames(1);
    sorted->Dispose(false);
    canvas->sortingOrder = 20;
    const Handle<FxComponent> reused = manager.ShowUIFx("Spark", panel, Vector3(0), canvas);
    EXPECT_EQ(reused, sorted);
    EXPECT_EQ(drawn->sortingOrder, 21) << "a reused effect is drawn at the new order";
    EXPECT_THAT(LuaError("fx:ShowUIFx('Nothing', nil, Engine.Vector3(0, 0, 0))"),
                HasSubstr("no UI effect"));
}

TEST_F(Effects, CurvedBallFlightsLandCallBackAndCleanUp) {
    Lua("each, done, got = 0, 0, nil");
    // One ball is made for each whole number from 1 that lies below the count: none for the
    // default of 1, three for 4, and one for both 1.5 and 2.
    EXPECT_TRUE(
        Eval<bool>("fx:ShowBallFx('Ball', 'Land', Engine.Vector3(0, 0, 0), "
                   "Engine.Vector3(0, 0, 0))"));
    EXPECT_EQ(manager.GetCount(), 0) << "a count of 1 makes no ball";

    Lua("fx:ShowBallFx('Ball', 'Land', Engine.Vector3(0, 0, 0), Engine.Vector3(3, 2, 0), 4,"
        "  function(u) each = each + 1 end, function(u) done = done + 1; got = u end, 2, nil, "
        "'x')");
    SceneObject& root = *ui->GetUIRoot();
    const std::vector<Handle<SceneObject>> balls = Named("Ball", root);
    ASSERT_EQ(balls.size(), 3u);
    for (const Handle<SceneObject>& ball : balls) {
        EXPECT_EQ(ball->GetComponent<UIDepth>()->SortingOrder, 4000);
        EXPECT_FLOAT_EQ(ball->Position().z, 100);
    }
    EXPECT_TRUE(manager.goMaxLength);
    RunSeconds(6);
    EXPECT_EQ(Eval<int>("done"), 1) << "once, not once a ball";
    for (const Handle<SceneObject>& ball : balls) {
        EXPECT_FALSE(ball) << "destroyed by the flight, never pooled";
    }
}

TEST_F(Effects, TheLongestBallAlsoLandsAndCallsBack) {
    Lua("each, done, got = 0, 0, nil");
    // The single ball is also the longest flight, so it must run both the per-ball callback and
    // the final one, which receives the last argument, "x".
    Lua("fx:ShowBallFx('Ball', 'Land', Engine.Vector3(0, 0, 0), Engine.Vector3(3, 2, 0), 1.5,"
        "  function(u) each = each + 1 end, function(u) done = done + 1; got = u end, 2, nil, "
        "'x')");
    SceneObject& root = *ui->GetUIRoot();
    ASSERT_EQ(Named("Ball", root).size(), 1u);
    const Handle<SceneObject> ball = Named("Ball", root)[0];
    // Stops on the first frame after the final callback, while the ball still exists and sits at
    // the target. A longer fixed wait could run into its destruction.
    ASSERT_TRUE(RunUntil([&] { return Eval<int>("done") > 0; }));
    EXPECT_THAT(ball->Position(), IsNear(Vector3(3, 2, 100), 1e-3f));
    EXPECT_EQ(Eval<int>("each"), 1);
    EXPECT_EQ(Named("Land", root).size(), 1u);
    EXPECT_EQ(Eval<std::string>("got"), "x");

    // Start and target coincide, so the real path length is 0, and dividing by it would give NaN.
    // A length of 1 is used instead, which keeps the ball in place.
    manager.ShowBallFx("Ball", "Land", Vector3(1, 1, 0), Vector3(1, 1, 0), 2);
    const Handle<SceneObject> still = Named("Ball", root).back();
    RunSeconds(2.5);
    EXPECT_THAT(still->Position(), IsNear(Vector3(1, 1, 100))) << "a path of length 1, not NaN";
}

TEST_F(Effects, TwoLegFlightsLandAtTheTarget) {
    // Each lands within 1.4 s, is hidden at 3 s and is destroyed from 3 s on.
    manager.ShowFlyBallFx("Ball", "Land", Vector3(0), Vector3(2, 1, 0), 3, 2);
    SceneObject& root = *ui->GetUIRoot();
    const std::vector<Handle<SceneObject>> balls = Named("Ball", root);
    ASSERT_EQ(balls.size(), 2u);
    // 2.9 s lies between the landing and the end at 3 s, so both balls must still exist and rest
    // at the target.
    RunSeconds(2.9);
    for (const Handle<SceneObject>& ball : balls) {
        ASSERT_TRUE(ball) << "still waiting for its destruction";
        EXPECT_THAT(ball->Position(), IsNear(Vector3(2, 1, 100), 1e-3f));
    }
    EXPECT_EQ(Named("Land", root).size(), 2u);
    RunSeconds(0.15);
    for (const Handle<SceneObject>& ball : balls) {
        EXPECT_TRUE(!ball || !ball->IsActiveSelf()) << "hidden when its life ended, not pooled";
    }
    // Finding nothing here shows that the balls were not parked. A parked ball could be handed to
    // a new show and then be destroyed by its old flight.
    EXPECT_TRUE(CMgrPool::Instance().GetCache(CMgrPool::POOL_CACHE_FX,
                                              "ABOriginal/Fx/Prefab/Ball.prefab",
                                              nullptr) == nullptr);
    const Handle<FxComponent> another = manager.ShowUIFx("Ball", nullptr);
    RunSeconds(3);
    for (const Handle<SceneObject>& ball : balls) {
        EXPECT_FALSE(ball);
    }
    EXPECT_TRUE(another) << "a later show is not taken down by an earlier flight";
}

TEST_F(Effects, DetachedTrailsAndParticlesGoBackWhenTheyHaveFaded) {
    const Handle<SceneObject> home = SceneObject::Create("Home");
    const Handle<SceneObject> away = SceneObject::Create("Away");
    const Handle<SceneObject> sparks = Spawn(R"({"name": "Sparks", "position": [1, 0, 0],
        "components": [{"type": "ParticleSystem", "rateOverTime": 50, "startLifetime": 0.5}]})");
    sparks->SetParent(home, false);
    RunSeconds(0.2);
    const Handle<ParticleSystem> system = sparks->GetComponent<ParticleSystem>();
    // The record keeps the parent to return to, so it must be made before the move. Emission stops
    // here at 0.2 s, and particles live 0.5 s, so the last is gone by about 0.7 s: the check at
    // 0.5 s finds some alive, the one at 0.8 s none.
    manager.addParticleSystemDelay(system);
    sparks->SetParent(away, true);
    EXPECT_FALSE(system->IsEmitting());
    RunSeconds(0.3);
    EXPECT_EQ(sparks->Parent(), away) << "its particles still live";
    RunSeconds(0.3);
    EXPECT_EQ(sparks->Parent(), home);
    EXPECT_THAT(sparks->LocalPosition(), IsNear(Vector3(1, 0, 0)));
    manager.removeParticleSystemDelay(system);  // none left: nothing happens

    const Handle<TrailRenderer> trail =
        SceneObject::Create("Trail", *home)->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    manager.addTrailDelay(trail);
    trail->Owner().SetParent(away);
    RunSeconds(0.4);
    EXPECT_EQ(trail->Owner().Parent(), away);
    RunSeconds(0.2);
    EXPECT_EQ(trail->Owner().Parent(), home);

    manager.addTrailDelay(trail);
    trail->Owner().SetParent(away);
    // The trail hangs under away by now, so it outlives home. With no parent to return to, it
    // stays where it is.
    home->DestroyNow();
    RunSeconds(1);
    EXPECT_EQ(trail->Owner().Parent(), away) << "a dead parent drops the record";
    EXPECT_TRUE(manager.trailDelayInfoList.IsEmpty());

    // So does a dead trail or system, and the records after it still go back.
    const Handle<SceneObject> keeper = SceneObject::Create("Keeper");
    manager.addTrailDelay(trail);
    // This dead record stands ahead of the one for later. Clearing it must neither throw nor end
    // the pass early, or later would stay under away.
    trail->Owner().DestroyNow();
    const Handle<TrailRenderer> later =
        SceneObject::Create("Later", *keeper)->AddComponent<TrailRenderer>();
    later->time = 0.1f;
    manager.addTrailDelay(later);
    later->Owner().SetParent(away);
    const Handle<ParticleSystem> gone =
        SceneObject::Create("Gone", *keeper)->AddComponent<ParticleSystem>();
    manager.addParticleSystemDelay(gone);
    gone->Owner().DestroyNow();
    RunSeconds(0.3);
    EXPECT_EQ(TakeUncaughtCount(), 0);
    EXPECT_EQ(later->Owner().Parent(), keeper);
    EXPECT_TRUE(manager.trailDelayInfoList.IsEmpty() && manager.psDelayInfoList.IsEmpty());
}

// Sets up a preview at speed 5, whose dashes hang under the launcher's child "Arc". The fields are
// filled in the AddComponent callback because a preview without player or marker throws at its
// start.
class Parabola : public GameTest {
protected:
    Parabola() {
        launcher = Spawn(R"({"name": "Launcher", "children": [{"name": "Arc"}]})");
        marker = SceneObject::Create("Marker");
        arc = launcher->AddComponent<FxParabola>([&](FxParabola& preview) {
            preview.player = launcher;
            preview.Bullseye = marker;
            preview.startVelocity = 5;
            preview.HitLayer = kAllLayers;
        });
    }

    // Dashes past a hit are disabled but stay in the list, so the list's own count does not tell
    // what is visible.
    int Shown() const {
        int shown = 0;
        for (const Handle<LineRenderer>& dash : arc->LineRendererList) {
            shown += dash->IsEnabled() ? 1 : 0;
        }
        return shown;
    }

    Handle<SceneObject> launcher, marker;
    Handle<FxParabola> arc;
};

TEST_F(Parabola, WithoutAHitEveryDashShowsAndTheMarkerHides) {
    RunFrames(2);
    ASSERT_EQ(arc->LineRendererList.Count(), 40);
    EXPECT_EQ(arc->LineRendererList[0]->Owner().Parent(), launcher->Find("Arc"));
    EXPECT_EQ(arc->LineRendererList[3]->Owner().Name(), "Arc_3");
    EXPECT_EQ(Shown(), 40);
    EXPECT_FALSE(marker->IsActiveSelf());
    // 40 dashes of 0.075 s span 3 s, so the last ends at the offset plus 3 s. With an offset of 0
    // that is 15 units ahead.
    const Vector3 forward = launcher->Forward();
    EXPECT_THAT(arc->LineRendererList[39]->GetPosition(1),
                IsNear(forward * 5.0f * (arc->currentTimeOffset + 3), 1e-3f))
        << "a straight line without gravity";
}

TEST_F(Parabola, AHitEndsTheDashesAndPlacesTheMarker) {
    RunFrames(1);
    const Vector3 forward = launcher->Forward();
    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    // The wall is 0.1 thick, so a centre at 5.05 puts its near face at 5. At speed 5 the hit comes
    // after 1 s.
    wall->SetPosition(forward * 5.0f + forward * 0.05f);
    wall->SetRotation(launcher->Rotation());
    wall->AddComponent<BoxCollider>()->size = Vector3(10, 10, 0.1f);
    arc->segmentBreak = 0;
    RunFrames(1);
    EXPECT_NEAR(arc->hitTime, 1.0f, 1e-3);
    EXPECT_TRUE(marker->IsActiveSelf());
    EXPECT_THAT(marker->Position(), IsNear(forward * 5.0f + kUp * 0.1f, 1e-3f));
    // Dashes of 0.075 s: the next dash of dash k starts at o + (k + 1) × 0.075.
    const int expected = static_cast<int>((1.0f - arc->currentTimeOffset) / 0.075f);
    // With an offset of 0, 13.33 is cut to 13: dash 12 shows because the next starts at 0.975 s,
    // but dash 13 does not, as the next would start at 1.05 s, past the hit.
    EXPECT_EQ(Shown(), expected);
    wall->SetLayer(5);
    arc->HitLayer = kAllLayers & ~LayerBit(5);
    RunFrames(1);
    EXPECT_TRUE(marker->IsActiveSelf()) << "later tests never hide it";
    EXPECT_EQ(Shown(), 40) << "the wall's layer is not hit";
    // Opening the mask again before the wall goes ensures that the 40 dashes are due to the
    // missing wall, not to the layer.
    arc->HitLayer = kAllLayers;
    wall->DestroyNow();
    RunFrames(1);
    EXPECT_EQ(Shown(), 40);
}

TEST_F(Parabola, APreviewNeedsItsLauncherAndItsMarker) {
    const Handle<FxParabola> unaimed = SceneObject::Create("Unaimed")->AddComponent<FxParabola>();
    const Handle<FxParabola> unmarked =
        SceneObject::Create("Unmarked")->AddComponent<FxParabola>([&](FxParabola& preview) {
            preview.player = launcher;
        });
    RunFrames(1);
    EXPECT_GE(TakeUncaughtCount(), 2) << "at their start, and for the first at every step";
    const std::string log = TakeLog(LogLevel::Error);
    EXPECT_THAT(log, HasSubstr("SceneObject"));
    EXPECT_TRUE(unaimed->LineRendererList.Count() == 0 && unmarked->LineRendererList.Count() == 0);
}

}  // namespace
}  // namespace tactics

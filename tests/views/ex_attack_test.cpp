/*
 * Runs EX attack sequences through the Lua call New_ExAni and checks, second by second, what they
 * hide, show and put back. A test fills an ExRow, Start prints it as Lua and runs it, and the test
 * clock then advances while small probes read the unit views, the stage, the camera, the movie
 * player and the music. A Lua function set as Game.CAddSkill.ExNext counts into a global, so Nexts
 * tells whether a sequence has reached its restore. Speed, music and that hook are static state:
 * the constructor sets them before a sequence may start, and the destructor undoes them. Tests
 * that run several rows in one fixture set the counter back to 0 wherever a round has raised it.
 */
#include <string>

#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/skill_queue.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/camera/part_stroke.h"
#include "battle_stage/stage/battle_manager.h"
#include "frame/content/resources.h"
#include "frame/sound/sound_manager.h"
#include "platform/core/file.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "presentation/effects/effect_table.h"
#include "presentation/ex/effect_video.h"
#include "presentation/unit_view/unit_view.h"
#include "support/ex_scene.h"
#include "support/game_test.h"
#include "support/movies.h"

namespace tactics {
namespace {

/// One EX row as the scripts hand it to New_ExAni. The defaults: the movie at 2 s, shown 3 s; the
/// 3D effect "Burst" at once for 4 s; the main target on its hit anchor at 1 s, back at 3 s; the
/// restore at 7 s.
struct ExRow {
    // The first id is the main target, the one moved onto the effect's hit anchor. An id of 0 is
    // accepted although no unit has it, while an unknown one such as 99 makes the call fail; an
    // empty list is allowed too.
    std::vector<int> hitIds = {7, 0, 9};
    // The restore comes `length` seconds after the movie starts, not after the call: 2 + 5 = 7 s
    // here. A movie that starts later moves the restore with it.
    float delay = 2, length = 5;
    std::string movie = "Movie", sound = "0";
    float soundDelay = 0;
    // The starting position is in percent of the screen, across and up. It places the target only
    // when the row has no hit anchor, but an EX row with a malformed value is refused either way.
    std::string startingPosition = "50,40", endObject = "1", endpoint = "3";
    // The end position says where the effect stands. The animation needs at least four names
    // parted by semicolons: the first is the effect and the fourth the hit anchor, or 0 for none.
    std::string endPosition = "0", animation = "Burst;Rig/Cam;AtkPos;HitPos";
    // Each piece joins two numbers with an underscore; a word or a gap in place of a number gets
    // an EX row refused.
    std::string type = "0_3,0_4";
    // 2 marks an EX row. With 1 the sequence still runs and ends, but a bad endObject or type goes
    // unnoticed because neither is parsed.
    int kind = 2;
};

/// A battle scene with the stage, the camera, the battle state, the effect table and the movie
/// player; the attacker 1 of template 101 on the left, whose movie is in the content cache, and
/// the units 7 and 9 on the right. The fight runs at speed 2 with the music at 0.8.
class ExAttack : public GameTest {
protected:
    ExAttack() {
        const ExScene scene = MakeExScene(*this);
        player = scene.player;
        movie = scene.movie;
        quadRenderer = scene.quadRenderer;
        background = scene.background;
        stage = CKQBattleMgr::Instance();
        attacker = Create(1, 101, true, 2, 1);
        Create(7, 201, false, 1, 1);
        Create(9, 202, false, 2, 2);
        CKQBattleLoop::setIsFight(true);
        // Speed 2 and volume 0.8 differ from the usual 1, so a sequence that restored fixed values
        // instead of the ones it found would fail the tests.
        CKQBattleMgr::SetGameSpeed(2);
        CMgrAudio::SetVolume(AudioInfo::AudioType::BGM, 0.8f);
        SetGlobal("attacker", attacker);
        Lua("nexts = 0; Game.CAddSkill.ExNext = function() nexts = nexts + 1 end");
    }

    // These values are static and would carry over into the next test. ExNext matters most, as it
    // still holds the Lua function that counts for this one.
    ~ExAttack() override {
        CAddSkill::ExNext = nullptr;
        CKQBattleLoop::setIsFight(false);
        CKQBattleMgr::SetGameSpeed(1);
        Time::SetScale(1);
        CMgrAudio::SetVolume(AudioInfo::AudioType::BGM, 1);
        CKQEffectShowMgr::ClearAllEffects();
    }

    static Handle<CAnimation> Create(int gameId, int templateId, bool isLeft, int column, int row) {
        return AddExUnit(gameId, templateId, isLeft, column, row);
    }

    /// The call the scripts make, as Lua text.
    static std::string Call(const ExRow& r) {
        std::string ids;
        for (const int id : r.hitIds) {
            ids += fmt::format("{}{}", ids.empty() ? "" : ", ", id);
        }
        // The outer brace pairs are escapes, so the ids print as a Lua table: {7, 0, 9} for the
        // defaults and {} for no ids. Texts go between single quotes unescaped, so a row's text
        // must not contain one.
        return fmt::format(
            "attacker:New_ExAni({{{}}}, {}, {}, '{}', '{}', {}, '0', '{}', '{}', '{}', '{}', '{}', "
            "'{}', {}, 0, 0)",
            ids, r.delay, r.length, r.movie, r.sound, r.soundDelay, r.startingPosition, r.endObject,
            r.endpoint, r.endPosition, r.animation, r.type, r.kind);
    }

    void Start(const ExRow& row) { Lua(Call(row)); }

    int Nexts() { return Eval<int>("nexts"); }
    static Handle<CAnimation> View(int gameId) {
        return CKQBattleLoop::Instance->AllRole[gameId]->MyAni.As<CAnimation>();
    }
    static bool Shown(int gameId) { return View(gameId)->MyAnimation->Owner().IsActiveSelf(); }
    static float Music() { return CMgrAudio::Volume(AudioInfo::AudioType::BGM); }
    bool ExCameraOpen() const {
        return CMgrCamera::Instance().ExAnimationCamera->Owner().IsActiveSelf();
    }
    // Both conditions count: an active player whose quad is disabled is not showing a movie.
    bool MovieShown() const { return player->EXUSM->IsActiveSelf() && quadRenderer->IsEnabled(); }
    // Finds the running copy of the 3D effect as the parent of its hit anchor. The result is null
    // once the effect is gone, and also for a row that names no hit anchor.
    static Handle<SceneObject> Copy() {
        const Handle<SceneObject> anchor = CKQBattleMgr::Instance()->Q3dEffHitPos;
        return anchor ? anchor->Parent() : nullptr;
    }

    /// What must hold once an EX is over, however it ended.
    void ExpectTheBattleBack() {
        EXPECT_FLOAT_EQ(Time::Scale(), 2);
        EXPECT_FLOAT_EQ(Music(), 0.8f);
        // A player without a mirror component passes as not mirrored.
        EXPECT_FALSE(player->Mirror && player->Mirror->flipHorizontal);
        EXPECT_FALSE(ExCameraOpen());
    }

    Handle<CKQBattleMgr> stage;
    Handle<SceneObject> background;
    Handle<MoviePlayer> movie;
    Handle<MeshRenderer> quadRenderer;
    Handle<CEffectVideo> player;
    Handle<CAnimation> attacker;
};

TEST_F(ExAttack, TheSequenceKeepsItsTimeLineAndPutsEverythingBack) {
    const Handle<SceneObject> target = &View(7)->Owner();
    // The grab hangs the target under the effect's anchor, so both the old parent and the old
    // position are needed to prove that it came back.
    const Handle<SceneObject> slot = target->Parent();
    const Vector3 slotPosition = target->Position();
    Start({});
    // At the call: the stage empties down to the attacker, at speed 1.
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(7));
    EXPECT_FALSE(Shown(9));
    EXPECT_FALSE(attacker->myHpUi->Owner().IsActiveSelf());
    EXPECT_EQ(attacker->CheckAniName(), "dj");
    // The speed drops at the call itself, while the music keeps its volume until the movie starts.
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Music(), 0.8f);
    // The file follows from the attacker's template id, 101, and not from the row's movie text.
    // The player already has it at the call, 2 s before it is shown.
    EXPECT_EQ(movie->Url(),
              CMgrRes::Instance().GetResPath("ABOriginal/Role/101/CriUsm/role.usm", true));

    // The moments bracket the changes by 0.1 s. The camera opens 0.8 s before the movie, at 2 -
    // 0.8 = 1.2 s, so it is shut at 1.1 and open at 1.3. The grab and the return count from the
    // movie's start: 2 + 1 = 3 s and 2 + 3 = 5 s. The restore at 2 + 5 = 7 s lies between the last
    // two rows. From the movie to the restore the music is at half, 0.8 / 2 = 0.4.
    const struct {
        double at;
        bool camera, flash, movie, attackerShown, uiShown, onAnchor;
        float music;
        int nexts;
    } moments[] = {
        {1.1, false, false, false, true, true, false, 0.8f, 0},
        {1.3, true, true, false, true, true, false, 0.8f, 0},
        {2.1, false, true, true, false, false, false, 0.4f, 0},
        {3.1, false, false, true, false, false, true, 0.4f, 0},
        {5.1, false, false, false, false, false, false, 0.4f, 0},
        {6.9, false, false, false, false, false, false, 0.4f, 0},
        {7.1, false, false, false, true, true, false, 0.8f, 1},
    };
    double now = 0;
    for (const auto& m : moments) {
        RunSeconds(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_EQ(ExCameraOpen(), m.camera);
        EXPECT_EQ(static_cast<bool>(attacker->MyAnimation->Owner().Find("Flash(Clone)")), m.flash);
        EXPECT_EQ(MovieShown(), m.movie);
        EXPECT_EQ(Shown(1), m.attackerShown);
        EXPECT_EQ(stage->M_UIRoot->IsActiveSelf(), m.uiShown);
        EXPECT_EQ(background->IsActiveSelf(), m.uiShown);
        // Without an effect the anchor is null, and a target without a parent would compare equal
        // to it. The second term keeps that from counting as being on the anchor.
        EXPECT_EQ(target->Parent() == CKQBattleMgr::Instance()->Q3dEffHitPos && target->Parent(),
                  m.onAnchor);
        EXPECT_FLOAT_EQ(Music(), m.music);
        EXPECT_EQ(Nexts(), m.nexts);
        EXPECT_FLOAT_EQ(Time::Scale(), m.nexts ? 2 : 1);
    }
    // Back in its slot, and everything shown again with the outline on.
    EXPECT_EQ(target->Parent(), slot);
    EXPECT_THAT(target->Position(), IsNear(slotPosition));
    EXPECT_TRUE(Shown(7));
    EXPECT_TRUE(Shown(9));
    EXPECT_TRUE(attacker->myHpUi->Owner().IsActiveSelf());
    EXPECT_TRUE(CMgrCamera::Instance().M_PartStroke->IsEnabled());
    EXPECT_FALSE(Copy());
    ExpectTheBattleBack();
    // Runs on past the end to catch a second call of ExNext.
    RunSeconds(2);
    EXPECT_EQ(Nexts(), 1);
    TakeLog();
}

TEST_F(ExAttack, EarlyMoviesAndPausesMoveTheTimeLine) {
    // The camera needs its 0.8 s before the movie. With a delay of 0.5 it would be due at -0.3 s,
    // so it opens on the next frame and pushes the rest back: movie at 0.02 + 0.8 = 0.82 s,
    // restore at 0.82 + 5 = 5.82 s. A pause adds its full length: 3 + 1.2 = 4.2 s, 3 + 2 = 5 s and
    // 3 + 7 = 10 s.
    const struct {
        const char* name;
        float delay;
        double pause;
        double cameraAt, movieAt, restoreAt;
    } cases[] = {
        {"D 0.5: the camera on the next frame", 0.5f, 0, 0.02, 0.82, 5.82},
        {"paused 3 s at the call", 2, 3, 4.2, 5, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage->IsPause = c.pause > 0;
        Start({.delay = c.delay});
        const double start = Time::PreciseNow();
        const auto since = [&] { return Time::PreciseNow() - start; };
        // -1 means not seen yet, so an event that never happens fails its comparison below.
        double cameraAt = -1, movieAt = -1, restoreAt = -1;
        while (since() < c.restoreAt + 0.5) {
            // The clock may come out a hair under the round number, and without the tolerance the
            // pause would then last a frame longer.
            if (stage->IsPause && since() >= c.pause - 1e-6) {
                stage->IsPause = false;
            }
            RunFrames(1);
            if (cameraAt < 0 && ExCameraOpen()) {
                cameraAt = since();
            }
            if (movieAt < 0 && MovieShown()) {
                movieAt = since();
            }
            if (restoreAt < 0 && Nexts() > 0) {
                restoreAt = since();
            }
        }
        // Within the 0.1 s of the pause test and a frame.
        EXPECT_NEAR(cameraAt, c.cameraAt, 0.12);
        EXPECT_NEAR(movieAt, c.movieAt, 0.12);
        EXPECT_NEAR(restoreAt, c.restoreAt, 0.12);
        // Held tighter than the moments themselves: a pause noticed late shifts the camera and the
        // movie together, so the gap between them must stay 0.8 s.
        EXPECT_NEAR(movieAt - cameraAt, 0.8, 0.03);
        ExpectTheBattleBack();
        Lua("nexts = 0");
    }
    TakeLog();
}

TEST_F(ExAttack, TheRowsTextsPlaceTheEffectAndTheTarget) {
    // Moves the figure off the origin, so that an effect placed on the attacker cannot be mistaken
    // for one left at the origin.
    attacker->Owner().Find("Watch_3D(Clone)")->SetPosition({-120, 5, 0});
    // Three numbers are a world point. A fourth number of 1 puts the effect on the attacker's
    // figure instead, here at -120, 5, 0. A single word gives no place and leaves the origin.
    // effectAt is not read for the row without an anchor.
    const struct {
        const char* name;
        std::string endPosition, animation, startingPosition;
        Vector3 effectAt;
        bool onAnchor;
    } cases[] = {
        {"at a world point", "100,50,10", "Burst;0;AtkPos;HitPos", "0,0", {100, 50, 10}, true},
        {"on the attacker", "0,0,0,1", "Burst;0;AtkPos;HitPos;0.5;1", "0,0", {-120, 5, 0}, true},
        {"a single token: the origin", "Spot", "Burst;0;AtkPos;HitPos", "0,0", {0, 0, 0}, true},
        {"no anchor: to the screen point", "0", "Burst;0;AtkPos;0", "50,40", {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<SceneObject> target = &View(7)->Owner();
        const Vector3 slotPosition = target->Position();
        // With these numbers the grab falls at about 0.8 + 1 = 1.8 s, and the return and the
        // restore at about 0.8 + 3 = 3.8 s. The two waits below, to 1.95 s and 3.95 s, end just
        // after them.
        Start({.delay = 0.8f,
               .length = 3,
               .startingPosition = c.startingPosition,
               .endPosition = c.endPosition,
               .animation = c.animation});
        RunSeconds(1.95);  // the target has been grabbed
        if (c.onAnchor) {
            ASSERT_TRUE(Copy());
            EXPECT_THAT(Copy()->Position(), IsNear(c.effectAt, 0.01f));
            EXPECT_EQ(target->Parent(), CKQBattleMgr::Instance()->Q3dEffHitPos);
        } else {
            // Middle of the screen across, 40 % up, at depth 100 and 235 lower.
            const Handle<Camera> camera = CMgrCamera::Instance().FightCamera;
            const Vector2 size = Service<Screen>().Size();
            const Vector3 point = camera->ScreenToWorldPoint({size.x / 2, size.y * 0.4f, 100});
            EXPECT_NEAR(target->Position().x, point.x, 0.01f);
            EXPECT_NEAR(target->Position().y, point.y - 235, 0.01f);
        }
        RunSeconds(2);
        EXPECT_THAT(target->Position(), IsNear(slotPosition));
        ExpectTheBattleBack();
    }
    TakeLog();
}

TEST_F(ExAttack, AMalformedRowOrAnUnknownIdIsAnErrorBeforeAnythingChanges) {
    // Each message must contain the script's name of the bad argument, or the id that was not
    // found, so that the faulty row can be traced.
    const struct {
        const char* name;
        ExRow row;
        const char* message;
    } cases[] = {
        {"a screen point of 0", {.startingPosition = "0"}, "starting_position"},
        {"an empty screen point", {.startingPosition = ""}, "starting_position"},
        {"an effect place of two numbers", {.endPosition = "1,2"}, "end_position"},
        {"an effect place that is not whole", {.endPosition = "1,2,3.5"}, "end_position"},
        {"three names", {.animation = "Burst;0;AtkPos"}, "animation"},
        {"a son place of two numbers", {.animation = "B;0;A;H;0;0;Son;1,2;1,2,3"}, "animation"},
        {"a schedule with a word", {.type = "0_x,0_1"}, "type"},
        {"an empty schedule piece", {.type = "0_,0_1"}, "type"},
        {"a show delay that is a word", {.endObject = "soon"}, "end_object"},
        {"an unknown hit id", {.hitIds = {7, 99}}, "99"},
        {"an unknown main target", {.hitIds = {42}}, "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(LuaError(Call(c.row)), HasSubstr(c.message));
        // Gives a sequence that had started despite the error time to betray itself by a hidden
        // unit, speed 1 or an active player.
        RunSeconds(0.1);
        EXPECT_TRUE(Shown(7));
        EXPECT_FLOAT_EQ(Time::Scale(), 2);
        EXPECT_FALSE(player->EXUSM->IsActiveSelf());
        EXPECT_FALSE(player->_AtkAni);
    }
    // Not read outside an EX row: such a row starts, and ends.
    Start({.endObject = "soon", .type = "0", .kind = 1});
    RunSeconds(7.1);
    EXPECT_EQ(Nexts(), 1);
    ExpectTheBattleBack();
    TakeLog();
}

TEST_F(ExAttack, StoppedBeforeItsRestoreItPutsSpeedAndMusicBackAndCallsNoNext) {
    const struct {
        const char* name;
        double after;
        bool destroy;
    } cases[] = {
        {"destroyed before the movie", 1, true},
        {"deactivated during the movie", 2.5, false},
        {"destroyed during the movie", 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate attacker, since the test destroys it; template 101 gives it the cached movie.
        const Handle<CAnimation> view = Create(30, 101, true, 4, 3);
        SetGlobal("view", view);
        // Written out because Call always addresses the global `attacker`.
        Lua(
            fmt::format("view:New_ExAni({{7}}, 2, 5, 'Movie', '0', 0, '0', '50,40', '1', '3', "
                        "'0', 'Burst;0;AtkPos;HitPos', '0_3,0_4', 2, 0, 0)"));
        RunSeconds(c.after);
        // Speed 1 proves that the sequence was still running when it is stopped.
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
        if (c.destroy) {
            view->Owner().Destroy();
        } else {
            view->Owner().SetActive(false);
        }
        RunFrames(1);
        EXPECT_FLOAT_EQ(Time::Scale(), 2);
        EXPECT_FLOAT_EQ(Music(), 0.8f);
        // Passes the 7 s at which the restore would have come, so a leftover step would raise the
        // counter.
        RunSeconds(8);
        EXPECT_EQ(Nexts(), 0);
        ExpectTheBattleBack();
        // A destroyed view's handle tests false; only the deactivated one is still there to
        // destroy.
        if (view) {
            view->Owner().Destroy();
        }
        // The next round creates unit 30 again, so the old one must leave both lists. In the left
        // team it comes after the fixture's attacker, hence index 1.
        CKQBattleLoop::Instance->AllRole.Remove(30);
        CKQBattleLoop::Instance->m_LeftTeam.Remove(CKQBattleLoop::Instance->m_LeftTeam[1]);
        RunFrames(1);
    }
    TakeLog();
}

TEST_F(ExAttack, AMissingOrDamagedMovieIsLoggedAndTheSequenceStillEnds) {
    const std::string damaged =
        CMgrRes::Instance().GetResPath("ABOriginal/Role/202/CriUsm/role.usm", true);
    ReplaceFile(damaged, "this is not a movie");
    for (const int templateId : {555, 202}) {
        SCOPED_TRACE(templateId);
        // The movie path follows the template id, so changing the id is enough to send the same
        // attacker to a missing or a damaged movie.
        attacker->roleData->m_ID = templateId;
        Start({});
        RunSeconds(7.1);
        EXPECT_EQ(Nexts(), 1);
        EXPECT_FALSE(player->EXUSM->IsActiveSelf());
        EXPECT_TRUE(Shown(1));
        EXPECT_TRUE(Shown(7));
        ExpectTheBattleBack();
        EXPECT_THAT(TakeLog(), HasSubstr(std::to_string(templateId)));
        Lua("nexts = 0");
    }
}

TEST_F(ExAttack, AMoviePlayerDestroyedBeforeTheMovieLeavesTheRestToRun) {
    Start({});
    // One second is before the movie's start at 2 s; the 6.1 s after the player is destroyed reach
    // 7.1 s, just past the restore.
    RunSeconds(1);
    player->Owner().Destroy();
    RunSeconds(6.1);
    EXPECT_EQ(Nexts(), 1);
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Shown(7));
    // Checked one by one, because ExpectTheBattleBack reads the mirror through the player, which
    // no longer exists.
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
    EXPECT_FLOAT_EQ(Music(), 0.8f);
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("the EX movie player is gone"));
    // The stage's grab, which reads the player's mirror flag, says so too.
    EXPECT_THAT(log, HasSubstr("there is no EX movie player"));
    EXPECT_EQ(TakeUncaughtCount(), 1);
}

TEST_F(ExAttack, WithoutAMovieOrHitIdsTheStageStaysAndTheRestStillRuns) {
    Start({.hitIds = {}, .movie = "0", .animation = "0", .type = "0"});
    RunFrames(1);
    EXPECT_TRUE(Shown(7));
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    RunSeconds(2.1);
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(stage->M_UIRoot->IsActiveSelf());
    EXPECT_TRUE(background->IsActiveSelf());
    EXPECT_FALSE(player->EXUSM->IsActiveSelf());
    // The music is halved at the movie's time even when the row has no movie, although the
    // interface and the background stay.
    EXPECT_FLOAT_EQ(Music(), 0.4f);
    RunSeconds(5);
    EXPECT_EQ(Nexts(), 1);
    ExpectTheBattleBack();
    TakeLog();
}

}  // namespace
}  // namespace tactics

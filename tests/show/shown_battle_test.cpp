#include <string>

#include "frame/ui/ui_manager.h"
#include "platform/scene/scene.h"
#include "presentation/effects/effect_instance.h"
#include "presentation/effects/effect_table.h"
#include "presentation/unit_view/unit_view.h"
#include "support/game_test.h"

namespace tactics {
namespace {

// Notes every unit's hit points after each turn of the sample battle, as battle_test.lua does.
constexpr const char* kRecorder = R"(
    function Points()
        local units, points = Game.CKQBattleLoop.Instance.AllRole, {}
        for id = 1, units.Count do
            points[#points + 1] = units[id].m_HP
        end
        return table.concat(points, " ")
    end
)";

/// The sample with its menu up, so that its scripts are loaded.
class SampleStage : public GameTest {
protected:
    SampleStage()
        : GameTest([](Options& options) {
              WithSample(options);
              options.scriptPath.clear();
          }) {}

    void SetUp() override {
        ASSERT_TRUE(RunUntil([] {
            const Handle<SceneObject> ui = FindObject("Mgr_UI");
            return ui && static_cast<bool>(ui->GetComponent<CMgrUI>()->GetUIForm("Menu"));
        }));
    }
};

TEST_F(SampleStage, LeavingAtAnyMomentOfAnAttackLeavesNothingBehind) {
    // Seconds after the stage is set: the entrance, the Lancer's run, its swing, the blow
    // landing, the riposte, its way back, and the Brute's first run.
    for (const double moment : {1.0, 6.2, 6.7, 6.9, 7.2, 7.8, 9.6}) {
        SCOPED_TRACE(moment);
        Lua("require('UI/Menu').Battle()");
        ASSERT_TRUE(RunUntil([this] {
            return TakeLog(LogLevel::Information).find("The stage is set") != std::string::npos;
        }));
        RunSeconds(moment);
        Lua("Game.CMgrScene.Instance:Load('Field', function(loaded) left = loaded end)");
        ASSERT_TRUE(RunUntil([this] { return Eval<bool>("left == true"); }));
        RunSeconds(4);
        EXPECT_EQ(Service<Scenes>().Active().Name(), "Field");
        EXPECT_TRUE(FindComponentsInScenes<CKQEffectShow>().empty());
        EXPECT_TRUE(FindComponentsInScenes<CAnimation>().empty());
        EXPECT_EQ(TakeUncaughtCount(), 0);
        Lua("left = nil");
    }
}

TEST_F(SampleStage, ARefusedEffectRowIsLoggedAndTheBattleGoesOn) {
    Lua(R"(
        require("Battle/Effects")[1012].size = "wide"
        local stage = require "Battle/Stage"
        stage.onTurn = function(index) turns = index end
        require("UI/Menu").Battle()
    )");
    ASSERT_TRUE(RunUntil([this] { return Eval<bool>("turns ~= nil"); }, 120));
    const std::string errors = TakeLog(LogLevel::Error);
    EXPECT_THAT(errors, HasSubstr("The effect row 1012 is refused"));
    EXPECT_THAT(errors, testing::Not(HasSubstr("row 1011")));
    EXPECT_TRUE(CKQEffectShowMgr::RowOf(1011));
    EXPECT_FALSE(CKQEffectShowMgr::RowOf(1012));
    EXPECT_EQ(Eval<int>("turns"), 1);
}

struct Pace {
    const char* name;
    double frameSeconds;
    int speed;
};

/// The sample battle played headless, and then shown on the sample's stage from the menu's route.
class ShownBattle : public SampleStage, public testing::WithParamInterface<Pace> {
protected:
    std::string PlayHeadless() {
        Lua(kRecorder);
        Lua(R"(
            headlessLoop = Engine.SceneObject("Headless"):AddComponent(Game.CKQBattleLoop)
            headlessLoop:SetOnlyData(true)
        )");
        RunFrames(1);
        Lua(R"(
            local battle = require "Battle/SampleBattle"
            battle.Build(battle.teams)
            local turns = {}
            local winner = battle.Play {TurnEnd = function() turns[#turns + 1] = Points() end}
            headless = winner .. "\n" .. table.concat(turns, "\n")
            Engine.Destroy(headlessLoop.sceneObject)
        )");
        return Eval<std::string>("headless");
    }

    /// Until the stage calls its end; every turn's points as they were once the turn was shown.
    std::string PlayShown(const Pace& pace) {
        Lua(kRecorder);
        Lua(fmt::format(R"(
            local stage = require "Battle/Stage"
            stage.speed = {}
            local turns = {{}}
            stage.onTurn = function() turns[#turns + 1] = Points() end
            -- In place of the menu's own, which would bring up the result.
            require("UI/Menu").Battle()
            stage.onEnd = function(winner)
                shown = winner .. "\n" .. table.concat(turns, "\n")
                speedAtEnd = Engine.Time.timeScale
            end
        )",
                        pace.speed));
        const double limit = 400;  // seconds of the battle's own time
        for (double t = 0; t < limit && !Eval<bool>("shown ~= nil"); t += 0.5) {
            RunSeconds(0.5 / pace.speed, pace.frameSeconds);
        }
        return Eval<bool>("shown ~= nil") ? Eval<std::string>("shown") : "";
    }
};

TEST_P(ShownBattle, EndsAsTheHeadlessBattleDoesTurnByTurn) {
    const std::string headless = PlayHeadless();
    ASSERT_EQ(headless.substr(0, 6), "right\n");
    const std::string shown = PlayShown(GetParam());
    EXPECT_EQ(shown, headless);
    EXPECT_EQ(Eval<float>("speedAtEnd"), 1) << "the stage gives back the normal speed";
    EXPECT_EQ(Service<Scenes>().Active().Name(), "Stage");
    // The start of a shown battle is logged as an error, as the rules have it.
    std::string errors = TakeLog(LogLevel::Error);
    errors.erase(0, errors.find('\n') + 1);
    EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(Paces, ShownBattle,
                         testing::Values(Pace{"FiftyFramesASecondAtSpeedOne", 0.02, 1},
                                         Pace{"OneHundredTwentyAtSpeedTwo", 1.0 / 120, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tactics

/*
 * Checks the queue of buff icons over a unit and the list of buffs kept in the attribute panel.
 * The fixture stores its own functions in the static slots of UnitPanel and appends what they are
 * told to one string, so a test can compare the order of calls as text. Icons enter through Add,
 * time moves through RunFrames or RunSeconds, and the tests then read the display's queue, the
 * entry being shown and that string. Reports to the panel depend on IsSleUp, which a test sets
 * when it wants them.
 */
#include "battle_rules/constants.h"
#include "battle_stage/hud/unit_panel.h"
#include "displays/display_fixture.h"

namespace tactics {
namespace {

/// Notes what the attribute panel is told.
class BuffIcons : public DisplayTest<GameTest> {
protected:
    // The default initialiser of display runs before this body, so the display is made and
    // initialised while the panel's functions are still unset.
    BuffIcons() {
        UnitPanel::m_LuaFunction_TopIconAdd = [this](int index, std::string name, int turns) {
            panel += fmt::format("+{}:{}:{} ", index, name, turns);
        };
        UnitPanel::m_LuaFunction_TopIconDel = [this](int index) {
            panel += fmt::format("-{} ", index);
        };
        UnitPanel::m_LuaFunction_UpdataTopValue_Base = [this](int, Array<std::string> names,
                                                              Array<int>, Array<int>, int count) {
            panel += fmt::format("all{}({}) ", count, names.Count());
        };
        // Empty, but set: a selected display that finds one of these two functions missing raises
        // an error.
        UnitPanel::m_LuaFunction_UpdataTopValue = [](int, int, int, float, float, float, float) {};
        UnitPanel::m_LuaFunction_IconTime = [] {};
    }
    // The functions capture this, while the slots holding them are static. Clearing them here,
    // before the members go, keeps a later call from reaching a destroyed fixture.
    ~BuffIcons() override { ForgetPanel(); }

    static void ForgetPanel() {
        UnitPanel::m_LuaFunction_TopIconAdd = nullptr;
        UnitPanel::m_LuaFunction_TopIconDel = nullptr;
        UnitPanel::m_LuaFunction_UpdataTopValue_Base = nullptr;
        UnitPanel::m_LuaFunction_UpdataTopValue = nullptr;
        UnitPanel::m_LuaFunction_IconTime = nullptr;
    }

    // The icon's name is made from the id, so Add(1, 3) reaches the panel as icon1 with 3 turns;
    // the buff's own name is not part of that report.
    Ref<UI_IconShow> Add(int id, int turns, const std::string& name = "Buff") {
        return display->NewShowSkillIcon(id, "icon" + std::to_string(id), turns, true, name);
    }

    /// The seconds after now at which each entry after the one shown now comes, and at which the
    /// queue stops.
    std::vector<float> Showings(float seconds) {
        std::vector<float> times;
        Ref<UI_IconShow> shown = display->ShowIconGo;
        bool isRunning = display->IsShowIcon;
        // Steps a frame at a time and notes the end of the frame in which something changed, so a
        // result can be late by up to one frame of 0.02 s. A change of entry and a stop in the
        // same frame count once.
        for (float t = 0; t < seconds; t += 0.02f) {
            RunFrames(1);
            if (display->ShowIconGo != shown || display->IsShowIcon != isRunning) {
                times.push_back(t + 0.02f);
                shown = display->ShowIconGo;
                isRunning = display->IsShowIcon;
            }
        }
        return times;
    }

    Handle<CRoleUI> display = MakeDisplay(true, 100, 100);
    std::string panel;
};

TEST_F(BuffIcons, AQueueOfBuffsSpeedsUpWhileItIsLong) {
    RunFrames(1);
    std::vector<Ref<UI_IconShow>> entries;
    for (int id = 1; id <= 5; ++id) {
        entries.push_back(Add(id, 2));
    }
    EXPECT_EQ(display->ShowIconGo, entries[0]);
    EXPECT_FLOAT_EQ(display->Speed, 3);
    EXPECT_TRUE(entries[0]->Text->Owner().IsActiveSelf());
    const std::vector<float> times = Showings(3);
    ASSERT_EQ(times.size(), 5u);
    // The speed falls by 0.5 as the queue drains: 3, 2.5, 2, 1.5, then 1. A showing lasts 0.8 s
    // divided by it, so the five changes fall near 0.27, 0.59, 0.99, 1.52 and 2.32 s, within the 3
    // s watched. The fifth is the queue stopping.
    const float gaps[] = {0.8f / 3, 0.8f / 2.5f, 0.8f / 2, 0.8f / 1.5f, 0.8f};
    float previous = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(times[i] - previous, gaps[i], 0.021f) << "showing " << i + 2;
        previous = times[i];
    }
    EXPECT_FALSE(entries[3]->Text->Owner().IsActiveSelf()) << "hidden by the next";
    EXPECT_TRUE(entries[4]->Text->Owner().IsActiveSelf());
    EXPECT_LT(entries[4]->Text->Owner().Position().y, 10.001f);
}

TEST_F(BuffIcons, WithoutTurnsAnIconLeavesAfterItsShowingAndSkipsThePanel) {
    display->IsSleUp = true;
    RunFrames(1);
    const Ref<UI_IconShow> once = Add(7, 0);
    const Handle<SceneObject> widget = once->Text->Owner();
    EXPECT_TRUE(once->OnlyShowIcon && once->ShowToDead);
    // 0.8 / 1.5 is about 0.533 s: the entry must still be there at 0.49 s and be gone by 0.55 s.
    RunSeconds(0.8 / 1.5 - 0.04);
    EXPECT_TRUE(display->Bufftexts.Contains(once));
    RunSeconds(0.06);
    EXPECT_FALSE(display->Bufftexts.Contains(once));
    RunFrames(1);
    EXPECT_FALSE(widget);
    EXPECT_EQ(panel, "");

    // A removal before its turn marks it; it is shown once and leaves afterwards.
    const Ref<UI_IconShow> first = Add(1, 3), second = Add(2, 3);
    display->ShowRemoveSkillIcon(second);
    EXPECT_TRUE(display->Bufftexts.Contains(second));
    RunSeconds(0.8);
    EXPECT_EQ(display->ShowIconGo, second);
    RunSeconds(0.6);
    EXPECT_FALSE(display->Bufftexts.Contains(second));
    EXPECT_EQ(panel, "+0:icon1:3 +1:icon2:3 -1 ");
}

TEST_F(BuffIcons, RemovalsByIdPassOverMarkedEntriesAndEndTheirShowingQuietly) {
    RunFrames(1);
    // Three entries share id 5, so the removals below must choose by state and order: the shown
    // one is taken out at once, waiting ones are marked from the front.
    const Ref<UI_IconShow> shown = Add(5, 2), early = Add(5, 2), late = Add(5, 2);
    display->NewShowRemoveSkillIcon(5, 2);  // the shown one goes
    EXPECT_FALSE(display->Bufftexts.Contains(shown));
    display->NewShowRemoveSkillIcon(5, 2);  // marks the next
    display->NewShowRemoveSkillIcon(5, 2);  // and then the one after, not the marked one again
    EXPECT_TRUE(early->ShowToDead && late->ShowToDead);
    // Still marked while its showing runs: a later removal takes the next one.
    const Ref<UI_IconShow> again = Add(5, 2);
    RunSeconds(0.4);
    ASSERT_EQ(display->ShowIconGo, early);
    display->NewShowRemoveSkillIcon(5, 2);
    EXPECT_TRUE(display->Bufftexts.Contains(early));
    EXPECT_TRUE(again->ShowToDead);
    RunSeconds(3);
    EXPECT_EQ(display->Bufftexts.Count(), 0);
    EXPECT_EQ(display->Owner().Find("All/Buffs")->ChildCount(), 0);

    // An entry removed while its snapshot's delay runs ends its showing quietly.
    const Ref<UI_IconShow> waiting = Add(9, 2);
    RunSeconds(1);
    const Ref<UI_IconShow> delayed = Add(8, 2);
    delayed->Data = New<UI_Data>();
    delayed->Data->ShowHp = false;
    delayed->Data->Show_Delay = Array<float>({0.5f});
    RunSeconds(0.9);
    EXPECT_TRUE(delayed->ShowOnce);
    display->ShowRemoveSkillIcon(delayed);
    EXPECT_FALSE(display->Bufftexts.Contains(delayed));
    RunSeconds(1);
    EXPECT_NE(display->ShowIconGo, delayed);
}

TEST_F(BuffIcons, ABuffMadeWhileHiddenWaitsForTheDisplay) {
    RunFrames(1);
    display->Owner().SetActive(false);
    const Ref<UI_IconShow> entry = Add(3, 2);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->ShowOnce);
    RunSeconds(1);
    // Activation starts the waiting entry at once: no frame runs between this call and the checks.
    display->Owner().SetActive(true);
    EXPECT_TRUE(entry->ShowOnce);
    EXPECT_EQ(display->ShowIconGo, entry);
    EXPECT_TRUE(entry->Text->Owner().IsActiveSelf());

    EXPECT_FALSE(display->NewShowSkillIcon(4, "0", 2, true, "x")) << "icon 0";
    display->BuffText_Left = nullptr;
    EXPECT_FALSE(Add(4, 2)) << "no template";
}

TEST_F(BuffIcons, ThePanelHoldsAtMostOneMoreThanItsCapAndKnowsItsEntries) {
    RunFrames(1);
    for (int id = 1; id <= 25; ++id) {
        Add(id, 4);
    }
    RunSeconds(12);
    SetGlobal("display", display);
    Lua(R"(
        seen = {}
        Game.UnitPanel.m_LuaFunction_UpdataTopValue_Base = function(base, names, turns, indexes, n)
            seen[#seen + 1] = n .. ":" .. names.Length .. ":" .. names[20] .. ":" .. indexes[20]
        end
        display.IsSleUp = true
        display:UpdataTop_First()
        display:UpdataTop_First()
    )");
    // Lua reads these arrays from 0, so position 20 is the twenty-first entry, with panel index
    // 20. The second call gives the same text, so refilling starts the count over instead of
    // adding to it.
    EXPECT_EQ(Eval<std::string>("seen[1]"), "21:21:icon21:20");
    EXPECT_EQ(Eval<std::string>("seen[2]"), "21:21:icon21:20");
    EXPECT_EQ(display->ShowNumber, 21);

    const Ref<UI_IconShow> outside = display->Bufftexts.At(23);
    display->UpdataTop_Del(outside);
    EXPECT_EQ(display->ShowNumber, 21) << "not in the panel";
    const Ref<UI_IconShow> inside = display->Bufftexts.At(2);
    // Both calls may be repeated without counting twice: 21 drops to 20 and returns to 21. The
    // entry comes back under the fresh index 21, not its old 2, so the indexes still listed stay
    // unique.
    display->UpdataTop_Del(inside);
    display->UpdataTop_Del(inside);
    EXPECT_EQ(display->ShowNumber, 20);
    display->UpdataTop_Add(inside);
    display->UpdataTop_Add(inside);
    EXPECT_EQ(display->ShowNumber, 21);
    EXPECT_EQ(panel, "-2 +21:icon3:4 ");

    display->UpdataTop_Time();
    EXPECT_EQ(inside->BuffTurn, 3);
    view->Dead = true;
    display->UpdataTop_Time();
    EXPECT_EQ(inside->BuffTurn, 3) << "a dead unit's buffs keep their turns";
}

TEST_F(BuffIcons, OnlyTheSelectedDisplayNeedsThePanelsFunctions) {
    ForgetPanel();
    SetGlobal("display", display);
    Lua("display:SetHpStrip(); display:UpdataTop_Time(); display.IsSleUp = true");
    EXPECT_THAT(LuaError("display:SetHpStrip()"),
                testing::HasSubstr("the panel's function UpdataTopValue is not set"));
    EXPECT_THAT(LuaError("display:UpdataTop_Time()"),
                testing::HasSubstr("the panel's function IconTime is not set"));
    EXPECT_THAT(LuaError("Game.CKQUIMgr.TopIconDel(1)"),
                testing::HasSubstr("the panel's function TopIconDel is not set"));
}

TEST_F(BuffIcons, LongerNamesWidenTheirBackground) {
    // The shift moves the skill part left from -48: 21 for four or five characters gives -69, and
    // 42 for six gives -90.
    for (const auto& [name, width, shift] : {std::tuple{"三个字", 70.0f, 0.0f},
                                             {"四个字的", 95.0f, 21.0f},
                                             {"五个字的名", 95.0f, 21.0f},
                                             {"六个字的名字", 135.0f, 42.0f}}) {
        const Ref<UI_IconShow> entry = Add(1, 1, name);
        const Handle<UIBuffIconShow> widget = entry->Text->Owner().GetComponent<UIBuffIconShow>();
        EXPECT_EQ(widget->Buff_BG->Rectangle().SizeDelta(), Vector2(width, 28)) << name;
        EXPECT_FLOAT_EQ(widget->Buff_Skill->Rectangle().AnchoredPosition().x, -48 - shift);
        EXPECT_EQ(widget->Text_BuffName->text, name);
        EXPECT_FALSE(widget->BuffIcon->IsEnabled());
    }
}

}  // namespace
}  // namespace tactics

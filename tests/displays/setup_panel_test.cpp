/*
 * Drives the team setup panel, largely with pointer clicks, and checks what reaches the stored
 * settings and what comes back from them. Fill edits one slot through the editor, Starts/Save
 * writes the sides as text, and Open rebuilds the screen so that the panel reads that text again.
 * The settings outlive the screen, which is what makes the read-back tests possible. The panel and
 * the editor are reached through static Ind pointers, which must be read afresh after Open since
 * it destroys the old screen.
 */
#include "battle_stage/setup_panel/setup_panel.h"

#include "displays/display_fixture.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/ui/events/event_system.h"

namespace tactics {
namespace {

// A record has 14 fields joined by _ and ends with a semicolon. The first is the unit id and the
// sixth the slot, here 3. The attack order is not a field: it is the record's place in the text.
constexpr const char* kLeft101 = "101_0_0_0_0_3_1_0_0_0_0_0_0_0;";
constexpr const char* kLeft202 = "202_0_0_0_0_7_1_0_0_0_0_0_0_0;";

/// The sample's panel on a 1280 x 720 screen, used with the pointer.
class SetupPanel : public GameTest {
protected:
    SetupPanel() {
        AddBattleScreenTemplates(*this);
        SceneObject::Create("Events")->AddComponent<EventSystem>();
        Open();
    }

    void Open() {
        if (screen) {
            screen->DestroyNow();
        }
        screen = Spawn(R"({"name": "Screen", "layer": "UI",
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
            "children": [{"name": "TeamSetup", "template": "Battle/UI/TeamSetup.prefab"}]})");
        RunFrames(2);
    }

    void Click(const std::string& path) {
        const Handle<SceneObject> target = screen->Find("TeamSetup/" + path);
        // A failed assertion leaves this helper only, not the test that called it.
        ASSERT_TRUE(target) << path;
        // The click goes to a screen position, not to the button itself, so it also passes through
        // the raycaster.
        const Vector3 at = target->Position();
        Service<Input>().Click({at.x, at.y});
        RunFrames(3);
    }

    /// Slot 1 to 18 of a side.
    void ClickSlot(bool isLeft, int slot) {
        Click(fmt::format("{}Grid/Slot{}", isLeft ? "Left" : "Right", slot));
    }

    void Type(const std::string& field, const std::string& text) {
        screen->Find("TeamSetup/SlotEditor/" + field)->GetComponent<InputField>()->SetText(text);
    }

    /// Opens a slot, types the unit, its slot number and its order, and saves.
    void Fill(bool isLeft, int slot, const std::string& id, const std::string& order) {
        ClickSlot(isLeft, slot);
        ASSERT_TRUE(TestSetAbt::Ind->Owner().IsActiveSelf()) << "the editor is open";
        Type("Id", id);
        Type("AtkOrder", order);
        Click("SlotEditor/Save");
    }

    std::string Label(bool isLeft, int slot) const {
        return screen
            ->Find(fmt::format("TeamSetup/{}Grid/Slot{}/Id/Text", isLeft ? "Left" : "Right", slot))
            ->GetComponent<Text>()
            ->text;
    }

    Settings& settings = Service<Settings>();
    Handle<SceneObject> screen;
};

TEST_F(SetupPanel, StoresATeamInAttackOrderAndReadsItBack) {
    // Slot 3 gets order 2 and slot 7 order 1, so the stored text begins with 202 although 101 was
    // entered first.
    Fill(true, 3, "101", "2");
    Fill(true, 7, "202", "1");
    EXPECT_EQ(Label(true, 3), "101");
    Click("Starts/Save");
    EXPECT_EQ(settings.GetText("leftdata"), std::string(kLeft202) + kLeft101);
    EXPECT_EQ(settings.GetText("rightdata"), "");
    EXPECT_EQ(TestSave::Ind->LeftSave->GetText(), settings.GetText("leftdata"));

    Open();
    EXPECT_EQ(Label(true, 7), "202");
    EXPECT_EQ(Label(true, 3), "101");
    EXPECT_EQ(Label(true, 4), "0");
    const List<Ref<Test_GzData>> slots = TestSetAbt::Ind->List_Left_GzData;
    // The lists count from 0, so index 6 is slot 7. Its order is derived again from the record
    // being first in the text.
    EXPECT_EQ(slots.At(6)->AtkOrder, 1);
    EXPECT_EQ(slots.At(2)->AtkOrder, 2);
    ClickSlot(true, 7);
    EXPECT_EQ(TestSetAbt::Ind->SleButtonData->Id, "202");
    EXPECT_EQ(TestSetAbt::Ind->Id->GetText(), "202");
    EXPECT_EQ(TestSetAbt::Ind->AtkOrder->GetText(), "1");
}

TEST_F(SetupPanel, EqualOrdersKeepTheirSlotOrderAndReplacingChangesEveryFilledSlot) {
    Fill(false, 9, "11", "1");
    Fill(false, 2, "12", "1");
    Click("Starts/Save");
    EXPECT_EQ(settings.GetText("rightdata"),
              "12_0_0_0_0_2_1_0_0_0_0_0_0_0;11_0_0_0_0_9_1_0_0_0_0_0_0_0;");
    // This slot is not saved with Starts/Save: replacing works from the slots in memory and writes
    // the text itself.
    Fill(true, 1, "13", "0");
    TestSave::Ind->Right_genghuanId->SetText("303");
    TestSave::Ind->Left_genghuanId->SetText("404");
    // Replacing keeps slot and order, skips empty slots and sets more than the id: the four fields
    // after it become 0, 9, 1, 9 on the right and 0, 0, 1, 9 on the left.
    Click("RightReplace");
    Click("LeftReplace");
    EXPECT_EQ(settings.GetText("rightdata"),
              "303_0_9_1_9_2_1_0_0_0_0_0_0_0;303_0_9_1_9_9_1_0_0_0_0_0_0_0;");
    EXPECT_EQ(settings.GetText("leftdata"), "404_0_0_1_9_1_1_0_0_0_0_0_0_0;");
    EXPECT_EQ(Label(false, 9), "303");
    ClickSlot(false, 2);
    EXPECT_EQ(TestSetAbt::Ind->Lv->GetText(), "9") << "the buttons were refilled";
}

TEST_F(SetupPanel, APastedTextIsStoredAsItIsAndCannotBreakThePanel) {
    // Records 2 to 4 are bad in different ways: too few fields, slot 77 beyond 18, and a slot that
    // is not a number. Records 1 and 5 must still load. Bad records keep their place in the count,
    // so 202 gets order 5, not 2.
    const std::string pasted = std::string(kLeft101) + "1_2_3;" + "5_0_0_0_0_77_1_0_0_0_0_0_0_0;" +
                               "6_0_0_0_0_x_1_0_0_0_0_0_0_0;" + kLeft202;
    TestSave::Ind->LeftSave->SetText(pasted);
    Click("UseLeft");
    EXPECT_EQ(settings.GetText("leftdata"), pasted);
    TakeLog();
    Open();
    const std::string warnings = TakeLog();
    for (const char* skipped : {"第2条", "第3条", "第4条"}) {
        EXPECT_THAT(warnings, HasSubstr(std::string(skipped) + "记录格式不对"));
    }
    EXPECT_EQ(Label(true, 3), "101");
    EXPECT_EQ(Label(true, 7), "202");
    EXPECT_EQ(TestSetAbt::Ind->List_Left_GzData.At(6)->AtkOrder, 5) << "its place in the text";
    Fill(true, 4, "44", "3");
    EXPECT_EQ(Label(true, 4), "44");

    for (const char* text : {"", "x", "ab;cd;"}) {
        settings.Set("leftdata", text);
        Open();
        for (int slot = 1; slot <= 18; ++slot) {
            EXPECT_EQ(TestSetAbt::Ind->List_Left_GzData.At(slot - 1)->Id, "0") << text;
        }
    }
    settings.Remove("leftdata");
    Open();
    EXPECT_EQ(TestSetAbt::Ind->List_Left_GzData.Count(), 18);
}

TEST_F(SetupPanel, RefusesSlotTextsThatItCouldNotReadBack) {
    Fill(true, 5, "55", "1");
    // 2.5 and x are not whole numbers, 19 is one past the last slot, and _ and ; would be taken
    // for separators when the text is read back.
    for (const auto& [field, text] : {std::pair{"Idle", "19"},
                                      {"Idle", "2.5"},
                                      {"AtkOrder", "x"},
                                      {"Xing", "a_b"},
                                      {"FW2_Skill", "1;2"}}) {
        ClickSlot(true, 5);
        Type("Id", "66");
        Type(field, text);
        Click("SlotEditor/Save");
        EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("无法保存该格子")) << field << text;
        EXPECT_TRUE(TestSetAbt::Ind->Owner().IsActiveSelf()) << "the editor stays open";
        EXPECT_EQ(Label(true, 5), "55");
        EXPECT_EQ(TestSetAbt::Ind->List_Left_GzData.At(4)->Id, "55");
        Click("SlotEditor/Save");  // the old texts
    }
}

TEST_F(SetupPanel, EachSettingOfAStartFunctionAddsOneMoreListener) {
    SetGlobal("panel", TestSave::Ind);
    Lua(R"(
        calls = ""
        panel:SetFuc_StartPvp(function() calls = calls .. "a" end)
        panel:SetFuc_StartPvp(function() calls = calls .. "b" end)
        panel:SetFuc_StartPvb3(function() calls = calls .. "3" end)
    )");
    // Setting a function twice leaves two listeners, and both look the function up when clicked,
    // so one click gives bb rather than ab.
    Click("Starts/Pvp");
    Click("Starts/Pvb3");
    EXPECT_EQ(Eval<std::string>("calls"), "bb3") << "two listeners, both on the latest function";
    Click("Starts/Pve");
    EXPECT_EQ(Eval<std::string>("calls"), "bb3") << "no function, no listener";
    // Setting nil still adds a listener, so the click now finds no function and raises an error.
    Lua("panel:SetFuc_StartPve(nil)");
    Click("Starts/Pve");
    EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("no function has been set"));
    EXPECT_EQ(TakeUncaughtCount(), 1);
}

TEST_F(SetupPanel, TheGridOpensTheEditorOnTheSlotsOwnCopy) {
    Fill(true, 3, "101", "1");
    // Opened by the grid after slot 3's button, the editor must not save into slot 3's copy.
    TestSave::Ind->LeftRoot->OnButtonClick(4);
    // Index 4 is slot 5. Fill left the editor on slot 3's button, so the grid has to replace that
    // reference before a save.
    EXPECT_EQ(TestSetAbt::Ind->SleButtonData,
              TestSave::Ind->LeftRoot->List_Button.At(4)->Owner().GetComponent<TestOnCilk>());
    Type("Id", "505");
    Type("AtkOrder", "2");
    Click("SlotEditor/Save");
    Click("Starts/Save");
    EXPECT_EQ(settings.GetText("leftdata"),
              std::string(kLeft101) + "505_0_0_0_0_5_1_0_0_0_0_0_0_0;");

    // Opened on no button at all, saving is an error once the slot and its label have the texts.
    TestSetAbt::Ind->SleButtonData = nullptr;
    TestSetAbt::Ind->Open(true, 5, FieldsOf(*TestSetAbt::Ind->List_Left_GzData.At(5)), 0);
    Type("Id", "606");
    Click("SlotEditor/Save");
    EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("opened on no slot button"));
    EXPECT_EQ(TakeUncaughtCount(), 1);
    EXPECT_EQ(Label(true, 6), "606");
}

TEST_F(SetupPanel, PanelsWireTheirButtonsWhenFirstShownNotWhenMade) {
    const Handle<SceneObject> object = SceneObject::Create("Panel");
    const Handle<TestSave> panel = object->AddComponent<TestSave>();
    const Handle<SceneObject> use = SceneObject::Create("Use", *object);
    // These fields are filled in after AddComponent. Wiring at creation would find UseLeft still
    // empty; wiring by the first frame finds the button, so the direct Invoke works.
    panel->UseLeft = use->AddComponent<Button>();
    panel->LeftSave = SceneObject::Create("Text", *object)->AddComponent<InputField>();
    panel->LeftSave->SetText("pasted");
    RunFrames(1);
    panel->UseLeft->onClick->Invoke();
    EXPECT_EQ(settings.GetText("leftdata"), "pasted");
}

}  // namespace
}  // namespace tactics

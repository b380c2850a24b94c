#pragma once

#include <array>
#include <functional>
#include <string>

#include "battle_stage/floor/floor.h"
#include "battle_stage/setup_panel/team_text.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/selectable.h"

// The developer panel on which a tester puts two test teams together, stores them in the settings
// "leftdata" and "rightdata", and starts a test battle through a function of the scripts.

namespace tactics {

class TestRoot_1_18;

/// A slot button's copy of its slot.
class TestOnCilk : public Component {
public:
    bool Isleft = false;
    int Index = 0;  // 0 to 17
    std::string Id = "0", Xing = "0", Lv = "0", Awake = "0", SkillLv = "0", Idle = "0";
    std::string Tixing = "0", IsBoss = "0";
    std::string FW1_ID = "0", FW1_ZB = "0", FW1_Skill = "0";
    std::string FW2_ID = "0", FW2_ZB = "0", FW2_Skill = "0";
    int AtkOrder = 0;

    /// Opens the slot editor on this slot.
    void OnButtonClick();

    SlotFields Fields() const;
    void SetFields(const SlotFields& fields);
};

/// One side's grid: 18 slot buttons and 18 id labels, in slot order.
class TestRoot_1_18 : public Component {
public:
    bool IeLeft = true;
    List<Handle<Button>> List_Button;
    List<Handle<Button>> List_Button_ID;  // each has a text as its first child

    /// Reads the side's team and gives every slot button its copy.
    void OnStart() override;

    /// Copies the side's slots into the buttons again, each with one more click listener.
    void InitBotton();
    void SetId(int Index, Ref<Test_GzData> data);
    /// Opens the slot editor on that slot.
    void OnButtonClick(int index);

    List<Ref<Test_GzData>> Slots() const;
};

/// The slot editor.
class TestSetAbt : public Component {
public:
    static inline Handle<TestSetAbt> Ind;

    Handle<Button> Save;
    int SleIndex = 0;
    bool IsLeft = false;
    Handle<TestOnCilk> SleButtonData;  // the copy of the slot being edited
    List<Ref<Test_GzData>> List_Left_GzData, List_Right_GzData;  // by slot
    Handle<InputField> Id, Xing, Lv, InputAwake, SkillLv, Idle, Tixing, IsBoss;
    Handle<InputField> FW1_ID, FW1_ZB, FW1_Skill, FW2_ID, FW2_ZB, FW2_Skill, AtkOrder;
    Handle<Button> PinJie, JieDu;
    std::string Data_Str;

    /// Becomes the editor and hides itself.
    void OnWake() override;
    /// Wires the save button, the first time the editor is shown.
    void OnStart() override;

    /// Stores the texts into the slot, when they can be stored; otherwise logs what is wrong.
    void OnSaveClick();
    void OnPinJieClick();
    /// Shows the editor with these texts.
    void Open(bool isLeft, int index, const SlotFields& fields, int atkOrder);

    List<Ref<Test_GzData>> SideSlots(bool isLeft) const;

private:
    std::array<Handle<InputField>, kSlotFieldCount> Inputs() const;
};

/// The panel: the two grids, the team texts and the start buttons.
class TestSave : public Component {
public:
    static inline Handle<TestSave> Ind;

    Handle<InputField> LeftSave, RightSave;
    Handle<Button> UseLeft, UseRight;
    std::function<void()> m_LuaFunction_StartPvp, m_LuaFunction_StartPve, m_LuaFunction_StartPvb1,
        m_LuaFunction_StartPvb2, m_LuaFunction_StartPvb3;
    Handle<Button> StartPvp, StartPve, StartPvb1, StartPvb2, StartPvb3, SaveData;
    Handle<TestRoot_1_18> LeftRoot, RightRoot;
    Handle<InputField> Right_genghuanId, Left_genghuanId;
    Handle<Button> Right_ghBtn, Left_ghBtn;

    void OnWake() override;
    /// Wires the panel's own buttons, the first time it is shown.
    void OnStart() override;

    // Each setting adds one more listener to the start button: set twice, one press calls the
    // function twice.
    void SetFuc_StartPvp(std::function<void()> fuc);
    void SetFuc_StartPve(std::function<void()> fuc);
    void SetFuc_StartPvb1(std::function<void()> fuc);
    void SetFuc_StartPvb2(std::function<void()> fuc);
    void SetFuc_StartPvb3(std::function<void()> fuc);
    void Call_StartPvp() { Call(m_LuaFunction_StartPvp); }
    void Call_StartPve() { Call(m_LuaFunction_StartPve); }
    void Call_StartPvb1() { Call(m_LuaFunction_StartPvb1); }
    void Call_StartPvb2() { Call(m_LuaFunction_StartPvb2); }
    void Call_StartPvb3() { Call(m_LuaFunction_StartPvb3); }

    /// Stores both teams from the grids' buttons.
    void OnSaveClick();
    std::string Pinjie_2(List<Handle<Button>> buttons, bool isleft);
    std::string Pinjie(List<Ref<Test_GzData>> slots, bool isleft);
    void ReadData_Left() { ReadData(true); }
    void ReadData_Right() { ReadData(false); }
    std::string On_Left_ghBtn() { return Replaced(true); }
    std::string On_Right_ghBtn() { return Replaced(false); }
    void OnLeft() { StoreReplaced(true); }
    void OnRight() { StoreReplaced(false); }
    void OnUseLeft();
    void OnUseRight();

    void ReadData(bool isLeft);

private:
    static void Call(const std::function<void()>& function);
    void SetStart(int kind, std::function<void()> fuc);
    std::string Replaced(bool isLeft);
    void StoreReplaced(bool isLeft);
    Handle<TestRoot_1_18> Grid(bool isLeft) const;
};

/// Sets the time scale.
class TestB : public Component {
public:
    float timescal = 1;

    void OnClick();
};

/// Lists the tiles below its object.
class TestTexMove : public Component {
public:
    bool Isleft = true;
    List<Handle<CFloor>> cFloors;

    /// Takes the tile of each child that has one, the first time it is shown.
    void OnStart() override;
};

}  // namespace tactics

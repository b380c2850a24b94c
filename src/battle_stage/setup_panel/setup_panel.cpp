/*
 * Lets two teams of 18 slots be edited, saved as text and read back. A team exists in three forms:
 * the settings text, the slot records held by the slot editor, and a copy of each slot on its grid
 * button. ReadData fills the records from the text, InitBotton copies the records into the
 * buttons, and the panel's save writes the text from the button copies, not from the records. An
 * edit therefore has to reach both the record and the copy. The editor and the panel register
 * themselves in their static Ind on waking, and a grid's start needs both.
 */
#include "battle_stage/setup_panel/setup_panel.h"

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/settings.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

constexpr const char* kLeftKey = "leftdata";
constexpr const char* kRightKey = "rightdata";
constexpr int kLabelFontSize = 30;

const char* KeyOf(bool isLeft) {
    return isLeft ? kLeftKey : kRightKey;
}

void Store(bool isLeft, const std::string& text) {
    Service<Settings>().Set(KeyOf(isLeft), text);
}

void ShowText(const Handle<InputField>& field, const std::string& text) {
    if (field) {
        field->SetText(text);
    }
}

std::string TextOf(const Handle<InputField>& field) {
    // A missing input reads as empty text, just like one left blank, so callers cannot tell the
    // two apart.
    return field ? field->GetText() : "";
}

/// A click listener that lasts only as long as the component does.
template <class T>
int ListenWhileAlive(const Handle<Button>& button, T& component, void (T::*method)()) {
    // The listener stays on the button, but it holds a handle instead of a plain pointer and tests
    // it at each click, so a click after the component is gone does nothing.
    return button->onClick->AddListener([target = Handle<T>(&component), method] {
        if (target) {
            (target.Get()->*method)();
        }
    });
}

}  // namespace

// The order here has to match SetFields, FieldsOf and the editor's Inputs, because the team code
// addresses fields by position: 0 is the id and 5 the slot number.
SlotFields TestOnCilk::Fields() const {
    return {Id,     Xing,   Lv,     Awake,     SkillLv, Idle,   Tixing,
            IsBoss, FW1_ID, FW1_ZB, FW1_Skill, FW2_ID,  FW2_ZB, FW2_Skill};
}

void TestOnCilk::SetFields(const SlotFields& fields) {
    // Both sides are tuples of references, so each text goes straight from its array element into
    // the member at the same position. A member added on one side only no longer compiles.
    std::tie(Id, Xing, Lv, Awake, SkillLv, Idle, Tixing, IsBoss, FW1_ID, FW1_ZB, FW1_Skill, FW2_ID,
             FW2_ZB, FW2_Skill) =
        std::tuple_cat(
            std::tie(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]),
            std::tie(fields[7], fields[8], fields[9], fields[10], fields[11], fields[12],
                     fields[13]));
}

void TestOnCilk::OnButtonClick() {
    if (!TestSetAbt::Ind) {
        throw Error("there is no slot editor");
    }
    // The editor writes the saved texts back through this handle, so it has to name the button
    // whose texts are being shown.
    TestSetAbt::Ind->SleButtonData = this;
    TestSetAbt::Ind->Open(Isleft, Index, Fields(), AtkOrder);
}

// The grid.

List<Ref<Test_GzData>> TestRoot_1_18::Slots() const {
    if (!TestSetAbt::Ind) {
        throw Error("there is no slot editor");
    }
    return TestSetAbt::Ind->SideSlots(IeLeft);
}

void TestRoot_1_18::OnStart() {
    if (!TestSave::Ind) {
        throw Error("there is no team-setup panel");
    }
    // The records have to be read before InitBotton copies them; in the other order the buttons
    // would get what the lists held before the read.
    TestSave::Ind->ReadData(IeLeft);
    InitBotton();
}

void TestRoot_1_18::InitBotton() {
    const List<Ref<Test_GzData>> slots = Slots();
    for (int i = 0; i < List_Button.Count(); ++i) {
        const Handle<Button> button = List_Button.At(i);
        // An existing copy is refilled, not replaced, so a handle the editor holds in
        // SleButtonData stays valid across a refill.
        Handle<TestOnCilk> copy = button->Owner().GetComponent<TestOnCilk>();
        if (!copy) {
            copy = button->Owner().AddComponent<TestOnCilk>();
        }
        // Button and record are paired by position: button 0 takes the record at index 0, which
        // EmptyTeam numbers "1". The side needs a record for each button.
        const Ref<Test_GzData> slot = slots.At(i);
        copy->Index = i;
        copy->Isleft = IeLeft;
        copy->SetFields(FieldsOf(*slot));
        // Overrides the text SetFields has just put there, so after a filling the copy carries "1"
        // whatever the record says, and the panel's save writes that "1" until the editor changes
        // it.
        copy->Tixing = "1";
        copy->AtkOrder = slot->AtkOrder;
        // Each filling adds a listener; opening the editor twice on one slot changes nothing.
        ListenWhileAlive(button, *copy, &TestOnCilk::OnButtonClick);
    }
}

void TestRoot_1_18::SetId(int Index, Ref<Test_GzData> data) {
    // The id is shown by a text on the first child of the button's object. When no text is found
    // there, the record is still stored.
    const Handle<SceneObject> label = List_Button_ID.At(Index)->Owner().Child(0);
    if (const Handle<Text> text = label ? label->GetComponent<Text>() : nullptr) {
        text->text = data->Id;
        text->fontSize = kLabelFontSize;
    }
    // The list comes back by value, so this write relies on copies of a List sharing their
    // elements. It also moves the record away, which is why the label has to read the id first.
    Slots()[Index] = std::move(data);
}

void TestRoot_1_18::OnButtonClick(int index) {
    const Ref<Test_GzData> slot = Slots().At(index);
    // The editor saves into the copy it was opened on; a stale copy would take this slot's
    // texts and lose its own unit from the next saved team, so this slot's button copy goes too.
    TestSetAbt::Ind->SleButtonData = List_Button.At(index)->Owner().GetComponent<TestOnCilk>();
    // Shows the texts of the record, while TestOnCilk::OnButtonClick shows those of the button's
    // copy. The two can differ, for instance in Tixing, which InitBotton sets to "1" in the copy
    // only.
    TestSetAbt::Ind->Open(IeLeft, index, FieldsOf(*slot), slot->AtkOrder);
}

// The slot editor.

void TestSetAbt::OnWake() {
    Ind = this;
    // Both sides start with 18 empty records, so a slot can be looked up by index before any
    // stored team has been read.
    List_Left_GzData = EmptyTeam();
    List_Right_GzData = EmptyTeam();
    // The object is hidden only after Ind and the lists are set, so the grids can use the editor's
    // records while it is not shown.
    Owner().SetActive(false);
}

void TestSetAbt::OnStart() {
    if (Save) {
        ListenWhileAlive(Save, *this, &TestSetAbt::OnSaveClick);
    }
}

// Gives the inputs in the order of SlotFields, so that one index serves both. The attack order is
// not one of the 14 fields, and Open and OnSaveClick handle its input separately.
std::array<Handle<InputField>, kSlotFieldCount> TestSetAbt::Inputs() const {
    return {Id,     Xing,   Lv,     InputAwake, SkillLv, Idle,   Tixing,
            IsBoss, FW1_ID, FW1_ZB, FW1_Skill,  FW2_ID,  FW2_ZB, FW2_Skill};
}

List<Ref<Test_GzData>> TestSetAbt::SideSlots(bool isLeft) const {
    return isLeft ? List_Left_GzData : List_Right_GzData;
}

void TestSetAbt::Open(bool isLeft, int index, const SlotFields& fields, int atkOrder) {
    Owner().SetActive(true);
    // Index and side are kept for OnSaveClick, which finds the record to change by them.
    SleIndex = index;
    IsLeft = isLeft;
    const auto inputs = Inputs();
    for (int i = 0; i < kSlotFieldCount; ++i) {
        ShowText(inputs[i], fields[i]);
    }
    ShowText(AtkOrder, std::to_string(atkOrder));
}

void TestSetAbt::OnSaveClick() {
    SlotFields fields;
    const auto inputs = Inputs();
    for (int i = 0; i < kSlotFieldCount; ++i) {
        fields[i] = TextOf(inputs[i]);
    }
    // Texts that the team's stored form cannot carry (a slot number off the grid, an order that
    // is no number, a "_" or ";" inside a field) would be written into the slot, and then into the
    // saved team, where they break the records after them; they are refused before anything
    // changes.
    if (const std::string fault = CheckSlotTexts(fields, TextOf(AtkOrder)); !fault.empty()) {
        LogError("无法保存该格子: {}", fault);
        return;
    }
    const Ref<Test_GzData> slot = SideSlots(IsLeft).At(SleIndex);
    SetFields(*slot, fields);
    // This cannot meet a text that is no number, since CheckSlotTexts has already parsed the same
    // input.
    slot->AtkOrder = ParseInt(TextOf(AtkOrder));
    if (!TestSave::Ind) {
        throw Error("there is no team-setup panel");
    }
    const Handle<TestRoot_1_18> grid = IsLeft ? TestSave::Ind->LeftRoot : TestSave::Ind->RightRoot;
    if (!grid) {
        throw Error("the team-setup panel has no {} grid", IsLeft ? "left" : "right");
    }
    // The position comes from the slot number just saved, not from SleIndex: a saved "7" updates
    // the label and the list entry at index 6.
    grid->SetId(SlotIndexOf(*slot), slot);
    if (!SleButtonData) {
        throw Error("the slot editor was opened on no slot button");
    }
    // The panel's save reads the button copies, so without this step the edit would show in the
    // grid but be absent from the stored team.
    SleButtonData->SetFields(fields);
    SleButtonData->AtkOrder = slot->AtkOrder;
    Owner().SetActive(false);
}

void TestSetAbt::OnPinJieClick() {
    // Starts afresh, so repeated clicks do not pile up. The 14 texts are joined with nothing
    // between them, so the result is not in the form ReadTeam reads.
    Data_Str.clear();
    for (const Handle<InputField>& input : Inputs()) {
        Data_Str += TextOf(input);
    }
}

// The panel.

void TestSave::OnWake() {
    Ind = this;
}

void TestSave::OnStart() {
    const std::pair<Handle<Button>, void (TestSave::*)()> wiring[] = {
        {SaveData, &TestSave::OnSaveClick}, {Right_ghBtn, &TestSave::OnRight},
        {Left_ghBtn, &TestSave::OnLeft},    {UseLeft, &TestSave::OnUseLeft},
        {UseRight, &TestSave::OnUseRight},
    };
    for (const auto& [button, method] : wiring) {
        // A button that is not set is passed over, and the others are still wired.
        if (button) {
            ListenWhileAlive(button, *this, method);
        }
    }
}

void TestSave::Call(const std::function<void()>& function) {
    if (!function) {
        throw Error("no function has been set for this start button");
    }
    function();
}

void TestSave::SetStart(int kind, std::function<void()> fuc) {
    // The three tables run in parallel and are indexed by `kind`, 0 to 4, in the order of the
    // SetFuc_ methods. A new start button needs an entry at the same place in each.
    static constexpr void (TestSave::*kCalls[])() = {
        &TestSave::Call_StartPvp, &TestSave::Call_StartPve, &TestSave::Call_StartPvb1,
        &TestSave::Call_StartPvb2, &TestSave::Call_StartPvb3};
    std::function<void()>* const functions[] = {&m_LuaFunction_StartPvp, &m_LuaFunction_StartPve,
                                                &m_LuaFunction_StartPvb1, &m_LuaFunction_StartPvb2,
                                                &m_LuaFunction_StartPvb3};
    const Handle<Button> buttons[] = {StartPvp, StartPve, StartPvb1, StartPvb2, StartPvb3};
    *functions[kind] = std::move(fuc);
    if (const Handle<Button>& button = buttons[kind]) {
        // The listener goes through the Call_ method, which reads the stored function at the
        // press. Older listeners therefore call the newest function: after setting f and then g,
        // one press calls g twice and f not at all.
        ListenWhileAlive(button, *this, kCalls[kind]);
    }
}

void TestSave::SetFuc_StartPvp(std::function<void()> fuc) {
    SetStart(0, std::move(fuc));
}
void TestSave::SetFuc_StartPve(std::function<void()> fuc) {
    SetStart(1, std::move(fuc));
}
void TestSave::SetFuc_StartPvb1(std::function<void()> fuc) {
    SetStart(2, std::move(fuc));
}
void TestSave::SetFuc_StartPvb2(std::function<void()> fuc) {
    SetStart(3, std::move(fuc));
}
void TestSave::SetFuc_StartPvb3(std::function<void()> fuc) {
    SetStart(4, std::move(fuc));
}

Handle<TestRoot_1_18> TestSave::Grid(bool isLeft) const {
    const Handle<TestRoot_1_18>& grid = isLeft ? LeftRoot : RightRoot;
    if (!grid) {
        throw Error("the team-setup panel has no {} grid", isLeft ? "left" : "right");
    }
    return grid;
}

void TestSave::OnSaveClick() {
    // The texts come from the button copies, so whatever is typed in the editor but not yet saved
    // there is not included.
    Store(true, Pinjie_2(Grid(true)->List_Button, true));
    Store(false, Pinjie_2(Grid(false)->List_Button, false));
}

std::string TestSave::Pinjie_2(List<Handle<Button>> buttons, bool isleft) {
    std::vector<std::pair<SlotFields, int>> slots;
    for (const Handle<Button>& button : buttons) {
        // A button has no copy until InitBotton has run; such buttons are passed over, and with no
        // copies at all the team text is empty.
        if (const Handle<TestOnCilk> copy = button->Owner().GetComponent<TestOnCilk>()) {
            slots.emplace_back(copy->Fields(), copy->AtkOrder);
        }
    }
    const std::string text = WriteTeam(std::move(slots));
    ShowText(isleft ? LeftSave : RightSave, text);
    return text;
}

std::string TestSave::Pinjie(List<Ref<Test_GzData>> slots, bool isleft) {
    std::vector<std::pair<SlotFields, int>> filled;
    for (const Ref<Test_GzData>& slot : slots) {
        filled.emplace_back(FieldsOf(*slot), slot->AtkOrder);
    }
    // WriteTeam gets its own copy of the list, because the short form below still needs it. The
    // filter and the stable sort are then repeated here, so both texts name the same units in the
    // same order. Only the returned text is in the form ReadTeam reads.
    const std::string text = WriteTeam(filled);
    // The field shows the short form: the first eight fields of each record.
    std::erase_if(filled, [](const auto& slot) { return slot.first[0] == "0"; });
    std::ranges::stable_sort(filled, {}, &std::pair<SlotFields, int>::second);
    std::string ids;
    for (const auto& [fields, order] : filled) {
        // The comma goes before each record except the first, so nothing trails the last one,
        // unlike the ";" of the stored text.
        ids += ids.empty() ? "" : ",";
        for (int i = 0; i < 8; ++i) {
            ids += (i == 0 ? "" : "_") + fields[i];
        }
    }
    ShowText(isleft ? LeftSave : RightSave, ids);
    return text;
}

void TestSave::ReadData(bool isLeft) {
    if (!TestSetAbt::Ind) {
        throw Error("there is no slot editor");
    }
    List<Ref<Test_GzData>>& slots =
        isLeft ? TestSetAbt::Ind->List_Left_GzData : TestSetAbt::Ind->List_Right_GzData;
    // ReadTeam returns filled slots only, so the side is first reset to empty records; otherwise
    // units missing from the new text would stay. `slots` is a reference, so this replaces the
    // editor's own list.
    slots = EmptyTeam();
    const Handle<TestRoot_1_18> grid = Grid(isLeft);
    for (const Ref<Test_GzData>& slot : ReadTeam(Service<Settings>().GetText(KeyOf(isLeft)))) {
        // The index is within 0 to 17, as ReadTeam drops other slot numbers. When two records name
        // the same slot, the later one stays. SetId picks the side by the grid's own IeLeft, which
        // has to agree with `isLeft`.
        grid->SetId(SlotIndexOf(*slot), slot);
    }
}

std::string TestSave::Replaced(bool isLeft) {
    const std::string id = TextOf(isLeft ? Left_genghuanId : Right_genghuanId);
    std::vector<std::pair<SlotFields, int>> slots;
    for (const Handle<Button>& button : Grid(isLeft)->List_Button) {
        if (const Handle<TestOnCilk> copy = button->Owner().GetComponent<TestOnCilk>()) {
            SlotFields fields = copy->Fields();
            // Empty slots keep their "0", so WriteTeam still leaves them out; filling in the id
            // there would turn all 18 slots into units. The changes go into a local array, and the
            // button copies keep their old texts.
            if (fields[0] != "0") {
                fields[0] = id;
                fields[3] = "1";  // awakening
                fields[4] = "9";  // skill level
                if (!isLeft) {
                    fields[2] = "9";  // level
                }
            }
            slots.emplace_back(fields, copy->AtkOrder);
        }
    }
    const std::string text = WriteTeam(std::move(slots));
    ShowText(isLeft ? LeftSave : RightSave, text);
    return text;
}

void TestSave::StoreReplaced(bool isLeft) {
    // The order matters: the new text is stored, ReadData turns it into records, and InitBotton
    // copies those into the buttons. A skipped step would leave the buttons with the old units,
    // and the next save would write those back.
    Store(isLeft, Replaced(isLeft));
    ReadData(isLeft);
    Grid(isLeft)->InitBotton();
}

void TestSave::OnUseLeft() {
    // Stores the field's text as it stands. The grid and its buttons keep their present team until
    // ReadData and InitBotton run again.
    Store(true, TextOf(LeftSave));
}

void TestSave::OnUseRight() {
    Store(false, TextOf(RightSave));
}

void TestTexMove::OnStart() {
    // A fresh list replaces whatever was there, so the tiles are exactly those of the direct
    // children, in child order.
    cFloors = List<Handle<CFloor>>();
    for (const Handle<SceneObject>& child : Owner().Children()) {
        if (const Handle<CFloor> floor = child->GetComponent<CFloor>()) {
            cFloors.Add(floor);
        }
    }
}

void TestB::OnClick() {
    Time::SetScale(timescal);
}

}  // namespace tactics

/*
 * Exercises the Tools helpers, mostly as Lua calls, along with the template searches that need a
 * C++ type argument. Several tests share a chain of four nested objects held in Lua globals, which
 * path and layer helpers then walk up or down. Results come back through Eval as numbers, vectors
 * or joined strings, so one comparison covers several values. Tools.PreLayers is state that builds
 * up between calls, so the order of the layer calls matters.
 */
#include "frame/tools/tools.h"

#include <memory>

#include "frame/tools/list_template.h"
#include "platform/animation/animator.h"
#include "platform/device/calendar.h"
#include "platform/input/input.h"
#include "platform/reflect/class_info.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class ToolsTest : public GameTest {
protected:
    /// Parent P with child A, A with B, B with C.
    void MakeChain() {
        // The names are Lua globals on purpose: later chunks and Eval calls refer to them, which
        // locals would not allow.
        Lua(R"(P = Engine.SceneObject("P")
               A = Engine.SceneObject("A"); A.parent = P
               B = Engine.SceneObject("B"); B.parent = A
               C = Engine.SceneObject("C"); C.parent = B)");
    }
};

// A component that also carries the list template mark, at which the path helpers below stop.
struct Marked : Component, ListTemplateMark {};

TEST_F(ToolsTest, UnpacksPackedIds) {
    // IDtype splits 32 bits into the top byte, the next byte and the low 16 bits: 0x01020304 gives
    // 1, 2 and 0x0304 = 772. IdTime reads the low 16 bits as signed, so 5 * 2^24 - 1 is 5 and -1,
    // not 4 and 65535. The 171 placed in bits 16 to 23 does not show in the result.
    const struct {
        const char* call;
        const char* expected;
    } cases[] = {
        {"IDtype(-1)", "255 255 65535"},
        {"IDtype(0x01020304)", "1 2 772"},
        {"IdTime(5 * 2^24 - 1)", "5 -1"},
        {"IdTime(5 * 2^24 + 16)", "5 16"},
        {"IdTime(5 * 2^24 + 171 * 2^16 + 16)", "5 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Joins the returned array, which counts from 0, into one string. math.tointeger keeps the
        // numbers free of a decimal point, and the doubled braces are fmt's way of writing single
        // ones.
        EXPECT_EQ(Eval<std::string>(fmt::format(
                      "(function(a) local t = {{}} for i = 0, a.Length - 1 do t[#t + 1] = "
                      "math.tointeger(a[i]) end return table.concat(t, ' ') end)(Game.Tools.{})",
                      c.call)),
                  c.expected);
    }
}

TEST_F(ToolsTest, ParentsAndClearsChildren) {
    Lua(R"(parent = Engine.SceneObject("Parent")
           parent.localPosition = Engine.Vector3(10, 0, 0)
           parent.localScale = Engine.Vector3(2, 2, 2)
           for _, name in ipairs {"Normal", "Self", "World"} do
               _G[name] = Engine.SceneObject(name)
               _G[name].localPosition = Engine.Vector3(1, 2, 3)
               _G[name].localScale = Engine.Vector3(3, 3, 3)
           end
           Game.Tools.SetParentForNormalize(parent, Normal)
           Game.Tools.SetParentForKeepSelf(parent, Self)
           Game.Tools.SetParentForKeepWorld(parent, World))");
    EXPECT_EQ(Eval<std::string>("tostring(Normal.localPosition) .. tostring(Normal.localScale)"),
              Eval<std::string>("tostring(Engine.Vector3(0, 0, 0)) .. tostring(Engine.Vector3(1, "
                                "1, 1))"));
    // Keeping the local values, (1, 2, 3) is scaled by 2 and moved by 10 in x, which gives (12, 4,
    // 6).
    EXPECT_THAT(Eval<Vector3>("Self.position"), IsNear(Vector3(12, 4, 6)));
    EXPECT_THAT(Eval<Vector3>("World.position"), IsNear(Vector3(1, 2, 3)));
    // Keeping the world position, the local one is worked back: (1 - 10) / 2 = -4.5, 2 / 2 = 1 and
    // 3 / 2 = 1.5.
    EXPECT_THAT(Eval<Vector3>("World.localPosition"), IsNear(Vector3(-4.5f, 1, 1.5f)));

    // The children are detached and switched off at once but destroyed only later, so they still
    // exist right after the call. The 40 steps of 0.25 s allow ten seconds for that.
    Lua("Game.Tools.ClearAllChild(parent)");
    EXPECT_EQ(Eval<int>("parent.childCount"), 0);
    EXPECT_TRUE(Eval<bool>("Engine.Exists(Normal) and not Normal.activeSelf"));
    RunFrames(40, 0.25);
    EXPECT_FALSE(Eval<bool>("Engine.Exists(Normal) or Engine.Exists(Self)"));

    Lua(R"(for i = 1, 3 do Engine.SceneObject("Child").parent = parent end
           kept = parent:Find("Child")
           Game.Tools.ClearAllChildImmediate(parent))");
    // The immediate variant detaches at once too, but its children are gone after a single frame.
    EXPECT_EQ(Eval<int>("parent.childCount"), 0);
    RunFrames(1);
    EXPECT_FALSE(Eval<bool>("Engine.Exists(kept)"));
}

TEST_F(ToolsTest, CreatesTogglesAndOrdersObjects) {
    Lua(R"(ui = Game.Tools.CreateUIGameObject("Panel")
           plain = Game.Tools.CreateDefaultGameObject("Plain")
           hidden = Engine.SceneObject("Hidden"); hidden:SetActive(false)
           inner = Engine.SceneObject("Inner"); inner.parent = hidden
           Game.Tools.ObjSetActive(inner)
           first = Engine.SceneObject("First"); first.parent = hidden
           Engine.SceneObject("Second").parent = hidden
           Game.Tools.ObjSetLastSibling(inner)
           Game.Tools.SetObjRectScale(nil, 3)
           Game.Tools.SetObjRectScale(plain, 3))");
    EXPECT_EQ(Eval<int>("ui.layer"), 5);
    EXPECT_EQ(Eval<int>("plain.layer"), 0);
    // ObjSetActive toggles by whether the object is active in the hierarchy. `inner` sits under a
    // hidden parent and counts as inactive, so it is switched on and its own flag stays true.
    // `plain` is visible, so the same call switches it off below.
    EXPECT_TRUE(Eval<bool>("inner.activeSelf"));
    // `hidden` has three children, so the last index is 2.
    EXPECT_EQ(Eval<int>("inner:GetSiblingIndex()"), 2);
    EXPECT_THAT(Eval<Vector3>("plain.localScale"), IsNear(Vector3(3)));
    Lua("Game.Tools.ObjSetActive(plain)");
    EXPECT_FALSE(Eval<bool>("plain.activeSelf"));
    EXPECT_THAT(LuaError(R"(Game.Tools.CreateGameObject("X", "Nowhere"))"), HasSubstr("Nowhere"));
}

TEST_F(ToolsTest, FindsPathsUpToAListTemplate) {
    // P holds A, A holds B and B holds C.
    MakeChain();
    // The path leaves out the starting object, and an object relative to itself is "/". When the
    // target is not below the start, as with B and A, the path runs from the top of the tree.
    EXPECT_EQ(Eval<std::string>("select(2, Game.Tools.GetPathNoneTemplate(P, C))"), "A/B/C");
    EXPECT_EQ(Eval<std::string>("select(2, Game.Tools.GetPathNoneTemplate(P, P))"), "/");
    EXPECT_EQ(Eval<std::string>("select(2, Game.Tools.GetPathNoneTemplate(B, A))"), "P/A");
    // Marking B puts a template between P and C, so the call must now return false with an empty
    // path.
    Eval<Handle<SceneObject>>("B")->AddComponent<Marked>();
    EXPECT_FALSE(Eval<bool>("Game.Tools.GetPathNoneTemplate(P, C)"));
    EXPECT_EQ(Eval<std::string>("select(2, Game.Tools.GetPathNoneTemplate(P, C))"), "");

    const Handle<SceneObject> c = Eval<Handle<SceneObject>>("C");
    // Starts with a leftover value to show that the search overwrites the string instead of
    // appending to it.
    std::string path = "stale";
    EXPECT_EQ(Tools::GetParent<Marked>(c, path), c->Parent()->GetComponent<Marked>());
    EXPECT_EQ(path, "");
    // The search begins above the given object, so the mark on B itself does not count. With no
    // marked parent found, the path holds all the ancestors and ends in a slash.
    EXPECT_FALSE(Tools::GetParent<Marked>(c->Parent(), path));
    EXPECT_EQ(path, "P/A/");
    Eval<Handle<SceneObject>>("P")->AddComponent<Marked>();
    EXPECT_TRUE(Tools::GetParent<Marked>(c->Parent(), path));
    // With P marked, the path holds only what lies between the two objects.
    EXPECT_EQ(path, "A");
    EXPECT_EQ(Tools::GetObjParentAndReturnT<Marked>(c), c->Parent()->GetComponent<Marked>());

    // Only the last part counts, so the dot in the folder name "b.c" is not taken for the start of
    // an extension.
    EXPECT_EQ(Eval<std::string>(R"(Game.Tools.GetFileName("a/b.c/Icon_01.png"))"), "Icon_01");
    EXPECT_EQ(Eval<std::string>(R"(Game.Tools.GetFileName("plain"))"), "plain");
}

TEST_F(ToolsTest, SetsLayersAndRecordsTheFirstOnes) {
    MakeChain();
    // SetChildrenLayer passes over inactive objects along with everything below them: B is off, so
    // C keeps layer 0 although it is active itself.
    Lua(R"(B:SetActive(false)
           Game.Tools.SetChildrenLayer(P, 3))");
    EXPECT_EQ(Eval<std::string>("P.layer .. A.layer .. B.layer .. C.layer"), "3300");
    // With false the root keeps its layer, but inactive children are included this time. The
    // layers replaced are recorded for A, B and C.
    Lua("Game.Tools.SetLayer(P, 7, false)");
    EXPECT_EQ(Eval<std::string>("P.layer .. A.layer .. B.layer .. C.layer"), "3777");
    EXPECT_EQ(Eval<int>("Game.Tools.PreLayers.Count"), 3);
    EXPECT_EQ(Eval<std::string>("Game.Tools.PreLayers[A] .. Game.Tools.PreLayers[C]"), "30");
    EXPECT_TRUE(Eval<bool>("Game.Tools.PreLayers[P] == nil"));
    Lua("Game.Tools.SetLayer(P, 9, true)");
    EXPECT_EQ(Eval<std::string>("P.layer .. A.layer .. C.layer"), "999");
    // A's record stays at 3 although the second call replaced a 7: only the first layer seen is
    // kept. P is recorded now because this call includes the root.
    EXPECT_EQ(Eval<std::string>("Game.Tools.PreLayers[P] .. Game.Tools.PreLayers[A]"), "33");
}

TEST_F(ToolsTest, FindsTheMainCamerasAndScenes) {
    Lua(R"(first = Engine.SceneObject("First"); first.tag = "MainCamera"
           camera = first:AddComponent(Engine.Camera)
           second = Engine.SceneObject("Second"); second.tag = "MainCamera"
           all = Game.Tools.GetAllMainCamera())");
    EXPECT_EQ(Eval<int>("all.Length"), 2);
    // There is one slot for each tagged object, and the slot is nil where the object has no
    // camera.
    EXPECT_TRUE(Eval<bool>("all[0] == camera and all[1] == nil"));
    EXPECT_TRUE(Eval<bool>("Game.Tools.GetMainCamera() == camera"));
    // The tag is cleared as well, leaving `second` as the only tagged object. It has no camera, so
    // the result must be nil, not an error.
    Lua(R"(first.tag = ""
           Engine.Destroy(first))");
    RunFrames(1);
    EXPECT_TRUE(Eval<bool>("Game.Tools.GetMainCamera() == nil"));
    EXPECT_TRUE(Eval<bool>(R"(Game.Tools.GetScene("nowhere") == nil)"));
    // Packs width and height into one number so that a single call checks both.
    EXPECT_EQ(Eval<int>("Game.Tools.GetScreenWight() * 10000 + Game.Tools.GetScreenHeight()"),
              1280 * 10000 + 720);
}

TEST_F(ToolsTest, BindsControlsToLuaFunctions) {
    // ToggleValueChange and OnSliderValueChange replace earlier listeners, so neither "old" nor
    // "first" is heard. SetDropdownSelect adds to them, so the doubled call reports 2 twice. After
    // RemoveToggleListeners the toggle is silent, and SetDropdown on an object without a dropdown
    // does nothing.
    Lua(R"(seen = {}
           local function note(...) seen[#seen + 1] = table.concat({tostring(...)}, " ") end
           local function pair(a, b) seen[#seen + 1] = tostring(a) .. " " .. tostring(b) end
           toggle = Engine.SceneObject("Toggle"):AddComponent(Engine.Toggle)
           toggle.onValueChanged:AddListener(function() seen[#seen + 1] = "old" end)
           Game.Tools.ToggleValueChange(toggle, pair, "first")
           Game.Tools.ToggleValueChange(toggle, pair, {})
           Game.Tools.ToggleValueChange(toggle, pair, "kept")
           toggle.isOn = false
           Game.Tools.RemoveToggleListeners(toggle)
           toggle.isOn = true
           slider = Engine.SceneObject("Slider"):AddComponent(Engine.Slider)
           slider.onValueChanged:AddListener(function() seen[#seen + 1] = "old" end)
           Game.Tools.OnSliderValueChange(slider, note)
           slider.value = 0.5
           local holder = Engine.SceneObject("Dropdown")
           dropdown = holder:AddComponent(Engine.Dropdown)
           Game.Tools.SetDropdown(holder, {"a", "b", "c"})
           Game.Tools.SetDropdownSelect(holder, note)
           Game.Tools.SetDropdownSelect(holder, note)
           dropdown.value = 2
           Game.Tools.ClearDropdown(holder)
           Game.Tools.SetDropdown(Engine.SceneObject("Plain"), {"x"})
           field = Engine.SceneObject("Field"):AddComponent(Engine.InputField)
           Game.Tools.AddInputFieldEnd(field, note)
           field.onEndEdit:Invoke("typed")
           Game.Tools.CopyToClipboard("copied"))");
    EXPECT_EQ(Eval<std::string>("table.concat(seen, ', ')"), "false kept, 0.5, 2, 2, typed");
    EXPECT_EQ(Eval<int>("dropdown.options.Count"), 0);
    EXPECT_EQ(Service<Input>().Clipboard(), "copied");
}

TEST_F(ToolsTest, SetsAnimatorTriggersWhereThereIsAnAnimator) {
    AddToPackage("Anim/Door.controller", R"({"parameters": [{"name": "open", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Shut", "states": [{"name": "Shut"},
            {"name": "Open"}], "transitions": [{"from": "Shut", "to": "Open",
            "conditions": [{"parameter": "open", "mode": "If"}]}]}]})");
    const Handle<SceneObject> door = Spawn(R"({"name": "Door", "components": [
        {"type": "Animator", "runtimeAnimatorController": "Anim/Door.controller"}]})");
    SetGlobal("door", door);
    Lua(R"(Game.Tools.SetAnimatorTrigger(door, "open")
           Game.Tools.SetAnimatorTrigger(Engine.SceneObject("Plain"), "open")
           Game.Tools.SetAnimatorTrigger(nil, "open"))");
    const Handle<Animator> animator = door->GetComponent<Animator>();
    // A step of zero time is enough for the trigger to take the transition. Objects without an
    // animator, and nil, were passed over without an error.
    animator->Update(0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
}

TEST_F(ToolsTest, ReadsColoursAndWritesTimes) {
    // Eight digits are needed, two per channel with alpha last: 80 is 128 of 255. In "ff 0 0 0"
    // each space fills the first place of its pair, so it still has eight characters. Six digits
    // or a letter beyond F throw.
    EXPECT_EQ(ExtensionColor::SetColorHexToRGBA(kBlack, "FF000080"),
              (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(ExtensionColor::SetColorHexToRGBA(kBlack, "ff 0 0 0"), (Color{1, 0, 0, 0}));
    EXPECT_THROW(ExtensionColor::SetColorHexToRGBA(kBlack, "FF0000"), Error);
    EXPECT_THROW(ExtensionColor::SetColorHexToRGBA(kBlack, "FF0000G0"), Error);
    EXPECT_EQ(Eval<std::string>(R"(tostring(Game.Tools.GetPColor("#00FF00")))"),
              Eval<std::string>("tostring(Engine.Color(0, 1, 0, 1))"));
    // Text that is no colour falls back to opaque white.
    EXPECT_EQ(Eval<std::string>(R"(tostring(Game.Tools.GetPColor("no colour")))"),
              Eval<std::string>("tostring(Engine.Color(1, 1, 1, 1))"));

    // The device's clock reads local time, eight hours east of the instant's.
    Calendar& calendar = Service<Calendar>();
    // Shared with the clock's function, so the loop can move the time and the value lives as long
    // as the calendar holds that function.
    const auto now = std::make_shared<int64_t>(0);
    calendar.SetClock([now] { return *now; });
    calendar.SetZone([](int64_t) { return 8 * 3600; });
    // The first row crosses midnight: 16 + 8 = 24 wraps to 0. The second shows that hour and
    // minute are padded to two digits.
    const struct {
        int utcHour, minute;
        const char* expected;
    } times[] = {{16, 0, "00:00"}, {1, 5, "09:05"}, {2, 9, "10:09"}, {6, 30, "14:30"}};
    for (const auto& t : times) {
        SCOPED_TRACE(t.expected);
        *now = CivilTime{2026, 3, 1, t.utcHour, t.minute}.ToMilliseconds();
        EXPECT_EQ(Eval<std::string>("Game.Tools():GetTimeStr()"), t.expected);
        const int hour = (t.utcHour + 8) % 24;
        EXPECT_EQ(Eval<int>("Game.Tools.GetTime_Hour()"), hour);
        EXPECT_EQ(Eval<int>("Game.Tools.GetTime_Minute()"), t.minute);
        // Minutes become a fraction of the hour, so 14:30 reads as 14.5.
        EXPECT_FLOAT_EQ(Eval<float>("Game.Tools.GetTime_float()"),
                        static_cast<float>(hour) + static_cast<float>(t.minute) / 60.0f);
    }
}

TEST_F(ToolsTest, ScriptsSeeTheHelpersAndTwoFieldsOnly) {
    const ClassInfo* tools = FindClass("Tools");
    ASSERT_TRUE(tools);
    // Pins the number of members that scripts can reach, so adding or removing a registered one
    // means changing this figure.
    EXPECT_EQ(tools->fields.size() + tools->methods.size(), 77u);
    EXPECT_TRUE(tools->FindField("IsPanorama") && tools->FindField("PreLayers"));
    // These names must stay out of reach of scripts, even where compiled code uses them.
    for (const char* inner : {"Dic_ImgFillRateLerp", "cameraTween", "plotBox", "PTextTween"}) {
        EXPECT_FALSE(tools->FindField(inner)) << inner;
    }
    EXPECT_FALSE(FindClass("ExtensionColor")) << "for compiled code";
}

}  // namespace
}  // namespace tactics

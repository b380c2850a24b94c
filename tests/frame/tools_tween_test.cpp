/*
 * Starts the Game.Tools tween helpers from Lua and checks the values they leave on scene objects
 * as simulated time passes. The fixture stores its canvas objects in Lua globals, so later chunks
 * and Eval expressions in a test work on the same objects. Tests start a tween, advance the clock
 * with RunFrames or RunSeconds, then read the result; the spans are cumulative, so changing one
 * shifts the later readings in that test. Readings taken mid-tween mostly use ranges, and those
 * after the end exact values.
 */
#include "frame/tools/tools.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "support/game_test.h"

namespace tactics {
namespace {

/// An overlay canvas that answers the pointer, with a bar, two labels, a text, a button and an
/// object to show after the text.
class ToolTweens : public GameTest {
protected:
    // The raycaster and the event system let a simulated click reach the button. It is 200 by 100
    // in the canvas centre, so the screen point (640, 360) falls on it. The globals are the
    // interface to the tests; in these chunks `next` is a scene object, not Lua's built-in
    // function.
    ToolTweens() {
        Lua(R"(canvas = Engine.SceneObject("Canvas")
               canvas:AddComponent(Engine.RectTransform)
               canvas:AddComponent(Engine.Canvas)
               canvas:AddComponent(Engine.GraphicRaycaster)
               Engine.SceneObject("Events"):AddComponent(Engine.EventSystem)
               local function under(name, kind)
                   local object = Engine.SceneObject(name)
                   object.parent = canvas
                   return object, kind and object:AddComponent(kind)
               end
               bar, barImage = under("Bar", Engine.Image)
               percent, percentText = under("Percent", Engine.Text)
               boss, bossText = under("Boss", Engine.Text)
               story, storyText = under("Story", Engine.Text)
               next = under("Next")
               local pressed = under("Button", Engine.Image)
               button = pressed:AddComponent(Engine.Button)
               pressed:GetComponent(Engine.RectTransform).sizeDelta = Engine.Vector2(200, 100))");
    }

    float Fill() { return Eval<float>("barImage.fillAmount"); }
    // The arguments are pasted in as Lua source after the bar, so globals such as percent and the
    // word nil can be passed.
    void SetFillRate(const char* arguments) {
        Lua(fmt::format("Game.Tools.SetImgFillRate(bar, {})", arguments));
    }
    std::string Story() { return Eval<std::string>("storyText.text"); }
    /// On the button, in the middle of the screen, through the real input path.
    void ClickButton() {
        Service<Input>().Click({640, 360});
        RunFrames(3);
    }
};

TEST_F(ToolTweens, AFillBarWrapsRoundInResetMode) {
    Lua(R"(barImage.fillAmount = 0.8
           percentText.text = "80%"
           bossText.text = "HP 1,200")");
    // From 0.8 to 0.3 the bar goes up to 1, jumps to 0 and rises again. The readings fall at 0.5 s
    // (first leg), 1.02 s (just past the jump) and 2.12 s (both legs over).
    SetFillRate("0.3, 1, percent, true, true, boss, 600");
    RunSeconds(0.5);
    EXPECT_GT(Fill(), 0.85f);
    RunSeconds(0.52);
    EXPECT_LT(Fill(), 0.1f);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    EXPECT_EQ(Eval<std::string>("percentText.text"), "30%");
    EXPECT_EQ(Eval<std::string>("bossText.text"), "600");
    EXPECT_EQ(Tools::Dic_ImgFillRateLerp[Eval<Handle<SceneObject>>("bar")].Count(), 0);

    // A new reset call in the first half of a wrap-around stops it there.
    Lua("barImage.fillAmount = 0.9");
    SetFillRate("0.2, 1, nil, true, false, nil, 0");
    RunSeconds(0.5);
    // With the fifth argument false the bar is below 0.5 at this point, where the call above had
    // taken it past 0.85.
    const float halfway = Fill();
    EXPECT_LT(halfway, 0.5f);
    SetFillRate("0.1, 1, nil, true, false, nil, 0");
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(Fill(), 0.1f);
    // The second wait shows that nothing left over from the replaced call moves the bar later.
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(Fill(), 0.1f);
}

TEST_F(ToolTweens, AFillBarLabelFollowsFromWhatItShows) {
    // A rate of 1.7 ends at "100%", so the share stops at full. In the last two rows percent is
    // passed as the value label instead: a target of 0 leaves it empty, and 2.5 shows as "3". The
    // starting labels cover text without a number, with two numbers, and with one too large for 32
    // bits.
    const struct {
        const char* label;
        const char* call;
        const char* expected;
    } cases[] = {
        {"no digits", "1.7, 0.5, percent, false, false, nil, 0", "100%"},
        {"12 of 34", "0.5, 0.5, percent, false, false, nil, 0", "50%"},
        {"99999999999", "0.5, 0.5, nil, false, false, percent, 0", ""},
        {"7", "0.5, 0.5, nil, false, false, percent, 2.5", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Lua(fmt::format(R"(barImage.fillAmount = 0.25; percentText.text = "{}")", c.label));
        SetFillRate(c.call);
        RunFrames(1);
        RunSeconds(0.6);
        EXPECT_EQ(Eval<std::string>("percentText.text"), c.expected);
    }
    // At the rate already shown, nothing moves and no label changes.
    Lua(R"(barImage.fillAmount = 0.3; percentText.text = "12%")");
    // The label disagrees with the bar, so a rewrite would show up as "30%".
    SetFillRate("0.3, 0.5, percent, true, true, nil, 0");
    RunSeconds(0.6);
    EXPECT_EQ(Eval<std::string>("percentText.text"), "12%");
}

TEST_F(ToolTweens, APagedTypewriterWaitsForTheButtonAtEachMarker) {
    // At 10 characters a second, "AB" takes 0.2 s and "CDE" 0.3 s. The marker at the start and the
    // doubled one cost no extra click: "AB" appears without a click, and one click leads on to
    // "CDE". The markers never show in the text read here.
    Lua(R"(Game.Tools.DoPTwoText(storyText, "[wait]AB[wait][wait]CDE[wait]F", 10, 1, 0, button,
                                  next))");
    EXPECT_FALSE(Eval<bool>("next.activeSelf"));
    RunSeconds(1);
    EXPECT_EQ(Story(), "AB");
    EXPECT_TRUE(Eval<bool>("button.interactable"));
    ClickButton();
    EXPECT_FALSE(Eval<bool>("button.interactable"));
    RunSeconds(1);
    EXPECT_EQ(Story(), "ABCDE");
    ClickButton();
    RunSeconds(0.5);
    EXPECT_EQ(Story(), "ABCDEF");
    // After the last page the button's whole object is hidden and the next object shown.
    EXPECT_FALSE(Eval<bool>("button.sceneObject.activeSelf"));
    EXPECT_TRUE(Eval<bool>("next.activeSelf"));
}

TEST_F(ToolTweens, APagedTypewriterStopsWhereItIs) {
    Lua(R"(Game.Tools.DoPTwoText(storyText, "ABCDEFGH", 10, 1, 0, button, next))");
    RunSeconds(0.35);
    const std::string typed = Story();
    // 0.35 s at 10 characters a second is 3.5 characters; the range leaves room for frame steps.
    EXPECT_THAT(typed.size(), testing::AllOf(testing::Ge(2u), testing::Le(4u)));
    Lua("Game.Tools.KillDoPTwoText()");
    RunSeconds(1);
    EXPECT_EQ(Story(), typed);
    // Killing the typewriter swaps the button for the next object just as reaching the end does,
    // but leaves the text unfinished.
    EXPECT_FALSE(Eval<bool>("button.sceneObject.activeSelf"));
    EXPECT_TRUE(Eval<bool>("next.activeSelf"));
}

TEST_F(ToolTweens, AnEarlierPagedTypewriterRunsOnToItsOwnEnd) {
    Lua(R"(Game.Tools.DoPTwoText(storyText, "first text", 10, 1, 0, button, next))");
    // PTextTween is overwritten by the second call, so the first tween has to be copied here to be
    // asked about later.
    const Tween first = Tools::PTextTween;
    Lua(R"(other = Engine.SceneObject("Other")
           Game.Tools.DoPTwoText(storyText, "XY", 10, 1, 0, button, other))");
    EXPECT_NE(Tools::PTextTween, first);
    // "XY" needs 0.2 s and "first text", with ten characters, a full second. Both write to the
    // same label, so the longer one has the last word at 1.1 s.
    RunSeconds(0.5);
    EXPECT_TRUE(Eval<bool>("other.activeSelf"));
    EXPECT_FALSE(Eval<bool>("next.activeSelf"));
    EXPECT_TRUE(first.IsPlaying());
    RunSeconds(0.6);
    EXPECT_EQ(Story(), "first text");
    EXPECT_TRUE(Eval<bool>("next.activeSelf"));
    EXPECT_FALSE(Eval<bool>("button.sceneObject.activeSelf"));
}

TEST_F(ToolTweens, TypewritersScrambleAndStopTheTypingBefore) {
    // The time is for every character, tags included.
    Lua(R"(Game.Tools.DoBattleText(storyText, "<b>12</b>34", 11, 1, 0, true, 4, ""))");
    // The string has 11 characters with its tags, so at 11 a second it lasts 1 s. Halfway, the
    // tags are already whole and the two characters not yet typed are random digits.
    RunSeconds(0.5);
    EXPECT_THAT(Story(), testing::MatchesRegex("<b>12</b>[0-9][0-9]"));
    RunSeconds(0.55);
    EXPECT_EQ(Story(), "<b>12</b>34");
    Lua(R"(Game.Tools.DoBattleText(storyText, "abcd", 4, 1, 0, false, 5, "#"))");
    // Two of four characters are typed, and the other two places are filled from the given "#".
    // The typing is still running when DoPText takes over the label below.
    RunSeconds(0.5);
    EXPECT_EQ(Story(), "ab##");
    Lua(R"(Game.Tools.DoPText(storyText, "<color=red>", 11, 0, 0))");
    RunSeconds(1.1);
    EXPECT_EQ(Story(), "<color=red>");
    Lua(R"(Game.Tools.DoPText(storyText, "abc", 0, 0, 0))");
    RunSeconds(2);
    EXPECT_EQ(Story(), "") << "at no speed it never gets anywhere";
    Lua(R"(Game.Tools.DoPText(storyText, "abc", -1, 0, 0))");
    RunFrames(2);
    EXPECT_EQ(Story(), "abc") << "a time below 0 is none";
}

TEST_F(ToolTweens, EachHelperKeepsItsOwnEaseRule) {
    // Out-quad is the default: halfway through its time it has gone three quarters of the way.
    const struct {
        // Calls begin with "." or "():" so that both the static form and the call on a new
        // instance are covered. The read expressions scale progress to 0 to 100: out-quad at half
        // time gives 1 - 0.5 * 0.5 = 75%, linear 50%, and in-quad 0.5 * 0.5 = 25%.
        const char* call;
        const char* read;
        float halfway;
    } cases[] = {
        {".TweenDoLocalMoveX(mover, 100, 1, 0)", "mover.localPosition.x", 75},
        {".TweenDoLocalMoveX(mover, 100, 1, -1)", "mover.localPosition.x", 75},
        {".TweenDoLocalMoveX(mover, 100, 1, 1)", "mover.localPosition.x", 50},
        {"():TweenDoLocalMoveY(mover, 100, 1, 5)", "mover.localPosition.y", 25},
        {".DoPColor(barImage, 'black', 1, -5)", "100 - 100 * barImage.color.r", 75},
        {".DoPosMove(mover, 100, 0, 1, 0, 1, false, 0, 0)", "mover.localPosition.x", 50},
        {".UIDoLocalScale(mover, 4, 101, 5, 5, 9, 1, 1)", "mover.localScale.z - 1", 50},
        {".DoPMaterial(material, '_Level', 0, 100, 1, 0, 1, false, 0, 0)",
         "material:GetFloat('_Level')", 50},
        {".DoGroupFade(group, 0, 1, 0, 1, true, 2, 1)", "100 - 100 * group.alpha", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Fresh objects keep a tween still running from an earlier case away from the next case's
        // readings.
        Lua(R"(mover = Engine.SceneObject("Mover")
               mover.localPosition = Engine.Vector3(0, 0, 3)
               barImage.color = Engine.Color(1, 1, 1, 1)
               material = Engine.Material(Engine.Shader.Find("UI/Default"))
               group = Engine.SceneObject("Group"):AddComponent(Engine.CanvasGroup))");
        Lua(fmt::format("Game.Tools{}", c.call));
        RunSeconds(0.5);
        EXPECT_NEAR(Eval<float>(c.read), c.halfway, 1.5f);
    }
    // The globals still hold the last case's objects. That fade runs on: alpha is half at 0.5 s
    // and back at 1 after 2 s.
    EXPECT_NEAR(Eval<float>("group.alpha"), 0.5f, 0.02f);
    RunSeconds(1.5);
    EXPECT_NEAR(Eval<float>("group.alpha"), 1, 0.02f);
    // DoPosMove also sets z, so the mover's 3 becomes 0. A second argument of 5 makes
    // UIDoLocalScale leave the scale at 1, although 3 is asked for.
    Lua(R"(Game.Tools.DoPosMove(mover, 1, 2, 0.5, 0, 1, false, 0, 0)
           Game.Tools.UIDoLocalScale(mover, 5, 3, 3, 3, 3, 0.1, 1))");
    RunSeconds(1);
    EXPECT_THAT(Eval<Vector3>("mover.localPosition"), IsNear(Vector3(1, 2, 0)));
    EXPECT_THAT(Eval<Vector3>("mover.localScale"), IsNear(Vector3(1)));
}

TEST_F(ToolTweens, MovesShakesAndFadesEndAsTheirRowsSay) {
    Lua(R"(calls = {}
           mover = Engine.SceneObject("Mover")
           Game.Tools.DoMove(mover, Engine.Vector3(5, 0, 0), Engine.Vector3(9, 0, 0), 0.5, true,
                             function() calls[#calls + 1] = ("moved %g"):format(mover.localPosition.x) end)
           shaken = Engine.SceneObject("Shaken")
           Game.Tools.DoPShakePos(shaken, -1, 10, 7.9, 0)
           map = Engine.SceneObject("Map"); map.localPosition = Engine.Vector3(0, 0, 7)
           Game.Tools.ChapterMapTween(map, 1, 2, 0.5, 1, function() calls[#calls + 1] = "map" end)
           Game.Tools.ChapterMapTween(nil, 1, 2, 0.5, 1, nil)
           Game.Tools.DoImageAlphaCall(barImage, 0, 0.6, 0.5,
                                       function() calls[#calls + 1] = "faded" end)
           local slider = Engine.SceneObject("Slider")
           bar2 = slider:AddComponent(Engine.Slider); bar2.value = 0.5
           Game.Tools.SetSliderValue(slider, -0.2)
           source = Engine.SceneObject("Voice"):AddComponent(Engine.AudioSource)
           Game.Tools.DoPAudioFade(source, 0, 0.5, 0,
                                   function(s) calls[#calls + 1] = "voice " .. tostring(s == source) end))");
    // The mover stands at 5 as soon as the call returns, and its callback reads 5 again at the
    // end, not the 9 that was also given.
    EXPECT_EQ(Eval<float>("mover.localPosition.x"), 5);
    RunSeconds(0.2);
    EXPECT_GT(Eval<float>("bar2.value"), 0);
    RunSeconds(0.5);
    // The tweens with callbacks all get 0.5 s, so this string also fixes their order: the order in
    // which they were started.
    EXPECT_EQ(Eval<std::string>("table.concat(calls, ', ')"), "moved 5, map, faded, voice true");
    EXPECT_FLOAT_EQ(Eval<float>("barImage.color.a"), 0.6f);
    // The requested -0.2 ends at 0, the slider's lower limit.
    EXPECT_FLOAT_EQ(Eval<float>("bar2.value"), 0);
    EXPECT_THAT(Eval<Vector3>("map.localPosition"), IsNear(Vector3(1, 2, 7)));
    RunSeconds(5);
    // After 5.7 s the object is still off its origin: a shake given -1 has not settled.
    EXPECT_GT(glm::length(Eval<Vector3>("shaken.localPosition")), 0.01f);
}

TEST_F(ToolTweens, LoopsRestartAndCameraMovesReplaceEachOther) {
    Lua(R"(local voice = Engine.SceneObject("Voice")
           voiceGroup = voice:AddComponent(Engine.CanvasGroup)
           Game.Tools.SetVoiceFadeLoop(voice, 1)
           Game.Tools.SetVoiceFadeLoop(nil, 1)
           Game.Tools.SetImageFadeLoop(nil, voice, 1, 1, 1)
           eye = Engine.SceneObject("Eye")
           Game.Tools.DoCameraUIMove(eye, Engine.Vector3(100, 0, 0), 1, 0, 1, false, 0, 0)
           root = Engine.SceneObject("Root")
           local scroller = Engine.SceneObject("Scroller")
           scroll = scroller:AddComponent(Engine.ScrollRect)
           scroll.vertical = false
           Game.Tools.ScrollTweenY(root, scroller, -40, 0.5, -1))");
    EXPECT_FALSE(Eval<bool>("scroll.inertia"));
    RunSeconds(0.5);
    Lua("Game.Tools.DoCameraUIMove(eye, Engine.Vector3(0, 10, 0), 0.5, 0.5, 1, false, 0, 0)");
    // Inertia is off while the scroll tween runs. Its end switches on both inertia and vertical,
    // even though vertical was false before.
    EXPECT_TRUE(Eval<bool>("scroll.inertia and scroll.vertical"));
    EXPECT_FLOAT_EQ(Eval<float>("root.localPosition.y"), -40);
    EXPECT_FLOAT_EQ(Eval<float>("voiceGroup.alpha"), 1);
    RunSeconds(2);
    EXPECT_THAT(Eval<Vector3>("eye.localPosition"), IsNear(Vector3(0, 10, 0), 0.1f));
    // The readings at 2.5, 3.5 and 4.5 s are a second apart and swing between the two ends of the
    // fade.
    EXPECT_NEAR(Eval<float>("voiceGroup.alpha"), 0, 0.05f);
    RunSeconds(1);
    EXPECT_NEAR(Eval<float>("voiceGroup.alpha"), 1, 0.05f);
    RunSeconds(1);
    EXPECT_NEAR(Eval<float>("voiceGroup.alpha"), 0, 0.05f);
}

TEST_F(ToolTweens, PlacesScreenPointsAndLoadsBuiltInEffects) {
    AddToPackage("Resources/VFX/Spark.prefab",
                 R"({"name": "Spark", "position": [1, 2, 3], "children": [{"name": "Glow"}]})");
    // The path is given without "Resources/" and ".prefab". The unknown "VFX/None" must not raise
    // an error, or the outline and panel below would never be set.
    Lua(R"(Game.Tools.InstantiateVFXObjByResourcesLoad("VFX/Spark", canvas)
           Game.Tools.InstantiateVFXObjByResourcesLoad("VFX/None", canvas)
           local outlined = Engine.SceneObject("Outlined")
           outline = outlined:AddComponent(Engine.Outline)
           Game.Tools.SetOutlineColor(outlined, "#00FF0080")
           panel = Engine.SceneObject("Panel"); panel.parent = canvas
           panel:AddComponent(Engine.RectTransform).sizeDelta = Engine.Vector2(200, 100))");
    EXPECT_THAT(Eval<Vector3>("canvas:Find('Spark(Clone)').localPosition"),
                IsNear(Vector3(1, 2, 3)));
    EXPECT_TRUE(Eval<bool>("canvas:Find('Spark(Clone)/Glow') ~= nil"));
    RunFrames(1);
    EXPECT_EQ(Eval<std::string>("tostring(outline.effectColor)"),
              Eval<std::string>("tostring(Engine.Color(0, 1, 0, 128 / 255))"));
    // The screen centre is (640, 360), so (650, 380) lies at (10, 20) from the middle of the
    // panel; the input's z of 9 is dropped.
    EXPECT_THAT(
        Eval<Vector3>("Game.Tools.GetUIPosByScreen(panel, Engine.Vector3(650, 380, 9), nil)"),
        IsNear(Vector3(10, 20, 0)));
}

}  // namespace
}  // namespace tactics

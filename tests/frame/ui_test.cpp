/*
 * Runs the UI manager, its forms and its pointer events on a simulated screen. The Ui fixture sets
 * up the manager; tests put objects under its full root, queue input and run frames so that the
 * input takes effect. Lua handlers append to the global string log, which TakeNotes reads and
 * empties, so a check sees just what happened since the last one. UiForms adds a form with a
 * working animator, whose clip lengths the state tests count on.
 */
#include "frame/pools/pool_manager.h"
#include "frame/sound/sound_manager.h"
#include "frame/ui/form.h"
#include "frame/ui/pointer_events.h"
#include "frame/ui/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_components.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "support/game_test.h"

namespace tactics {
namespace {

/// The UI root of a 1280 by 720 screen, on which a unit of "UI_Full" is a pixel.
class Ui : public GameTest {
protected:
    Ui() {
        // The main camera has to exist before Init, because setting up the UI puts the UI camera
        // on its stack and fails without one.
        Spawn(
            R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
        manager = SceneObject::Create("Mgr_UI")->AddComponent<CMgrUI>().Get();
        manager->Init();
        CMgrPool::Instance().Setup();
        CMgrAudio::Instance().Init();
        // note'b' builds a handler that appends "b" and ignores its arguments; handlers that need
        // the data are written out in the tests.
        Lua("log = ''  function note(text) return function() log = log .. text end end");
    }

    /// A square target of 100 units around that point of the screen.
    Handle<SceneObject> Square(const char* name, Vector2 center) {
        // Adding the Image also gives the object its RectTransform. With both anchors at the lower
        // left corner, the anchored position equals the screen position in pixels. The object also
        // becomes a Lua global under its own name.
        const Handle<SceneObject> square = SceneObject::Create(name, *manager->GetFullRoot());
        square->AddComponent<Image>();
        const Handle<RectTransform> rectangle = square->GetComponent<RectTransform>();
        rectangle->SetAnchors(Vector2(0), Vector2(0));
        rectangle->SetAnchoredPosition(center);
        SetGlobal(name, square);
        return square;
    }

    // The move is queued before the press so that the press lands at the given point. Nothing
    // reacts until a frame runs.
    void Press(Vector2 at) {
        input.Push(input::MouseMove{at});
        input.Push(input::MousePress{MouseButton::Left, true});
    }
    void Release() { input.Push(input::MousePress{MouseButton::Left, false}); }

    std::string TakeNotes() {
        const auto notes = Eval<std::string>("log");
        Lua("log = ''");
        return notes;
    }

    CMgrUI* manager = nullptr;
    Input& input = Service<Input>();
};

TEST_F(Ui, SetupBuildsTheRootWithItsCameraOverTheMainOne) {
    RunFrames(1);
    EXPECT_EQ(manager->GetUIRoot()->Parent().Get(), &manager->Owner());
    EXPECT_EQ(manager->GetFullRoot()->Parent(), manager->GetUIRoot());
    EXPECT_EQ(FindObject("Mgr_UI/UI_Root/UI_Click"), manager->GetClickRoot());
    EXPECT_EQ(Camera::Main()->cameraStack[0], manager->GetUICamera());
    EXPECT_EQ(manager->GetUICamera()->Owner().Layer(), kUiLayer);
    EXPECT_EQ(manager->GetMainRT()->Size(), Vector2(1280, 720));
    EXPECT_EQ(&manager->ClickEff->EffParent->Owner(), manager->GetClickRoot().Get());
    EXPECT_EQ(EventSystem::Current(), manager->CanEvent);

    // The margins are totals of both sides: 1280 - 1104 = 176 across, split as 88 and 88, and 720
    // - 700 = 20 in height.
    Service<Screen>().SetSafeArea(Rect{88, 0, 1280 - 176, 700});
    manager->Setup();
    EXPECT_EQ(manager->AreaX, 176);
    EXPECT_EQ(manager->AreaY, 20);
    // A second Setup replaces the first: still three children, and one camera on the stack.
    EXPECT_EQ(manager->Owner().ChildCount(), 3);
    EXPECT_EQ(Camera::Main()->cameraStack.Count(), 1);

    // ReSet empties the root, yet GetFullRoot still gives an object.
    manager->ReSet();
    EXPECT_EQ(manager->GetUIRoot()->ChildCount(), 0);
    EXPECT_TRUE(manager->GetFullRoot());

    Camera::Main()->Owner().DestroyNow();
    EXPECT_THAT(LuaError("Game.CMgrUI.Instance:Setup()"), HasSubstr("main camera"));
    // A Setup that fails leaves the existing children in place.
    EXPECT_EQ(manager->Owner().ChildCount(), 3);
}

// At a width of 1920 the margins are ignored. At 2400 a side margin replaces the left and right
// offsets (5 and -7 become 88 and -88) and leaves the vertical ones; the height margin is used
// just when the side margin is 0.
TEST_F(Ui, FormsKeepClearOfTheSafeAreaOnlyOnWideScreens) {
    const struct {
        const char* name;
        int width;
        float areaX, areaY;
        Vector2 offsetMin, offsetMax;
    } cases[] = {
        {"1920 wide", 1920, 88, 40, {5, 6}, {-7, -8}},
        {"wider", 2400, 88, 40, {88, 6}, {-88, -8}},
        {"only the height", 2400, 0, 40, {5, 40}, {-7, -40}},
        {"no margins", 2400, 0, 0, {5, 6}, {-7, -8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Service<Screen>().Resize(c.width, 1080);
        manager->AreaX = c.areaX;
        manager->AreaY = c.areaY;
        const Handle<SceneObject> object = SceneObject::Create("Form", *manager->GetFullRoot());
        const Handle<RectTransform> rectangle = object->AddComponent<RectTransform>();
        rectangle->SetAnchors(Vector2(0), Vector2(1));
        rectangle->SetOffsets({5, 6}, {-7, -8});
        object->AddComponent<UIForm>();
        RunFrames(2);
        EXPECT_THAT(rectangle->OffsetMin(), IsNear(c.offsetMin));
        EXPECT_THAT(rectangle->OffsetMax(), IsNear(c.offsetMax));
    }
    // A form needs its rectangle, once the margins change.
    manager->AreaX = 50;
    SceneObject::Create("Form")->AddComponent<UIForm>();
    // The error does not reach this code as an exception: it is counted and logged.
    EXPECT_EQ(TakeUncaughtCount(), 1);
    EXPECT_THAT(TakeLog(), HasSubstr("RectTransform"));
}

TEST_F(Ui, BackgroundsCoverTheRootAndKeepTheirShape) {
    // The background starts at 2000 x 1000, a shape of 2:1. On 1560 x 720 the width decides and
    // gives 1560 x 780. On 1280 x 720 that would give a height of 640, too low, so the height
    // decides and gives 1440 x 720. In the last row 732.34 becomes 733, and the width 1464.7
    // becomes 1465.
    const struct {
        int width, height;
        Vector2 size;
    } cases[] = {{1560, 720, {1560, 780}},
                 {1280, 720, {1440, 720}},
                 // The root is 1280 x 732.34: covered from its own rounded size each frame, the
                 // background would lose a pixel of width a frame.
                 {1400, 801, {1465, 733}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Service<Screen>().Resize(c.width, c.height);
        const Handle<SceneObject> form = SceneObject::Create("Form", *manager->GetFullRoot());
        const Handle<RectTransform> background =
            SceneObject::Create("Background", *form)->AddComponent<RectTransform>();
        background->SetSize({2000, 1000});
        form->AddComponent<UIForm>([&](UIForm& added) { added.backgrounds = {background}; });
        // Ten frames would let a loss of one pixel a frame add up to a visible difference.
        RunFrames(10);
        EXPECT_THAT(background->Size(), IsNear(c.size));
    }
    // Resized by something else, it is covered from its new size; a zero side is left alone.
    const Handle<RectTransform> background =
        SceneObject::Create("Background")->AddComponent<RectTransform>();
    const Handle<RectTransform> flat = SceneObject::Create("Flat")->AddComponent<RectTransform>();
    flat->SetSize({0, 100});
    // The list may hold null entries; the one here must not stop the others from being handled.
    SceneObject::Create("Form", *manager->GetFullRoot())->AddComponent<UIForm>([&](UIForm& form) {
        form.backgrounds = {background, flat, nullptr};
    });
    RunFrames(2);
    background->SetSize({1000, 1000});
    RunFrames(3);
    // The root is still 1280 x 732.34 from the last case above, so the square has to grow to 1280
    // on both sides to cover the width.
    EXPECT_THAT(background->Size(), IsNear(Vector2(1280, 1280)));
    EXPECT_THAT(flat->Size(), IsNear(Vector2(0, 100)));
}

/// A form whose animator slides its panel in over 0.8 s on "Show" and out on "Hide".
class UiForms : public Ui {
protected:
    // The tangents match the slopes of the keys, so both slides are linear: Show moves 100 units a
    // second up to 80, Hide 200 a second back to 0. The triggers have the same names as the states
    // they lead to.
    Handle<UIForm> AnimatedForm() {
        AddToPackage("Anim/Show.anim", R"({"curves": [{"path": "Panel", "field": "localPosition.x",
        "curve": {"keys": [[0, 0, 100, 100], [0.8, 80, 100, 100]]}}]})");
        AddToPackage("Anim/Hide.anim", R"({"curves": [{"path": "Panel", "field": "localPosition.x",
        "curve": {"keys": [[0, 80, -200, -200], [0.4, 0, -200, -200]]}}]})");
        AddToPackage("Anim/Form.controller", R"({
        "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Hidden", "states": [{"name": "Hidden"},
            {"name": "Show", "motion": "Show.anim"}, {"name": "Hide", "motion": "Hide.anim"}],
            "transitions": [{"to": "Show", "conditions": [{"parameter": "Show", "mode": "If"}]},
                            {"to": "Hide", "conditions": [{"parameter": "Hide", "mode": "If"}]}]}]})");
        const Handle<SceneObject> object = Spawn(R"({"name": "Form", "components": [
        {"type": "Animator", "runtimeAnimatorController": "Anim/Form.controller"},
        {"type": "UIForm"}], "children": [{"name": "Panel"}]})");
        const Handle<UIForm> form = object->GetComponent<UIForm>();
        // The two lists belong together by index, and the lengths repeat the times of the clips'
        // last keys. A clip changed above needs its length changed here.
        form->AniBindedList = {"Show", "Hide"};
        form->AniLenghtBindedList = {0.8f, 0.4f};
        return form;
    }
};

TEST_F(UiForms, StatesPlayOnTheAnimatorAndReportTheirEndOnceAndOnlyTheLast) {
    const Handle<UIForm> form = AnimatedForm();
    const Handle<SceneObject> panel = form->Owner().Find("Panel");
    EXPECT_EQ(form->FormAnimator, form->Owner().GetComponent<Animator>());
    SetGlobal("form", form);
    Lua("form:SetFunc(function(name) log = log .. name .. string.format(' %.2f;', "
        "Engine.Time.time) "
        "end)");

    // "Open" is not in the form's list, so there is nothing to wait for and its end is reported at
    // once.
    Lua("form:SetState('Open')");
    EXPECT_EQ(TakeNotes(), "Open 0.00;");
    form->FormAnimator->SetEnabled(false);
    Lua("form:SetState('Show')");
    // SetState has to switch a disabled animator back on, or the state would not play.
    EXPECT_TRUE(form->FormAnimator->IsEnabled());
    RunSeconds(0.4);
    EXPECT_TRUE(form->FormAnimator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_NEAR(panel->LocalPosition().x, 40, 4);
    // The end is reported 1.30 s after the start, half a second later than the state's 0.8 s. The
    // readings at 1.28 s and 1.32 s close in on that moment from both sides.
    RunSeconds(0.88);
    EXPECT_EQ(TakeNotes(), "");
    RunSeconds(0.04);
    EXPECT_EQ(TakeNotes(), "Show 1.30;");

    Lua("form:SetState('Hide')");
    RunSeconds(0.2);
    EXPECT_NEAR(panel->LocalPosition().x, 40, 4);
    // Show replaces Hide after 0.2 s, so Hide's end is never reported. Show starts at 1.52 s and
    // reports at 1.52 + 1.30 = 2.82 s.
    Lua("form:SetState('Show')");
    RunSeconds(2);
    EXPECT_EQ(TakeNotes(), "Show 2.82;");
    EXPECT_NEAR(panel->LocalPosition().x, 80, 1e-3);
    // "Hide" has index 1 in the list of names but no length there any more, and the error names
    // that index.
    form->AniLenghtBindedList = {0.8f};
    EXPECT_THAT(LuaError("form:SetState('Hide')"), HasSubstr("1"));
}

TEST_F(UiForms, FinishingAStateLandsOnItsEndAndTheDefaultShowsTheFirstPose) {
    const Handle<UIForm> form = AnimatedForm();
    const Handle<SceneObject> panel = form->Owner().Find("Panel");
    SetGlobal("form", form);
    Lua("form:SetFunc(function(name) log = log .. name .. ';' end)");

    form->FormAnimator->SetEnabled(false);
    // The first pose is applied within the call itself: the panel is at 0 before any frame has
    // run.
    Lua("form:UpdateAnimationDefault()");
    EXPECT_TRUE(form->FormAnimator->IsEnabled());
    EXPECT_TRUE(form->FormAnimator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_FLOAT_EQ(panel->LocalPosition().x, 0);
    EXPECT_EQ(TakeNotes(), "") << "no finish call";

    Lua("form:SetState('Show')");
    RunSeconds(0.1);
    // Finishing early, 0.1 s into the state, moves the panel from about 10 to its end at 80 and
    // reports the state without waiting.
    Lua("form:OnAnimationFinish()");
    EXPECT_EQ(TakeNotes(), "Show;");
    EXPECT_NEAR(panel->LocalPosition().x, 80, 1e-3) << "landed on the state's end";

    // The animator still has a "Show" state; what counts is the form's own list.
    form->AniBindedList = {"Hide"};
    Lua("form:UpdateAnimationDefault()");
    EXPECT_NEAR(panel->LocalPosition().x, 80, 1e-3) << "a form without \"Show\" is left alone";
}

TEST_F(Ui, SortingOrdersOnlyWorldSkeletons) {
    const Handle<SceneObject> figure =
        Spawn(R"({"name": "Figure", "components": [{"type": "SkeletonAnimation"}]})");
    const Handle<SceneObject> plain =
        Spawn(R"({"name": "Plain", "components": [{"type": "SpriteRenderer"}]})");
    SetGlobal("figure", figure);
    SetGlobal("plain", plain);
    Lua("Game.CMgrUI.Instance:SetOrderLayer(figure, 12)  Game.CMgrUI.Instance:SetOrderLayer(plain, "
        "12)");
    // SetOrderLayer reaches the skeleton and passes over the sprite without an error.
    EXPECT_EQ(figure->GetComponent<SkeletonAnimation>()->sortingOrder, 12);
    EXPECT_EQ(plain->GetComponent<SpriteRenderer>()->sortingOrder, 0);
}

TEST_F(Ui, NamesAndCachedChildren) {
    EXPECT_EQ(Eval<std::string>("Game.UIForm.GetLuaLayerName(2)"), "UILayerLv.Pop");
    // A number past either end of the layers gives an empty name instead of an error.
    EXPECT_EQ(Eval<std::string>("Game.UIForm.GetLuaLayerName(5)"), "");
    EXPECT_EQ(Eval<std::string>("Game.UIForm.GetLuaLayerName(-1)"), "");
    EXPECT_EQ(Eval<std::string>("Game.UIForm.GetFormName('Bag')"), "Form[Bag]");

    const Handle<SceneObject> object = SceneObject::Create("Form", *manager->GetFullRoot());
    const Handle<UIForm> form = object->AddComponent<UIForm>();
    form->FormName = "Bag";
    const Handle<SceneObject> title = SceneObject::Create("Title", *object);
    title->AddComponent<Text>();
    form->CacheComponent = {title, SceneObject::Create("Close", *object)};
    SetGlobal("form", form);
    // An unknown child name is ignored by SetActive and raises an error in SetText.
    Lua("form:SetText('Title', '背包') form:SetActive('Nothing', false) form:SetActive('Close', "
        "false)");
    EXPECT_EQ(title->GetComponent<Text>()->text, "背包");
    EXPECT_FALSE(form->GetCacheGo("Close")->IsActiveSelf());
    EXPECT_FALSE(form->GetCacheGo("Nothing"));
    EXPECT_THAT(LuaError("form:SetText('Nothing', 'x')"), HasSubstr("Nothing"));
    // The object was created as "Form"; the manager finds it as "Bag", the FormName. While the
    // object is inactive the lookup gives nothing.
    EXPECT_EQ(manager->GetUIForm("Bag"), object);
    object->SetActive(false);
    EXPECT_FALSE(manager->GetUIForm("Bag"));

    const Handle<UIForm> twice = SceneObject::Create("Twice")->AddComponent<UIForm>();
    twice->CacheComponent = {title, SceneObject::Create("Title")};
    // Two cached children with the same name raise an error on the first call. The entry made
    // before that stays, so the second call returns a dictionary of one.
    EXPECT_THROW(twice->CacheDic(), Error);
    EXPECT_EQ(twice->CacheDic().Count(), 1);
}

TEST_F(Ui, TheScriptsSayWhetherAFormIsShown) {
    // UID translates a form's name into the id that the script functions receive, so 'Bag' arrives
    // as 'bag'.
    Lua(R"(UID = {Bag = 'bag', Shop = 'shop', Odd = 'odd'}
        MgrUI = {IsShow = function(id) if id == 'bag' then return true end
                                       if id == 'odd' then return nil end end,
                 Close = function(id) log = log .. 'closed ' .. id end})");
    EXPECT_TRUE(Eval<bool>("Game.CMgrUI.Instance:IsFromShow('Bag')"));
    // Lua tells a function that returns nothing from one that returns nil. No value counts as not
    // shown, while an explicit nil is an error.
    Lua("MgrUI.IsShow = function() end");
    EXPECT_FALSE(manager->IsFromShow("Shop"));
    Lua("MgrUI.IsShow = function() return nil end");
    EXPECT_THAT(LuaError("Game.CMgrUI.Instance:IsFromShow('Odd')"), HasSubstr("nil"));
    Lua("Game.CMgrUI.Instance:Close('Shop')");
    EXPECT_EQ(TakeNotes(), "closed shop");
}

TEST_F(Ui, ClicksAreDebouncedAcrossTheWholeUi) {
    Square("a", {200, 200});
    Square("b", {400, 200});
    Lua("Game.UIEvent.LuaClick(a, function(button, data) log = log .. 'a' .. data end, 7)"
        "Game.UIEvent.LuaClick(b, note'b')");
    RunFrames(2);
    // Two frames lie between the release on a and the release on b. At 0.005 s a frame that is
    // 0.01 s, and b's click is dropped; at 0.02 s it is 0.04 s, and both count. The limit
    // therefore holds between different objects too.
    const auto clickBoth = [&](double secondsEach) {
        Press({200, 200});
        RunFrames(1, secondsEach);
        Release();
        RunFrames(1, secondsEach);
        Press({400, 200});
        RunFrames(1, secondsEach);
        Release();
        RunFrames(1, secondsEach);
        return TakeNotes();
    };
    EXPECT_EQ(clickBoth(0.005), "a7");
    EXPECT_EQ(clickBoth(0.02), "a7b");
}

TEST_F(Ui, HoldingRepeatsAndEarlyPressesEndTheHold) {
    const Handle<SceneObject> target = Square("target", {640, 360});
    // At 60 frames a second, 0.6 s is 36 frames and 0.4 s is 24, the number of marks a handler
    // leaves when it runs each frame. The threshold of 0.9 s falls in the third part, where the
    // long click's "L" appears; the repeat of AlwaysLongClick starts before that. In the last row
    // the click also receives the 9 given to LuaLongClick.
    const struct {
        const char* name;
        const char* binding;
        const char* notes;  // at press, after 0.6 s, after 1 s, at release
    } cases[] = {
        {"repeat only",
         "Game.UIEvent.AlwaysLongClick(target, function(on) log = log .. "
         "(on and '+' or '-') end)",
         "||++++++++++++++++++++++++|-"},
        {"early press",
         "Game.UIEvent.LongClick(target, function(b, d) log = log .. 'E' .. d end, 3)"
         "Game.UIEvent.OnPointUpOrExit(target, note'u')",
         "E3u|uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu|uuuuuuuuuuuuuuuuuuuuuuuu|uu"},
        {"press event keeps the click",
         "Game.UIEvent.PressClick(target, function(b, d) log = log .. 'P' end)", "|P||c"},
        {"long click after the threshold", "Game.UIEvent.LuaLongClick(target, note'L', 9)",
         "||L|c9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the handlers and the component go, so that no state of one case carries over into
        // the next.
        UIEvent::ClearFun(target);
        target->GetComponent<UIEvent>() ? target->GetComponent<UIEvent>()->DestroyNow() : void();
        Lua(c.binding);
        // The click handler is added just where the binding has set none, so a "c" in the notes
        // shows that the click survived the hold.
        Lua("Game.UIEvent.Get(target).durationThreshold = 0.9 "
            "if not Game.UIEvent.Get(target).OnClick then "
            "Game.UIEvent.LuaClick(target, function(b, d) log = log .. 'c' .. tostring(d or '') "
            "end) end");
        const double frame = 1.0 / 60;
        RunFrames(2, frame);
        // Handlers that run each frame may have left marks before the press; they are thrown away
        // here.
        TakeNotes();
        Press({640, 360});
        RunFrames(1, frame);
        std::string notes = TakeNotes() + "|";
        RunSeconds(0.6, frame);
        notes += TakeNotes() + "|";
        RunSeconds(0.4, frame);
        notes += TakeNotes() + "|";
        Release();
        RunFrames(2, frame);
        notes += TakeNotes();
        EXPECT_EQ(notes, c.notes);
    }
}

TEST_F(Ui, APressFadesTheObjectOrTintsItsImageUntilRelease) {
    const Handle<SceneObject> target = Square("target", {640, 360});
    const Handle<Image> image = target->GetComponent<Image>();
    // Without an image the whole group fades to 0.85. With one, the image is tinted and the group
    // stays at 1. In '#0f08' each digit counts double, as 00 ff 00 88, which gives an alpha of
    // 0x88 / 255; an unknown name such as 'reddish' gives black.
    const struct {
        const char* name;
        const char* binding;
        float alpha;  // of the group while held
        Color tint;   // of the image while held
    } cases[] = {
        {"no image: the group fades", "Game.UIEvent.LuaClick(target, note'c')", 0.85f, kWhite},
        {"a colour name", "Game.UIEvent.LuaClick(target, note'c', 0, image, 'red')", 1,
         Color{1, 0, 0, 1}},
        {"a short code", "Game.UIEvent.LuaClick(target, note'c', 0, image, '#0f08')", 1,
         Color{0, 1, 0, 0x88 / 255.0f}},
        {"no colour at all", "Game.UIEvent.LuaClick(target, note'c', 0, image, 'reddish')", 1,
         kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (const Handle<UIEvent> earlier = target->GetComponent<UIEvent>()) {
            earlier->DestroyNow();
        }
        image->color = kWhite;
        SetGlobal("image", image);
        Lua(c.binding);
        RunFrames(2);
        // Square adds no CanvasGroup; the target has one as a result of the binding.
        const Handle<CanvasGroup> group = target->GetComponent<CanvasGroup>();
        Press({640, 360});
        RunFrames(1);
        EXPECT_FLOAT_EQ(group->alpha, c.alpha);
        EXPECT_EQ(image->color, c.tint);
        Release();
        RunFrames(1);
        EXPECT_FLOAT_EQ(group->alpha, 1);
        EXPECT_EQ(image->color, kWhite);
    }
}

TEST_F(Ui, DragsReportDeltasFromThePress) {
    const Handle<SceneObject> target = Square("target", {100, 100});
    Lua("local drag = target:AddComponent(Game.UIDrag)"
        "drag:SetDrag(function(d) log = log .. d.x .. ',' .. d.y .. ' ' end)"
        "drag:SetClick(note'click')");
    // A frame after each point keeps the moves apart, so they are reported one by one. A delta
    // counts from the previous point: from 106 to 110 is 4, not 10.
    for (const Vector2& at : {Vector2(100, 100), Vector2(106, 100), Vector2(110, 102)}) {
        at == Vector2(100, 100) ? Press(at) : input.Push(input::MouseMove{at});
        RunFrames(1);
    }
    Release();
    RunFrames(2);
    // The notes hold no "click": a press that turned into a drag does not count as one.
    EXPECT_EQ(TakeNotes(), "6.0,0.0 4.0,2.0 ");
    input.Click({100, 100});
    RunFrames(3);
    EXPECT_EQ(TakeNotes(), "click");
    // ClearFun accepts an object that has no event component.
    EXPECT_EQ(LuaError("Game.UIEvent.ClearFun(Engine.SceneObject('Bare'))"), "");
}

TEST_F(Ui, TapsShowAnEffectForASecondEach) {
    const Handle<SceneObject> effect = SceneObject::Create("Tap");
    Lua("Game.CMgrUI.Instance:SetClickEffect(Engine.Find('Tap'))");
    // The object handed over serves as the hidden model for the effects shown at taps.
    EXPECT_FALSE(effect->IsActiveSelf());
    ClickEffect& taps = *manager->ClickEff;
    input.Click({640, 360});
    RunSeconds(0.5, 0.125);
    input.Click({0, 0});
    RunSeconds(0.625, 0.125);
    // The first tap is now 1.125 s old and its effect is back in the pool; the second, 0.625 s
    // old, is still showing. The step of 0.125 s is exact in binary, so the times add up without
    // rounding.
    ASSERT_EQ(taps.WaitDestory.Count(), 1);
    // The corner (0, 0) lies 640 to the left of and 360 below the middle of the screen, from which
    // effects are placed.
    EXPECT_THAT(taps.WaitDestory[0]->LocalPosition(), IsNear(Vector3(-640, -360, 0)));
    EXPECT_THAT(taps.WaitDestory[0]->LocalEulerAngles(), IsNear(Vector3(270, 0, 0), 0.01f));
    EXPECT_EQ(taps.EffPools.Count(), 1);
    // A pooled effect may be destroyed from outside. The pool then has to drop it: the count of 1
    // below is the second tap's effect, returned after its second.
    taps.EffPools[0]->DestroyNow();
    RunSeconds(0.5, 0.125);
    EXPECT_EQ(taps.WaitDestory.Count(), 0);
    EXPECT_EQ(taps.EffPools.Count(), 1);
}

TEST_F(Ui, DepthReachesTheRenderersOfActiveDescendants) {
    const Handle<SceneObject> effect = SceneObject::Create("Effect");
    const Handle<SpriteRenderer> shown =
        SceneObject::Create("Shown", *effect)->AddComponent<SpriteRenderer>();
    const Handle<SceneObject> hidden = SceneObject::Create("Hidden", *effect);
    const Handle<SpriteRenderer> skipped = hidden->AddComponent<SpriteRenderer>();
    hidden->SetActive(false);
    const Handle<UIDepth> depth = effect->AddComponent<UIDepth>();
    depth->SortingOrder = 12;
    // The order set in the field reaches the renderers with the next frame, while SetDepthOrder
    // below applies it at once. The renderer under the inactive child keeps its 0.
    RunFrames(1);
    EXPECT_EQ(shown->sortingOrder, 12);
    EXPECT_EQ(skipped->sortingOrder, 0);
    depth->SetDepthOrder(3);
    EXPECT_EQ(shown->sortingOrder, 3);
}

}  // namespace
}  // namespace tactics

/*
 * Drives skeleton figures, portrait models, the text table and a few device helpers, mostly
 * through Lua calls, and checks the result from C++. The fixtures stack: Figures loads one shared
 * skeleton and publishes the figure manager as a Lua global, and Portraits adds a scripted model
 * on top of it. Each test changes something, steps frames or simulated seconds so that components
 * can react, then reads back animation names, positions or the text gathered in Lua. The manager
 * is a singleton that remembers the last scroll band, so some steps reset it on purpose.
 */
#include "animation/arm.h"
#include "frame/portraits/device_helpers.h"
#include "frame/portraits/figure_manager.h"
#include "frame/portraits/language.h"
#include "frame/portraits/portrait_model.h"
#include "platform/animation/animator_controller.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/ui/text/text.h"
#include "support/game_test.h"

namespace tactics {
namespace {

// Sets up what the figure tests share: the skeleton in `data`, the Lua global `figures` for the
// manager, and the Lua string `heard`, to which scroll callbacks append so that a test can compare
// order and count in one go.
class Figures : public GameTest {
protected:
    Figures() {
        AddArm(*this);
        data = LoadResource<SkeletonData>("Arm");
        Lua("figures = Game.CMgrSpine.Instance  heard = ''");
    }

    /// A world figure when the name holds "3D", else a UI one, playing "wave" looped.
    template <class Figure>
    Handle<Figure> Add(const char* name) {
        // The skeleton and the starting animation are filled in by the callback handed to
        // AddComponent, not after it returns.
        const Handle<Figure> figure =
            SceneObject::Create(name)->AddComponent<Figure>([&](Figure& added) {
                added.skeletonData = data;
                added.startingAnimation = "wave";
            });
        // The object becomes a Lua global under its own name, so `name` must be a valid Lua
        // identifier for the scripts to refer to it, as in `Hero3D`.
        SetGlobal(name, figure->Owner());
        return figure;
    }

    Ref<SkeletonData> data;
};

// The two names differ only in the case of one letter. "Hero3D" holds "3D" and is handled as a
// world figure, while "Hero3d" does not and is handled as a UI one, so the match is
// case-sensitive.
TEST_F(Figures, AOneShotAnimationReturnsToIdleAfterItsFirstPass) {
    const Handle<SkeletonAnimation> world = Add<SkeletonAnimation>("Hero3D");
    const Handle<SkeletonGraphic> ui = Add<SkeletonGraphic>("Hero3d");
    // The world figure is asked to loop and the UI one is not, yet both must go back to idle after
    // one pass. The repeated call for the UI figure must neither fail nor upset that return.
    Lua("figures:SetSpineAnimation(Hero3D, 'swing', true)"
        "figures:SetSpineAnimation(Hero3d, 'swing', false)"
        "figures:SetSpineAnimation(Hero3d, 'swing', false)");
    EXPECT_EQ(world->GetAnimationName(), "swing");
    EXPECT_TRUE(world->GetState()->GetCurrent(0)->loop);
    EXPECT_EQ(ui->GetAnimationName(), "swing");
    // Eleven steps of 0.1 s, enough for the swing to complete and for idle to take over.
    RunSeconds(1.1, 0.1);
    for (SkeletonFigure* figure :
         {static_cast<SkeletonFigure*>(world.Get()), static_cast<SkeletonFigure*>(ui.Get())}) {
        EXPECT_EQ(figure->GetAnimationName(), "idle");
        EXPECT_TRUE(figure->GetState()->GetCurrent(0)->loop);
        // The steps are gone: a clip that completes now stays.
        figure->GetState()->SetAnimation(0, "rest", false);
    }
    // The callback the manager holds for the pending return must be empty once the return has
    // happened.
    EXPECT_FALSE(CMgrSpine::Instance().CallBackSetAni);
    // Half a second lets "rest" run. If the step from the swing were still attached, its
    // completion would bring back idle and the names below would differ.
    RunSeconds(0.5, 0.1);
    EXPECT_EQ(world->GetAnimationName(), "rest");
    EXPECT_EQ(ui->GetAnimationName(), "rest");
    // Puts the world figure on a known animation, the baseline for every row of the table below.
    world->SetAnimationName("idle");

    // Calls that must leave the figure as it is: the animation already playing, a name in the
    // wrong case, no object, an empty skin name and a skin the skeleton does not have. None of
    // them may raise a Lua error either.
    const struct {
        const char* call;
        const char* shows;
    } unchanged[] = {
        {"figures:SetSpineAnimation(Hero3D, 'idle', false)", "idle"},
        {"figures:SetSpineAnimation(Hero3D, 'Swing', false)", "idle"},
        {"figures:SetSpineAnimation(nil, 'swing', false)", "idle"},
        {"figures:ChangeSkin(Hero3D, '')", "idle"},
        {"figures:ChangeSkin(Hero3D, 'blue')", "idle"},
    };
    for (const auto& c : unchanged) {
        SCOPED_TRACE(c.call);
        Lua(c.call);
        EXPECT_EQ(world->GetAnimationName(), c.shows);
    }
    // A skin that exists is applied and the figure starts over with its startingAnimation, which
    // is why "wave" plays here although "idle" was playing before the call.
    Lua("figures:ChangeSkin(Hero3D, 'red')");
    EXPECT_EQ(world->GetSkeleton()->GetSkin()->name, "red");
    EXPECT_EQ(world->GetAnimationName(), "wave");
    // The name decides which kind is looked for, and so which message appears: "Bare3D" is
    // searched for a world skeleton, "Bare" for a UI skeleton or a portrait.
    EXPECT_THAT(LuaError("figures:ChangeSkin(Engine.SceneObject('Bare3D'), 'red')"),
                HasSubstr("no skeleton in the world"));
    EXPECT_THAT(LuaError("figures:SetSpineAnimation(Engine.SceneObject('Bare'), 'swing', false)"),
                HasSubstr("neither a UI skeleton nor a portrait"));
}

// A band is reported when it differs from the one reported last, and some heights belong to no
// band and report nothing.
TEST_F(Figures, ScrollBandsAreReportedOnceOnEntry) {
    const Handle<SceneObject> root = SceneObject::Create("Root");
    SetGlobal("root", root);
    Lua("figures:AddScrollListener(root, function(band) heard = heard .. band end)");
    const auto moveTo = [&](float y) {
        root->SetLocalPosition({0, y, 0});
        RunFrames(1);
    };
    // Steps of 4 put many frames inside each band, so a report per frame would show up as repeated
    // digits. Going up gives 1234 and coming back gives 321, since band 4 is still the latest one
    // at the turn.
    for (float y = 0; y <= 2000; y += 4) {
        moveTo(y);
    }
    for (float y = 2000; y >= 0; y -= 4) {
        moveTo(y);
    }
    EXPECT_EQ(Eval<std::string>("heard"), "1234321");
    const struct {
        float y;
        const char* heard;
    } edges[] = {{598, "2"}, {599, ""}, {1348, "4"}, {1349, ""}, {130, "1"}, {131, ""}};
    for (const auto& edge : edges) {
        SCOPED_TRACE(edge.y);
        // Forgets the last band before each height. Without this, silence at 599 could merely mean
        // that band 2 had just been reported at 598, instead of that 599 lies in no band.
        CMgrSpine::Instance().LatestListenerIndex = 0;
        Lua("heard = ''");
        moveTo(edge.y);
        EXPECT_EQ(Eval<std::string>("heard"), edge.heard);
    }
    // A new root in the band reported last says nothing until another is entered.
    moveTo(1340);
    const Handle<SceneObject> other = SceneObject::Create("Other");
    other->SetLocalPosition({0, 1340, 0});
    SetGlobal("other", other);
    // The last band is kept by the manager, not per root, so `other` starts silent at 1340. Adding
    // a listener for nil must not displace the one just added for `other`.
    Lua("heard = ''  figures:AddScrollListener(other, function(band) heard = heard .. 'new' .. "
        "band "
        "end)"
        "figures:AddScrollListener(nil, function() end)");
    RunFrames(2);
    EXPECT_EQ(Eval<std::string>("heard"), "");
    other->SetLocalPosition({0, 900, 0});
    RunFrames(1);
    // The exact match also shows that `root`, still at 1340, adds nothing in this frame.
    EXPECT_EQ(Eval<std::string>("heard"), "new3");
}

// Builds a complete portrait in Lua: a skeleton, a motion controller, a look target, a camera, a
// view, and two clips, with "wave" at index 0 and "swing" at index 1.
class Portraits : public Figures {
protected:
    Portraits() {
        SetGlobal("arm", data);
        Lua(R"(
            portrait = Engine.SceneObject('Portrait')
            local figure = portrait:AddComponent(Engine.SkeletonAnimation)
            figure.skeletonData = arm
            figure:Initialize(true)
            target = Engine.SceneObject('Target')
            model = portrait:AddComponent(Game.Live2dModel)
            model._motionController = portrait:AddComponent(Engine.MotionController)
            model.looatkGo = target
            model.l2dCamera = Engine.SceneObject('Portrait Camera'):AddComponent(Engine.Camera)
            model.ShowRt = Engine.SceneObject('Portrait View'):AddComponent(Engine.RawImage)
            model.AllAnimationClip = {arm:FindAnimation('wave'), arm:FindAnimation('swing')}
        )");
        // The model needs one frame to start. Only then is its camera tied to the view and motion
        // 0 playing, which the tests rely on from their first line.
        RunFrames(1);
        model = FindComponentInScenes<Live2dModel>();
    }

    Handle<Live2dModel> model;
};

TEST_F(Portraits, APortraitDrawsItsLayerIntoItsView) {
    EXPECT_EQ(model->l2dCamera->targetTexture, model->ShowRt->texture);
    // The mask has a single bit set, so the camera draws layer 9 and nothing else.
    EXPECT_EQ(model->l2dCamera->cullingMask, 1 << 9);
    EXPECT_EQ(model->ShowRt->texture->Width(), 2048);
    // Its camera, its view and its look target are all needed.
    Lua("other = Engine.SceneObject('Bare'):AddComponent(Game.Live2dModel)");
    // One frame covers both the start and the first step of the incomplete model, and each of them
    // raises an error, hence at least two.
    RunFrames(1);
    EXPECT_GE(TakeUncaughtCount(), 2) << "when it starts, and at each step";
    TakeLog();
}

TEST_F(Portraits, MotionsPlayByIndexAndTheIdleMotionFollows) {
    const Ref<AnimationState> state = model->Owner().GetComponent<SkeletonAnimation>()->GetState();
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "wave");
    EXPECT_TRUE(state->GetCurrent(0)->loop);
    // For a portrait the animation name is read as a number, an index into AllAnimationClip: '1'
    // picks "swing". A word such as 'one' is an error, as checked at the end.
    Lua("figures:SetSpineAnimation(portrait, '1', false)");
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "swing");
    EXPECT_FALSE(state->GetCurrent(0)->loop);
    EXPECT_TRUE(model->nextToIdle);
    EXPECT_EQ(model->nextToIdle_time, 1);
    EXPECT_TRUE(model->ContLook);
    EXPECT_EQ(model->ContLook_time, 5);
    RunSeconds(0.5);
    // Half a second into the swing, starting motion 0 by hand must cancel the return that was
    // pending.
    Lua("model:PlayAniIndex(0)");
    EXPECT_FALSE(model->nextToIdle);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "wave");
    Lua("model:PlayAniIndex(1)");
    // The return is due after nextToIdle_time, 1 s, so 1.1 s is just past it.
    RunSeconds(1.1);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "wave");
    EXPECT_FALSE(model->nextToIdle);
    // With two clips the valid indices are 0 and 1, so 2 is the first one out of range.
    EXPECT_THAT(LuaError("model:PlayAniIndex(2)"), HasSubstr("no motion 2"));
    EXPECT_THAT(LuaError("figures:SetSpineAnimation(portrait, 'one', false)"), HasSubstr("one"));
}

TEST_F(Portraits, TheLookTargetFollowsAHeldFingerOnceTheSuspensionIsOverAndGlidesBack) {
    Input& input = Service<Input>();
    // Starting motion 1 also suspends looking for 5 s, which the waits below straddle: 4 s is too
    // early, 4 + 2 = 6 s is late enough.
    model->PlayAniIndex(1);
    input.Push(input::MouseMove{{640 + 100, 360 + 200}});
    input.Push(input::MousePress{MouseButton::Left, true});
    RunSeconds(4);
    EXPECT_THAT(model->looatkGo->LocalPosition(), IsNear(Vector3(0)));
    RunSeconds(2);
    EXPECT_FALSE(model->ContLook);
    // Works out at about (10.99, 1.67, 0) for a finger held 100 right of and 200 away from the
    // centre of a 1280 by 720 screen.
    const Vector3 expected(10 + 127 * 10 / 1280.0f, 120 * 10 / 720.0f, 0);
    EXPECT_THAT(model->looatkGo->LocalPosition(), IsNear(expected, 1e-3f));
    input.Push(input::MousePress{MouseButton::Left, false});
    RunSeconds(3);
    // The way back is a glide that closes in on zero, so the tolerance is wider than the one used
    // while the finger is held.
    EXPECT_THAT(model->looatkGo->LocalPosition(), IsNear(Vector3(0), 5e-2f));
}

using Helpers = GameTest;

TEST_F(Helpers, TheTextTableKeepsTheFirstEntryOfAnIdAndFillsTextsInSimplifiedChinese) {
    // 3 is also the value of LanguageType_JP checked below, yet the text filled in is the Chinese
    // one: this setting does not change which column LanguageChange shows.
    Service<Settings>().Set("GameLanguage", 3);
    Lua(R"(
        Game.CMgrLanguage.Creat_Id_Data(7, 'hello', '你好', '你好', 'こんにちは')
        Game.CMgrLanguage.Creat_Id_Data(7, 'again', '再见', '再見', 'さようなら')
    )");
    // The second call uses id 7 again and is ignored, so the count stays 1 and the key stays
    // "hello".
    EXPECT_EQ(Eval<int>("Game.CMgrLanguage.Instance.mLanguageDatas.Count"), 1);
    EXPECT_EQ(Eval<std::string>("Game.CMgrLanguage.Instance.mLanguageDatas[7].StrKey"), "hello");
    const struct {
        int key;
        const char* shows;
    } cases[] = {{7, "你好"}, {8, "as it was"}};
    // Id 7 is in the table and replaces the text. Id 8 is not, and the text must stay untouched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const Handle<SceneObject> object = Spawn(fmt::format(
            R"({{"components": [{{"type": "Text", "text": "as it was"}},
                {{"type": "LanguageChange", "mLanguageKey": {}}}]}})",
            c.key));
        RunFrames(1);
        EXPECT_EQ(object->GetComponent<Text>()->text, c.shows);
    }
    EXPECT_EQ(Eval<int>("Game.CMgrLanguage.LanguageType.LanguageType_JP"), 3);
    EXPECT_EQ(Eval<std::string>("Game.CMgrLanguage.Instance:GetName()"), "CMgrLanguage");
}

TEST_F(Helpers, DeviceFactsScreenRatiosAndLookAt) {
    Lua("info = Game.PhoneInfo()");
    EXPECT_GT(Eval<int>("info.CPUMemorySize"), 0);
    EXPECT_EQ(Eval<std::string>("info.Platform"), "Linux");
    EXPECT_EQ(Eval<std::string>("info.GPU"), "Null Device");
    EXPECT_EQ(Eval<int>("#info.UID"), 40);
    // A fresh PhoneInfo must report the same id, so it cannot be made up anew for each instance.
    EXPECT_EQ(Eval<std::string>("info.UID"), Eval<std::string>("Game.PhoneInfo().UID"));

    const Handle<SceneObject> camera = Spawn(R"({"components": [
        {"type": "Camera", "fieldOfView": 45}, {"type": "ScreenUnit"}]})");
    RunFrames(1);
    const Handle<ScreenUnit> unit = camera->GetComponent<ScreenUnit>();
    EXPECT_EQ(unit->FieldOfView, 45);
    // 720 / 1280 = 0.5625, which a float holds exactly, so plain equality works. Changing Height
    // afterwards does not alter the ratio.
    EXPECT_EQ(unit->RateUnit, 0.5625f);
    EXPECT_EQ(unit->RateBase(), 0.5625f);
    unit->Height = 100;
    EXPECT_EQ(unit->RateBase(), 0.5625f);

    for (const char* name : {"Anim/Calm.controller", "Anim/Wild.controller"}) {
        AddToPackage(name, R"({"layers": [{"name": "Base", "defaultState": "A",
            "states": [{"name": "A"}, {"name": "B"}]}]})");
    }
    const Handle<SceneObject> switcher = Spawn(R"({"components": [{"type": "Animator"},
        {"type": "GetAnimatorController", "m_Animator": ".",
         "Controllers": ["Anim/Calm.controller", "Anim/Wild.controller"]}]})");
    const Handle<GetAnimatorController> controllers =
        switcher->GetComponent<GetAnimatorController>();
    const Handle<Animator> animator = switcher->GetComponent<Animator>();
    // Two controllers make 0 and 1 the valid indices. The calls with -1 and 2 must be ignored, and
    // the valid one comes last so that "Wild" is what remains.
    for (const int index : {-1, 2, 1}) {
        controllers->Play(index);
    }
    EXPECT_EQ(animator->runtimeAnimatorController->name, "Wild");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("A"), true);

    const Handle<SceneObject> target = SceneObject::Create("Target");
    target->SetPosition({0, 0, 10});
    const Handle<LookAt> look = SceneObject::Create("Looker")->AddComponent<LookAt>();
    look->Owner().SetPosition({10, 0, 0});
    look->mub = target;
    RunFrames(1);
    // From (10, 0, 0) to (0, 0, 10) the direction is (-10, 0, 10), so the forward axis ends up
    // near (-0.71, 0, 0.71).
    EXPECT_THAT(look->Owner().Forward(), IsNear(glm::normalize(Vector3(-10, 0, 10))));
}

}  // namespace
}  // namespace tactics

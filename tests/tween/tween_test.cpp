/*
 * Checks the tween library by running it in the real application with frames of chosen length and
 * comparing placements, callbacks and texts with values worked out by hand. Most numbers rest on
 * linear easing and quarter-second frames, which make each expected value a simple fraction of the
 * way. The fixture supplies one object to move and a string in which callbacks leave letters, so
 * that a single comparison covers both which callbacks ran and in what order.
 */
#include <array>
#include <cmath>
#include <limits>

#include "platform/tween/sequence.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tweens.h"
#include "support/game_test.h"

namespace tactics {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// The base class has started the application before these members are made, so creating the object
// in an initializer works. Tweens run only while a test runs frames.
class Tweens : public GameTest {
protected:
    Tween MoveX(float end, float seconds) {
        return TweenLocalMove(*object, Axis::X, end, seconds).SetEase(Ease::Linear);
    }

    /// The object's x after each of the next quarters of a second.
    std::vector<float> Xs(size_t frames) {
        // With MoveX(4, 1) from 0 the first four values are 1, 2, 3 and 4.
        std::vector<float> xs;
        while (xs.size() < frames) {
            RunFrames(1, 0.25);
            xs.push_back(object->LocalPosition().x);
        }
        return xs;
    }

    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Handle<SceneObject> object = SceneObject::Create("Moved");
    std::string notes;
};

TEST(Eases, PassThroughKnownPointsWithoutJumps) {
    // Numbers 0, -5 and 36 share the curve 1 - (1 - t)², which is 0.75 at one half, so numbers
    // outside the known eases must fall back to it. Progress may pass 1 on the way, as in the
    // cases 24 and 27.
    const struct {
        int number;
        float time, progress;
    } cases[] = {
        {0, 0.5f, 0.75f},      {-5, 0.5f, 0.75f},     {36, 0.5f, 0.75f}, {1, 0.3f, 0.3f},
        {2, 0.5f, 0.29289f},   {7, 0.25f, 0.125f},    {9, 0.5f, 0.875f}, {11, 0.5f, 0.0625f},
        {16, 0.75f, 0.98438f}, {18, 0.5f, 0.96875f},  {20, 0.6f, 0.2f},  {24, 0.15f, 1.35355f},
        {27, 0.5f, 1.0877f},   {30, 0.5f, 0.765625f}, {32, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Eased(static_cast<Ease>(c.number), c.time), c.progress, 1e-4) << c.number;
    }
    // Many eases are put together from pieces. A step of a thousandth may change progress by at
    // most 0.05, so a piece that does not meet its neighbour shows up as a jump.
    for (int number = 0; number <= 35; ++number) {
        const auto at = [number](int step) {
            return Eased(static_cast<Ease>(number), step / 1000.0f);
        };
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(at(step), at(step + 1), 0.05) << number << " at " << step;
        }
    }
}

TEST_F(Tweens, LoopsAndDelays) {
    // The positions follow the frame ends. With a delay of 0.375 s, the second frame ends at 0.5
    // s, so 0.125 s have played and x is 0.5; a delay that swallowed the whole frame would give 0.
    // A restarting tween shows the next pass's start at the seam, hence 2, 0, 2, 4, while an
    // incremental one goes on from 4 to 8.
    const struct {
        const char* name;
        float seconds, delay;
        int loops;
        LoopKind kind;
        std::vector<float> xs;
    } cases[] = {
        {"once", 1, 0, 1, LoopKind::Restart, {1, 2, 3, 4, 4}},
        {"the rest of the frame counts",
         1,
         0.375f,
         1,
         LoopKind::Restart,
         {0, 0.5f, 1.5f, 2.5f, 3.5f}},
        {"no length", 0, 0.5f, 1, LoopKind::Restart, {0, 4, 4, 4, 4}},
        {"restart", 0.5f, 0, 2, LoopKind::Restart, {2, 0, 2, 4, 4}},
        {"yoyo", 0.5f, 0, kEndlessLoops, LoopKind::Yoyo, {2, 4, 2, 0, 2}},
        {"incremental", 0.5f, 0, 2, LoopKind::Incremental, {2, 4, 6, 8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A start taken at creation would be 9, and the first case would then show 7.75 in place
        // of 1.
        object->SetLocalPosition({9, 0, 0});
        const Tween tween = MoveX(4, c.seconds).SetDelay(c.delay).SetLoops(c.loops, c.kind);
        object->SetLocalPosition({0, 0, 0});  // the start is read later
        EXPECT_THAT(Xs(5), Pointwise(FloatNear(1e-4f), c.xs));
        // The endless case would otherwise go on moving the object during the next one.
        tween.Kill();
    }
}

TEST_F(Tweens, CallbacksFollowHowItEnded) {
    const auto watched = [&] { return MoveX(4, 0.5f).OnComplete(Note('c')).OnKill(Note('k')); };
    const Tween completed = watched();
    Xs(2);
    // The tween has already ended by itself, which ran both callbacks. Killing or restarting it
    // now must add no letter.
    completed.Kill();
    completed.Restart();
    EXPECT_EQ(std::exchange(notes, ""), "ck");

    watched();
    KillTweens(*object);
    // Runs past the tween's full length, to show that a killed tween does not complete later.
    Xs(3);
    EXPECT_EQ(std::exchange(notes, ""), "k");

    watched();
    // A tween without length that loops endlessly must take one update per frame and not hang the
    // frame. The three short frames also show that tweens go on while their object is inactive.
    TweenNothing(*object, 0).SetLoops(kEndlessLoops).OnUpdate(Note('u'));
    object->SetActive(false);
    RunFrames(3, 0.01);
    object->DestroyNow();
    RunFrames(3, 0.25);
    // Destroying the object drops both tweens without a completion or kill callback, so neither c
    // nor k follows.
    EXPECT_EQ(notes, "uuu");
    EXPECT_EQ(TweenCount(), 0);
}

// One pass takes 0.5 + 0.25 + 0.5 = 1.25 s, or five frames; the joined scaling runs beside the
// first move and adds nothing. The fifth value is 0 and not -2 because the second pass has begun
// by then, and only the last pass rests at -2. Callbacks of the parts run on both passes, the
// sequence's own just once.
TEST_F(Tweens, ASequencePlaysItsPartsInTurnOnEveryPass) {
    TweenSequence()
        .Append(MoveX(2, 0.5f).OnComplete(Note('a')))
        .Join(TweenScale(*object, Vector3(3), 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback(Note('b'))
        .Append(MoveX(-2, 0.5f).OnComplete(Note('c')))
        .Start()
        .SetLoops(2)
        .OnComplete(Note('!'));
    EXPECT_THAT(Xs(10), Pointwise(FloatNear(1e-4f), {1, 2, 2, 0, 0, 1, 2, 2, 0, -2}));
    EXPECT_EQ(notes, "abcabc!");
    EXPECT_THAT(object->LocalScale(), IsNear(Vector3(3)));
    RunFrames(2);
    EXPECT_EQ(TweenCount(), 0);
}

TEST_F(Tweens, PathsKeepAnEvenSpeedAndTurnsTakeTheShortWay) {
    // The path is 1 + 3 = 4 long, so half the time covers 2: the first leg and 1 of the second.
    // Going by points instead would give (1, 0, 0).
    TweenPath(*object, {{1, 0, 0}, {1, 3, 0}}, 1, PathShape::Linear).SetEase(Ease::Linear);
    // From 0 to 340 degrees the short way is 20 degrees backwards, so half of it is 350.
    TweenLocalRotate(*object, {0, 0, 340}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_THAT(object->Position(), IsNear(Vector3(1, 1, 0)));
    EXPECT_THAT(object->EulerAngles(), IsNear(Vector3(0, 0, 350)));
    RunSeconds(0.5);

    // Starts from (1, 3, 0), where the first path ended. The curve is symmetric about its middle
    // point, so half its length lies exactly there.
    TweenPath(*object, {{3, 5, 0}, {5, 3, 0}}, 1, PathShape::CatmullRom).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_THAT(object->Position(), IsNear(Vector3(3, 5, 0)));
    RunSeconds(0.5);
    EXPECT_EQ(object->Position(), Vector3(5, 3, 0));
}

TEST_F(Tweens, NoLengthSpeedOrVibratoPutsANotANumberIntoAPlacement) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The entries cover lengths and counts that a tween might divide by: a path with two equal
    // points in a row has a leg of no length, a shake may have no swings, and a sequence sums up
    // its parts' durations.
    const std::pair<const char*, std::function<void(SceneObject&, float)>> starts[] = {
        {"move", [](SceneObject& o, float s) { TweenLocalMove(o, Vector3(1, 2, 3), s); }},
        {"yoyo scale",
         [](SceneObject& o, float s) {
             TweenScale(o, Vector3(2), s).SetLoops(3, LoopKind::Yoyo).SetEase(Ease::OutElastic);
         }},
        {"incremental turn",
         [](SceneObject& o, float s) {
             TweenLocalRotate(o, Vector3(0, 90, 0), s).SetLoops(4, LoopKind::Incremental);
         }},
        {"path of one point",
         [](SceneObject& o, float s) { TweenPath(o, {Vector3(1)}, s, PathShape::CatmullRom); }},
        {"path back and forth",
         [](SceneObject& o, float s) {
             TweenLocalPath(o, {Vector3(1), Vector3(1), Vector3(0)}, s, PathShape::Linear);
         }},
        {"shake without swings",
         [](SceneObject& o, float s) {
             TweenShakePosition(o, s, {.strength = Vector3(1), .vibrato = 0});
         }},
        {"turning shake",
         [](SceneObject& o, float s) { TweenShakeRotation(o, s, {.strength = Vector3(30)}); }},
        {"sequence", [](SceneObject& o, float s) {
             TweenSequence()
                 .Append(TweenLocalMove(o, Vector3(1), s))
                 .AppendInterval(s)
                 .Join(TweenScale(o, Vector3(3), s))
                 .Start(o);
         }}};
    for (const auto& [name, start] : starts) {
        for (const float seconds : {0.0f, -1.0f, kNan, kInfinity}) {
            SCOPED_TRACE(fmt::format("{} over {}", name, seconds));
            // A new object for each case keeps a bad value from one case out of the next, and
            // destroying it ends its tweens as well.
            const Handle<SceneObject> moved = SceneObject::Create("Moved");
            start(*moved, seconds);
            for (int frame = 0; frame < 3; ++frame) {
                // The middle frame lasts no time at all, so a division by the frame's length would
                // show too.
                RunFrames(1, frame == 1 ? 0.0 : 0.25);
                const std::array<Vector3, 3> placement{
                    moved->LocalPosition(), moved->LocalEulerAngles(), moved->LocalScale()};
                for (const Vector3& value : placement) {
                    EXPECT_TRUE(std::isfinite(value.x) && std::isfinite(value.y) &&
                                std::isfinite(value.z))
                        << value.x << " " << value.y << " " << value.z;
                }
            }
            moved->DestroyNow();
        }
    }
}

TEST_F(Tweens, AShakeStaysWithinItsStrengthAndReturns) {
    const Vector3 base(5, 5, 5);
    object->SetLocalPosition(base);
    // 25 frames of 0.02 s reach the middle of the shake. From there it is either killed or left to
    // finish, and both must put the object back exactly, without a tolerance.
    for (const bool isKilled : {false, true}) {
        const Tween shake = TweenShakePosition(*object, 1, {.strength = {2, 1, 0}});
        Vector3 widest(0);
        for (int frame = 0; frame < 25; ++frame) {
            RunFrames(1);
            widest = glm::max(widest, glm::abs(object->LocalPosition() - base));
        }
        // The lower bound on x proves that it shook at all. An axis of strength 0 must not move in
        // the least.
        EXPECT_TRUE(widest.x > 0 && widest.x <= 2 && widest.y <= 1 && widest.z == 0);
        isKilled ? shake.Kill() : RunSeconds(0.5);
        EXPECT_EQ(object->LocalPosition(), base);
    }
}

TEST_F(Tweens, TypedTextKeepsTagsWhole) {
    std::vector<std::string> shown;
    const auto type = [&](const char* text, const Typing& typing) {
        shown.clear();
        TweenTypedText(nullptr, text, 1, typing, [&](const std::string& part) {
            shown.push_back(part);
        }).SetEase(Ease::Linear);
        RunFrames(4, 0.25);
    };
    // Four characters show in one second, so each frame adds one. Tags take no time, and one still
    // open is closed in every partial text. The last < starts no complete tag and counts as a
    // character.
    type("<color=red>战<b>斗</b></color><3", {});
    EXPECT_THAT(shown,
                ElementsAre("<color=red>战</color>", "<color=red>战<b>斗</b></color>",
                            "<color=red>战<b>斗</b></color><", "<color=red>战<b>斗</b></color><3"));
    // With the first setting false, tags are typed like other text, so this has four characters as
    // well. The filler stands in for those still to come and keeps the length constant.
    type("<b>!", {false, Scramble::Custom, "零"});
    EXPECT_THAT(shown, ElementsAre("<零零零", "<b零零", "<b>零", "<b>!"));
}

TEST_F(Tweens, TemplatesAndScriptsTweenDescribedFields) {
    object =
        Spawn(R"({"position": [7, 1, 0], "components": [{"type": "TweenAnimation", "ease": "Linear",
        "field": "localPosition.x", "from": [1], "to": [2], "isRelative": true, "duration": 0.5,
        "playsOnWake": false}]})");
    TweenAnimation& animation = *object->GetComponent<TweenAnimation>();
    animation.GetTween().OnComplete(Note('c'));
    // The starting value is applied although the animation is not playing yet: x is 1, not the 7
    // of the template's position.
    EXPECT_THAT(Xs(1), ElementsAre(1));
    // A relative end is added to the start, so the move goes from 1 to 1 + 2 = 3 in two frames and
    // then rests.
    animation.PlayForward();
    EXPECT_THAT(Xs(3), ElementsAre(2, 3, 3));
    animation.PlayBackward();
    EXPECT_THAT(Xs(3), ElementsAre(2, 1, 1));
    animation.PlayForward();
    EXPECT_THAT(Xs(2), ElementsAre(2, 3));
    // Two forward runs completed; arriving back at the start does not count as completion.
    EXPECT_EQ(notes, "cc");

    SetGlobal("object", object);
    // InBack leaves the range on its way, yet the tween must land on the exact end value after its
    // five frames.
    Lua("Engine.Tween.To(object, 'localScale', Engine.Vector3(2, 3, 4), "
        "0.1):SetEase(Engine.Ease.InBack)");
    RunSeconds(0.1);
    EXPECT_EQ(object->LocalScale(), Vector3(2, 3, 4));
    // A field that holds no number is refused when the tween is made, as an error that the script
    // can see.
    EXPECT_THAT(LuaError("Engine.Tween.To(object, 'name', 1, 1)"),
                HasSubstr("SceneObject has no number"));
}

}  // namespace
}  // namespace tactics

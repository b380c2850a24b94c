/*
 * Checks how queued input turns into per-frame state. Events pushed or injected between frames
 * become visible when a frame runs, and a press and its release are kept on separate frames so
 * that neither is lost. The tests queue events first, then step single frames and read the result
 * after each.
 */
#include "platform/input/input.h"

#include "platform/render/screen.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class Inputs : public GameTest {
protected:
    Input& input = Service<Input>();
};

TEST_F(Inputs, QuickClicksAreEachSeenWhereTheyHappened) {
    input.Click({1, 1});
    input.Click({2, 2});
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        seen += fmt::format("{}{} ",
                            input.WentDown() ? "down"
                            : input.WentUp() ? "up"
                                             : "idle",
                            input.MousePosition().x);
    }
    // Both clicks were queued before the first frame, yet each takes two frames at its own
    // position; the fifth frame is idle and the mouse stays at 2.
    EXPECT_EQ(seen, "down1 up1 down2 up2 idle2 ");
}

TEST_F(Inputs, FingersGoThroughTheirPhasesAndTheFirstIsTheMouse) {
    input.Push(input::Finger{7, {10, 10}, true});
    input.Push(input::Finger{8, {50, 50}, true});
    input.Push(input::Finger{7, {12, 10}, true});
    input.Push(input::Finger{7, {15, 10}, true});
    RunFrames(1);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(input.WentDown());
    RunFrames(1);
    // Both moves were queued along with the touch, but the first frame reports only Began; the
    // second merges them, 10 to 12 to 15, into 5.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(5, 0));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.MousePosition(), Vector2(15, 10));
    input.Push(input::Finger{7, {15, 10}, false});
    RunFrames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.WentUp());
    input.multiTouchEnabled = false;
    input.Push(input::Finger{9, {0, 0}, true});
    RunFrames(1);
    // Finger 7 has left the list after its Ended frame, so finger 8 moves up to index 0, and
    // finger 9 is not admitted as a second touch.
    EXPECT_EQ(input.GetTouch(0).fingerId, 8);
    EXPECT_THROW(input.GetTouch(1), Error);
}

TEST_F(Inputs, ScriptsInjectThroughTheSamePath) {
    Lua(R"(local input = Engine.Input
        input.Type("战") input.PressKey(Engine.Key.Enter) input.TurnWheel(1) input.TurnWheel(2)
        input.Resize(2340, -1) input.SetFocus(false) input.Tilt(Engine.Vector3(0.5, 0, -1)))");
    EXPECT_THAT(input.Keystrokes(), IsEmpty());
    RunFrames(1);
    EXPECT_EQ(input.Keystrokes().at(0).text, "战");
    EXPECT_TRUE(input.WasPressed(Key::Enter));
    // The two turns of 1 and 2 add up within the frame to 3, read as 0.3, a tenth for each unit.
    EXPECT_FLOAT_EQ(input.ScrollAxis(), 0.3f);
    // The height of -1 is raised to 1.
    EXPECT_EQ(Service<Screen>().Size(), Vector2(2340, 1));
    EXPECT_FALSE(World::Current().HasFocus());
    EXPECT_EQ(Eval<Vector3>("Engine.Input.acceleration"), Vector3(0.5f, 0, -1));
    RunFrames(1);
    EXPECT_FALSE(input.WasPressed(Key::Enter));
    EXPECT_EQ(input.ScrollAxis(), 0);
}

}  // namespace
}  // namespace tactics

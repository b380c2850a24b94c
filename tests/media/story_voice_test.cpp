/*
 * Checks that a figure switches to its talking animation while a voice sounds and to its resting
 * one afterwards. A script call ties the voice to a story object, whose child carries the
 * skeleton, and the test then follows the animation name as time runs.
 */
#include "animation/arm.h"
#include "platform/animation/skeleton_components.h"
#include "platform/audio/audio_source.h"
#include "platform/tween/tween.h"
#include "support/game_test.h"
#include "support/tones.h"

namespace tactics {
namespace {

TEST_F(GameTest, AStoryFigureTalksWhileItsVoiceIsHeard) {
    AddArm(*this);
    AddToPackage("Resources/Voice.wav", ToneFile(440, 0.3f));
    const Handle<SceneObject> story = SceneObject::Create("Story");
    const auto figure =
        SceneObject::Create("Figure", *story)->AddComponent<SkeletonAnimation>([](auto& added) {
            added.skeletonData = LoadResource<SkeletonData>("Arm");
            added.startingAnimation = "idle";
        });
    const auto voice = SceneObject::Create("Voice")->AddComponent<AudioSource>([](auto& added) {
        added.playOnWake = false;
        added.clip = LoadResource<AudioClip>("Voice");
    });
    SetGlobal("voice", voice);
    SetGlobal("story", story);
    Lua("Game.Tools.SetPAnalysis(voice, story, 'wave', 'rest')");
    const struct {
        const char* name;
        double seconds;
        const char* animation;
    } steps[] = {
        {"silent from the start", 0.2, "idle"},
        {"heard", 0.1, "wave"},
        {"over", 0.4, "rest"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.animation == std::string("wave")) {
            voice->Play();
        }
        RunSeconds(step.seconds);
        EXPECT_EQ(figure->GetAnimationName(), step.animation);
    }
    EXPECT_EQ(TakeLog(), "");

    // The watch goes with its figure, quietly, though the voice is heard again.
    const int tweens = TweenCount();
    figure->Owner().Destroy();
    voice->Play();
    RunSeconds(0.2);
    // The watch is itself a tween, so the count falls by one.
    EXPECT_EQ(TweenCount(), tweens - 1);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_THAT(LuaError("Game.Tools.SetPAnalysis(voice, story, 'wave', 'rest')"),
                testing::HasSubstr("\"Story\" has no skeleton"));
}

}  // namespace
}  // namespace tactics

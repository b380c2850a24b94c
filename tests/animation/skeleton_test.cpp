/*
 * Checks the skeleton runtime from bone transforms and track events to vertices, animator curves
 * and broken data. Some tests drive a Skeleton and an AnimationState by hand, calling Update,
 * Apply and UpdateWorldTransform in that order; the others add a SkeletonAnimation to an object
 * and let frames do that work. Record attaches listeners that append to the fixture's text, so the
 * order of events can be compared as one string. Expected numbers come from the arm's lengths, its
 * clips' keys and 0.01 world units for a skeleton pixel.
 */
#include "animation/arm.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class Skeletons : public GameTest {
protected:
    Skeletons() {
        AddArm(*this);
        data = LoadResource<SkeletonData>("Arm");
    }

    /// A figure in the world at (10, 0, 0), as a template would make it.
    Handle<SkeletonAnimation> AddFigure(std::string_view clip = "", bool loop = true) {
        const Handle<SceneObject> object = SceneObject::Create("Arm");
        object->SetLocalPosition({10, 0, 0});
        // The fields are filled in by the initialiser, before AddComponent returns, so that the
        // component has its data and starting clip when it sets itself up. Callers use GetState
        // straight afterwards.
        return object->AddComponent<SkeletonAnimation>([&](SkeletonAnimation& figure) {
            figure.skeletonData = data;
            figure.startingAnimation = clip;
            figure.startingLoop = loop;
        });
    }

    /// What the listeners heard, one happening a line.
    void Record(AnimationState& state) {
        // These four signals share one signature, so a loop can serve them, with the kind picked
        // by comparing addresses. Event passes the skeleton event as well and needs its own
        // listener.
        for (auto* signal : {&state.Start, &state.Interrupt, &state.End, &state.Complete}) {
            const char* kind = signal == &state.Start       ? "start"
                               : signal == &state.Interrupt ? "interrupt"
                               : signal == &state.End       ? "end"
                                                            : "complete";
            (*signal)->AddListener([this, kind](const Ref<TrackEntry>& entry) {
                heard += fmt::format("{} {}\n", kind, entry->AnimationName());
            });
        }
        state.Event->AddListener(
            [this](const Ref<TrackEntry>& entry, const Ref<SkeletonEvent>& event) {
                heard += fmt::format("{} in {}\n", event->Name(), entry->AnimationName());
            });
    }

    Ref<SkeletonData> data;
    std::string heard;
};

TEST_F(Skeletons, BonesFollowTheClipTheSetupPoseAndTheFacing) {
    // The swing turns 90 degrees in a second, so 0.5 s gives 45 degrees: 100 * cos 45 = 70.711 for
    // "lower" and 150 * cos 45 = 106.066 for "tip". After the end, at 3 s, a clip that does not
    // loop keeps its last pose. Facing the other way negates x and leaves y alone.
    const struct {
        const char* name;
        float seconds, facing;
        Vector2 lower, tip;
    } cases[] = {
        {"setup pose", 0, 1, {100, 0}, {150, 0}},
        {"halfway through the swing", 0.5f, 1, {70.711f, 70.711f}, {106.066f, 106.066f}},
        {"the swing's end holds", 3, 1, {0, 100}, {0, 150}},
        {"facing the other way", 0.5f, -1, {-70.711f, 70.711f}, {-106.066f, 106.066f}},
    };
    ASSERT_TRUE(data);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Skeleton skeleton(data);
        skeleton.scaleX = c.facing;
        AnimationState state(data);
        state.SetAnimation(0, "swing", false);
        // Update moves the clock, Apply writes the bones' local values, and UpdateWorldTransform
        // turns those into the world positions read below. In another order the positions would
        // lag behind the clip.
        state.Update(c.seconds);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        const Bone& lower = *skeleton.FindBone("lower");
        const Bone& tip = *skeleton.FindBone("tip");
        EXPECT_THAT(Vector2(lower.worldX, lower.worldY), IsNear(c.lower, 1e-2f));
        EXPECT_THAT(Vector2(tip.worldX, tip.worldY), IsNear(c.tip, 1e-2f));
    }
}

TEST_F(Skeletons, SpawnedBoneObjectsFollowTheBonesInTheWorld) {
    const Handle<SkeletonAnimation> figure = AddFigure("swing", false);
    figure->Owner().SetLocalScale({2, 2, 2});
    const Handle<SkeletonBones> bones = figure->Owner().AddComponent<SkeletonBones>();
    // Creates a scene object for each bone, nested like the bones, which is why "tip" is found by
    // a path through its parents.
    bones->SpawnHierarchy();
    const Handle<SceneObject> tip = figure->Owner().Find("root/upper/lower/tip");
    ASSERT_TRUE(tip);
    // 150 skeleton pixels at 0.01 units each, times the object's scale of 2.
    EXPECT_THAT(tip->Position(), IsNear(Vector3(13, 0, 0)));
    RunSeconds(0.5, 0.05);
    // At 45 degrees the reach of 3 units splits into 3 * 0.7071 = 2.1213 along both axes.
    EXPECT_THAT(tip->Position(), IsNear(Vector3(10 + 2.1213f, 2.1213f, 0), 1e-3f));
    EXPECT_NEAR(tip->EulerAngles().z, 45, 1e-2f);

    figure->GetSkeleton()->scaleX = -1;
    RunFrames(1);
    const Bone& bone = *figure->GetSkeleton()->FindBone("tip");
    EXPECT_LT(bone.worldX, 0);
    // The clip has moved on by a frame, so the expectation is worked out from the bone itself and
    // not from a fixed angle.
    EXPECT_THAT(
        tip->Position(),
        IsNear(figure->Owner().TransformPoint(Vector3(bone.worldX, bone.worldY, 0) * 0.01f)));
}

TEST_F(Skeletons, EventsAreQueuedAndDeliveredAfterTheStepSoHandlersMaySetClips) {
    const Handle<SkeletonAnimation> figure = AddFigure("swing", false);
    AnimationState& state = *figure->GetState();
    Record(state);
    // Runs after Record's own listener, so "hit in swing" comes first. The current clip is still
    // "swing" at this point, and it changes as soon as the handler sets another.
    state.Event->AddListener([&](const Ref<TrackEntry>&, const Ref<SkeletonEvent>& event) {
        EXPECT_EQ(event->intValue, 7);
        EXPECT_EQ(figure->GetAnimationName(), "swing");
        state.SetAnimation(0, "wave", true);
        heard += "handler set wave\n";
    });
    RunSeconds(0.6, 0.1);
    EXPECT_EQ(figure->GetAnimationName(), "wave");
    // What SetAnimation causes is queued behind the running handler, so "interrupt swing" follows
    // "handler set wave". There is no "complete swing" because the clip was cut off at about half
    // its length, and "wave" has not reached its beat at 0.25 s.
    EXPECT_EQ(heard,
              "start swing\n"
              "hit in swing\n"
              "handler set wave\n"
              "interrupt swing\n"
              "end swing\n"
              "start wave\n");
}

TEST_F(Skeletons, CompletionFollowsEveryPassOfALoopAndOnlyTheFirstOfAClipThatStops) {
    // In 3.5 s "wave" passes its beat at 0.25, 1.25, 2.25 and 3.25 s and completes three times.
    // "swing" completes once at 1 s and then holds its pose on the track, so no "end" is heard.
    const struct {
        const char* clip;
        bool loop;
        const char* heard;
    } cases[] = {
        {"wave", true,
         "start wave\nbeat in wave\ncomplete wave\nbeat in wave\ncomplete wave\n"
         "beat in wave\ncomplete wave\nbeat in wave\n"},
        {"swing", false, "start swing\nhit in swing\ncomplete swing\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        const Handle<SkeletonAnimation> figure = AddFigure();
        heard.clear();
        Record(*figure->GetState());
        figure->GetState()->SetAnimation(0, c.clip, c.loop);
        RunSeconds(3.5, 0.1);
        EXPECT_EQ(heard, c.heard);
        // Destroyed at once so that this figure's listeners add nothing to the text of the next
        // case.
        figure->Owner().DestroyNow();
    }
}

TEST_F(Skeletons, ClipsCanBeSetAndAskedAboutWhileTheFigureIsInactive) {
    const Handle<SkeletonAnimation> figure = AddFigure();
    figure->Owner().SetActive(false);
    figure->SetAnimationName("wave");
    EXPECT_EQ(figure->GetAnimationName(), "wave");
    RunFrames(5);
    // An inactive figure accepts a clip, but frames do not advance it. The track starts moving on
    // activation and reaches 0.1 s after five frames.
    EXPECT_EQ(figure->GetState()->GetCurrent(0)->trackTime, 0);
    // An unknown clip name is logged and leaves the current clip in place.
    figure->SetAnimationName("nothing like it");
    EXPECT_EQ(figure->GetAnimationName(), "wave");
    EXPECT_THAT(TakeLog(), HasSubstr("has no clip \"nothing like it\""));
    figure->Owner().SetActive(true);
    RunFrames(5);
    EXPECT_NEAR(figure->GetState()->GetCurrent(0)->trackTime, 0.1f, 1e-4f);
    figure->SetAnimationName("");
    EXPECT_EQ(figure->GetAnimationName(), "");
}

TEST_F(Skeletons, MixingBlendsFromWhereTheLastClipWasAndThenEndsIt) {
    // Blend times belong to an ordered pair of clips in the shared data; this one covers going
    // from "swing" to "rest".
    data->SetMix("swing", "rest", 0.5f);
    const Handle<SkeletonAnimation> figure = AddFigure("swing", false);
    Record(*figure->GetState());
    RunSeconds(1, 0.1);
    const Bone& upper = *figure->GetSkeleton()->FindBone("upper");
    EXPECT_NEAR(upper.rotation, 90, 1e-3f);
    heard.clear();
    figure->SetAnimationName("rest");
    // "rest" has no rotation keys, so the blend leads back to the setup angle of 0: 90 * (1 - 0.3
    // / 0.5) = 36.
    RunSeconds(0.3, 0.1);
    // Three tenths into half a second of blending the swing's 90 degrees has 40% left.
    EXPECT_NEAR(upper.rotation, 36, 1e-2f);
    // "rest" lasts 0.2 s and has already completed, but "swing" has not ended, because it still
    // feeds the blend. Its end is heard once the 0.5 s are over.
    EXPECT_EQ(heard, "interrupt swing\nstart rest\ncomplete rest\n");
    RunSeconds(0.3, 0.1);
    EXPECT_NEAR(upper.rotation, 0, 1e-4f);
    EXPECT_THAT(heard, HasSubstr("end swing\n"));
}

TEST_F(Skeletons, QueuedClipsStartWhenTheLastEndsAndTracksLayer) {
    Skeleton skeleton(data);
    AnimationState state(data);
    Record(state);
    state.SetAnimation(0, "rest", false);
    // With a delay of 0 the queued clip waits for the end of "rest" at 0.2 s.
    state.AddAnimation(0, "swing", false, 0);
    state.SetAnimation(1, "wave", true);
    state.Update(0.1f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "rest");
    // The total is 0.25 s, and the 0.05 s beyond the end of "rest" carry over into "swing" and are
    // not lost.
    state.Update(0.15f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "swing");
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.05f, 1e-5f);
    state.Apply(skeleton);
    // The two tracks key different bones, so both show: "upper" is at 90 * 0.05 = 4.5 degrees, and
    // "lower" is halfway to its key of 90.
    EXPECT_NEAR(skeleton.FindBone("upper")->rotation, 4.5f, 1e-3f);
    EXPECT_NEAR(skeleton.FindBone("lower")->rotation, 45, 1e-3f);
    // A state used on its own has to be told to deliver; the queue then comes out in the order in
    // which things happened across both tracks.
    state.DeliverEvents();
    EXPECT_EQ(heard,
              "start rest\nstart wave\ncomplete rest\ninterrupt rest\nend rest\nstart swing\n"
              "beat in wave\n");
}

TEST_F(Skeletons, SkinsSwapPicturesAndTintAndFacingReachTheVertices) {
    Skeleton skeleton(data);
    std::vector<Vertex> quad(4);
    // The result is the number of quads written, at four vertices a quad; the arm has a single
    // slot. A new skeleton is already in its setup pose, so no transform update is needed before
    // this call.
    ASSERT_EQ(skeleton.WriteQuads(quad, Matrix(1), 1, kWhite), 1u);
    EXPECT_THAT(quad[0].uv, IsNear(Vector2(0, 0)));
    // The picture is centred at x 50 and is 100 by 40, so its far corner lies at (50 + 50, 20).
    EXPECT_THAT(quad[2].position, IsNear(Vector3(100, 20, 0)));
    skeleton.SetSkin("red");
    skeleton.color = {1, 1, 1, 0.5f};
    skeleton.scaleX = -1;
    // Needed for the new facing to reach the vertices, since WriteQuads works from the bones'
    // world transforms.
    skeleton.UpdateWorldTransform();
    ASSERT_EQ(skeleton.WriteQuads(quad, Matrix(1), 1, kWhite), 1u);
    // The red region starts at row 2 of 4, hence a v of 0.5.
    EXPECT_THAT(quad[0].uv, IsNear(Vector2(0, 0.5f)));
    EXPECT_THAT(quad[2].position, IsNear(Vector3(-100, 20, 0)));
    // Vertex colours are bytes: 0.5 * 255 = 127.5 rounds to 128.
    EXPECT_EQ(quad[0].color.a, 128);
    EXPECT_THROW(skeleton.SetSkin("green"), Error);
    EXPECT_THROW(skeleton.SetAttachment("upper", "missing"), Error);
    skeleton.SetAttachment("upper", "");
    EXPECT_EQ(skeleton.WriteQuads(quad, Matrix(1), 1, kWhite), 0u);
}

TEST_F(Skeletons, AnimatorsKeyAFiguresTintAndSpeed) {
    // These curves name no path, so they address the component on the animator's own object. The
    // flat tangents make the fade symmetric, which puts it at 0.5 halfway through.
    AddToPackage("Resources/Fade.anim", R"({"loop": false, "curves": [
        {"component": "SkeletonAnimation", "field": "color.a",
         "curve": {"keys": [[0, 1, 0, 0], [1, 0, 0, 0]]}},
        {"component": "SkeletonAnimation", "field": "timeScale",
         "curve": {"keys": [[0, 2, 0, 0], [1, 2, 0, 0]]}}]})");
    AddToPackage("Resources/Fade.controller", R"({"layers": [{"name": "Base",
        "defaultState": "Fade", "states": [{"name": "Fade", "motion": "Fade.anim"}]}]})");
    const Handle<SkeletonAnimation> figure = AddFigure("wave");
    figure->Owner().AddComponent<Animator>([&](Animator& animator) {
        animator.runtimeAnimatorController = LoadResource<AnimatorController>("Fade");
    });
    RunSeconds(0.5, 0.05);
    EXPECT_NEAR(figure->color.a, 0.5f, 0.06f);
    EXPECT_EQ(figure->timeScale, 2);
    // At twice the speed 0.5 s becomes 1 s of track time. The tolerance is just over one doubled
    // step of 0.05 s, so it does not matter whether the animator or the figure updates first.
    EXPECT_NEAR(figure->GetState()->GetCurrent(0)->trackTime, 1, 0.11f);
}

TEST_F(Skeletons, AbsurdTimesAndEndlessBlendsLeaveTheFigureWorking) {
    // The loop below runs for 200 frames, or 4 s, so no blend of 1000 s can finish and every new
    // clip starts on top of unfinished ones.
    data->defaultMix = 1000;
    const Handle<SkeletonAnimation> figure = AddFigure("wave");
    for (int i = 0; i < 200; ++i) {
        figure->GetState()->SetAnimation(0, i % 2 ? "wave" : "swing", true);
        RunFrames(1);
    }
    int depth = 0;
    for (Ref<TrackEntry> entry = figure->GetState()->GetCurrent(0); entry->mixingFrom;
         entry = entry->mixingFrom) {
        ++depth;
    }
    // After 200 changes the chain of entries still being blended from stays at nine or fewer, so
    // the cost of a frame does not grow with the number of changes.
    EXPECT_LE(depth, 9);
    const Ref<TrackEntry> entry = figure->GetState()->GetCurrent(0);
    // Huge, not-a-number and hugely negative times must get through a frame without a crash or
    // hang. The pose is not checked here, just that the figure can still play "rest" afterwards.
    for (const float time : {1e30f, std::nanf(""), -1e30f}) {
        entry->trackTime = time;
        RunFrames(1);
    }
    entry->timeScale = std::nanf("");
    RunFrames(1);
    figure->SetAnimationName("rest");
    RunSeconds(0.5);
    EXPECT_EQ(figure->GetAnimationName(), "rest");
}

TEST_F(Skeletons, ABrokenOrMissingSkeletonIsLoggedWithItsNameAndTheGameGoesOn) {
    // The parent "leg" is never declared, and it stands on the second line of the text, which the
    // message has to report.
    AddToPackage("Resources/Torn.skeleton", R"({"bones": [{"name": "root"},
        {"name": "arm", "parent": "leg"}]})");
    // Data that cannot be read gives an empty reference and a log entry, not an exception.
    EXPECT_FALSE(LoadResource<SkeletonData>("Torn"));
    EXPECT_THAT(TakeLog(), AllOf(HasSubstr("Torn.skeleton"), HasSubstr("line 2"),
                                 HasSubstr("no bone \"leg\"")));
    AddToPackage("Resources/Figure.prefab", R"({"name": "Figure", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "Gone.skeleton"}]})");
    // The object is still spawned from its template although the skeleton is missing. The log then
    // holds two messages: one for the reference in the prefab and one from the component that has
    // no data.
    const Handle<SceneObject> figure = Spawn(R"({"template": "Resources/Figure.prefab"})");
    RunFrames(2);
    EXPECT_THAT(
        TakeLog(),
        AllOf(HasSubstr("Figure.prefab: line 2: there is no SkeletonData \"Gone.skeleton\""),
              HasSubstr(fmt::format("skeleton animation of \"{}\" has no skeleton data",
                                    figure->Name()))));
    const Handle<SkeletonAnimation> empty = figure->GetComponent<SkeletonAnimation>();
    EXPECT_FALSE(empty->IsValid());
    // Without data, setting a clip throws, unlike an unknown clip name on a working figure, which
    // is just logged. Code that may hold such a figure can ask IsValid first.
    EXPECT_THROW(empty->SetAnimationName("swing"), Error);
}

}  // namespace
}  // namespace tactics

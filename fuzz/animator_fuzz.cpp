// A controller with the clips that its states name, and a timeline, each played on a small tree
// of objects: every parameter is set, every state asked for, and time runs past the clips' ends.
#include <algorithm>

#include "client.h"
#include "files.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "platform/core/file.h"
#include "platform/render/basic_renderers.h"
#include "platform/scene/world.h"

using namespace tactics;

namespace {

/// "Root" with "Arm" and "Arm/Hand", each with a picture whose fields the clips may key.
Handle<SceneObject> MakeFigure() {
    const Handle<SceneObject> root = SceneObject::Create("Root");
    const Handle<SceneObject> arm = SceneObject::Create("Arm", *root);
    const Handle<SceneObject> hand = SceneObject::Create("Hand", *arm);
    for (const Handle<SceneObject>& object : {root, arm, hand}) {
        object->AddComponent<SpriteRenderer>();
    }
    return root;
}

// Each frame advances the world by the full `seconds`, so two frames of 0.3 move it on by 0.6.
void RunFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) {
        World::Current().RunFrame(seconds);
    }
}

// Takes one controller through its parameters, then its states, then a switch off and on. The
// figure is only marked for destruction at the end; the frame that closes the run removes it.
void Animate(const Ref<AnimatorController>& controller) {
    const Handle<SceneObject> figure = MakeFigure();
    const Handle<Animator> animator = figure->AddComponent<Animator>(
        [&](Animator& added) { added.runtimeAnimatorController = controller; });
    RunFrames(2, 0.1);
    // A few of each, so that a run stays linear in the input.
    constexpr int kTried = 8;
    for (int i = 0; i < std::min(controller->parameters.Count(), kTried); ++i) {
        const Ref<AnimatorParameter>& parameter = controller->parameters[i];
        // Each parameter is set as all four kinds, whatever it was declared as, so setters that do
        // not fit its type are tried too.
        animator->SetTrigger(parameter->name);
        animator->SetBool(parameter->name, true);
        animator->SetInteger(parameter->name, 1);
        animator->SetFloat(parameter->name, 0.5f);
        // A step of no length applies the new values before any time passes.
        animator->Update(0);
        RunFrames(2, 0.3);
    }
    for (int l = 0; l < std::min(controller->layers.Count(), kTried); ++l) {
        // With at most 8 layers of 8 states, no more than 64 states are entered, however many the
        // input declares.
        const Ref<AnimatorLayer>& layer = controller->layers[l];
        for (int i = 0; i < std::min(layer->states.Count(), kTried); ++i) {
            const Ref<AnimatorState>& state = layer->states[i];
            // Each state is entered twice: by a cross-fade that gets two ordinary frames, and
            // directly, followed by a single step of 5.
            animator->CrossFade(state->name, 0.2f);
            RunFrames(2, 0.2);
            animator->Play(state->name, -1, 0.5f);
            animator->Update(5);
        }
    }
    figure->SetActive(false);
    figure->SetActive(true);
    RunFrames(1, 0.1);
    figure->Destroy();
}

void PlayTimeline(const Ref<TimelineAsset>& timeline) {
    const Handle<SceneObject> figure = MakeFigure();
    const Handle<TimelinePlayer> player = figure->AddComponent<TimelinePlayer>([&](auto& added) {
        added.playableAsset = timeline;
        added.extrapolationMode = TimelineWrap::Loop;
    });
    RunFrames(4, 0.4);
    // Times before the start and far past the end, evaluated at once rather than reached by
    // playing, while the player is set to loop.
    player->SetTime(-1);
    player->Evaluate();
    player->SetTime(1e6);
    player->Evaluate();
    player->Stop();
    figure->Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    {
        // The inner block ends the life of the files and of the references to them before the last
        // frame runs.
        fuzz::Files files(fuzz::AsText(data, size), "Fuzzed.controller");
        for (const std::string& path : files.Paths()) {
            if (Extension(path) == ".controller") {
                // A file that yields no controller is passed over, as malformed input is expected.
                if (const Ref<AnimatorController> controller =
                        files.Load<AnimatorController>(path)) {
                    Animate(controller);
                }
            } else if (Extension(path) == ".playable") {
                if (const Ref<TimelineAsset> timeline = files.Load<TimelineAsset>(path)) {
                    PlayTimeline(timeline);
                }
            }
        }
    }
    // Figures destroyed above go in this frame, so they do not pile up from input to input. The
    // check comes after it, to count errors raised here as well.
    World::Current().RunFrame(1.0 / 30);
    fuzz::ExpectNothingUncaught();
    return 0;
}

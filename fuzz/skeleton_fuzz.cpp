// A skeleton and the clips of its own or of ".clip" files beside it: each skin is worn and each
// clip played on a figure, blended into the next, through its events and past its end.
#include "client.h"
#include "files.h"
#include "platform/animation/animation_state.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_components.h"
#include "platform/core/file.h"
#include "platform/scene/world.h"

using namespace tactics;

namespace {

void Play(const Ref<SkeletonData>& data, const std::vector<Ref<SkeletonClip>>& clips) {
    Skeleton skeleton(data);
    AnimationState state(data);
    int events = 0;
    state.Event->AddListener(
        [&events](const Ref<TrackEntry>&, const Ref<SkeletonEvent>&) { ++events; });
    for (const Ref<Skin>& skin : data->skins) {
        skeleton.SetSkin(skin);
    }
    for (size_t i = 0; i < clips.size(); ++i) {
        state.SetClip(static_cast<int>(i % 2), clips[i], i % 3 == 0);
        state.AddClip(0, clips[i], false, 0);
        for (const float step : {0.0f, 0.05f, 0.4f, 3.0f}) {
            state.Update(step);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
            state.DeliverEvents();
        }
    }
    state.SetEmptyAnimation(0, 0.1f);
    state.Update(1);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    fuzz::Files files(fuzz::AsText(data, size), "Fuzzed.skeleton");
    const Ref<SkeletonData> skeleton = files.Load<SkeletonData>("Fuzzed.skeleton");
    if (!skeleton) {
        return 0;
    }
    std::vector<Ref<SkeletonClip>> clips;
    for (const Ref<SkeletonClip>& clip : skeleton->animations) {
        clips.push_back(clip);
    }
    for (const std::string& path : files.Paths()) {
        if (Extension(path) == ".clip") {
            if (const Ref<SkeletonClip> clip = files.Load<SkeletonClip>(path)) {
                clip->Resolve(*skeleton);
                clips.push_back(clip);
            }
        }
    }
    Play(skeleton, clips);
    // A figure in the world, as a template would make it, that plays the first clip.
    const Handle<SceneObject> figure = SceneObject::Create("Figure");
    figure->AddComponent<SkeletonAnimation>([&](SkeletonAnimation& added) {
        added.skeletonData = skeleton;
        added.startingAnimation = clips.empty() ? "" : clips[0]->name;
    });
    World::Current().RunFrame(1.0 / 30);
    World::Current().RunFrame(0.5);
    figure->Destroy();
    World::Current().RunFrame(1.0 / 30);
    fuzz::ExpectNothingUncaught();
    return 0;
}

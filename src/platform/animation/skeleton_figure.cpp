/*
 * Builds a figure's skeleton and animation state from its data and keeps them moving. Both are
 * made together in Initialize. Step then advances the state, writes its pose into the skeleton,
 * works out the world transforms, calls OnPosed and delivers the events last. Listening figures
 * stand in a service's list that is stepped in the animation phase of the frame.
 */
#include "platform/animation/skeleton_figure.h"

#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {

void SkeletonFigure::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) {
        return;
    }
    // Cleared first, so that missing data or a skin that throws leaves the figure empty instead of
    // showing its old pose.
    skeleton_ = nullptr;
    state_ = nullptr;
    if (!skeletonData) {
        return;
    }
    const Ref<Skeleton> skeleton = New<Skeleton>(skeletonData);
    if (!initialSkinName.empty()) {
        skeleton->SetSkin(initialSkinName);
    }
    skeleton->SetSlotsToSetupPose();
    skeleton_ = skeleton;
    state_ = New<AnimationState>(skeletonData);
    if (!startingAnimation.empty()) {
        SetAnimationName(startingAnimation);
    }
    // Poses at once, so that OnPosed already sees the starting clip before any frame has stepped.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    OnPosed();
}

std::string SkeletonFigure::GetAnimationName() const {
    const Ref<TrackEntry> current = state_ ? state_->GetCurrent(0) : nullptr;
    return current ? current->AnimationName() : std::string();
}

void SkeletonFigure::SetAnimationName(const std::string& name) {
    if (!state_) {
        throw Error("{} has no skeleton", FigureName());
    }
    if (name.empty()) {
        state_->ClearTrack(0);
        return;
    }
    if (name == GetAnimationName()) {
        return;
    }
    Ref<SkeletonClip> clip = skeletonData->FindAnimation(name);
    if (!clip) {
        LogWarning("the skeleton \"{}\" of {} has no clip \"{}\"", skeletonData->name, FigureName(),
                   name);
        return;
    }
    state_->SetClip(0, std::move(clip), startingLoop);
}

void SkeletonFigure::Step(float seconds) {
    if (!state_) {
        return;
    }
    // These references keep both objects alive to the end of the step, even if OnPosed or a
    // listener calls Initialize and replaces the members.
    const Ref<AnimationState> state = state_;
    const Ref<Skeleton> skeleton = skeleton_;
    state->Update(seconds * timeScale);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
    OnPosed();
    state->DeliverEvents();
}

void SkeletonFigure::ReportIfEmpty() const {
    if (!skeleton_) {
        LogError("{} has no skeleton data{}", FigureName(),
                 skeletonData ? "" : ": its file is missing or damaged, or none was given");
    }
}

void SkeletonFigure::Listen(bool running) {
    if (running) {
        Service<SkeletonPlayers>().Add(*this, place_);
    } else {
        Service<SkeletonPlayers>().Remove(place_);
    }
}

SkeletonPlayers::SkeletonPlayers() {
    World::Current().AddToFrame(Phase::Animation, [this] {
        const float seconds = Time::Delta();
        figures_.ForEach(
            [seconds](SkeletonFigure& figure) { Guarded([&] { figure.Step(seconds); }); });
    });
}

}  // namespace tactics

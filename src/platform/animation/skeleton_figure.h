#pragma once

#include "platform/animation/animation_state.h"
#include "platform/scene/component.h"

namespace tactics {

/// What the skeleton components in the world and in the UI have in common: the data, the pose and
/// the animation state that it is stepped by each frame while its component runs.
class SkeletonFigure {
public:
    /// None leaves the figure empty; that is logged with the object's name when it starts.
    Ref<SkeletonData> skeletonData;
    /// Empty: the default skin alone.
    std::string initialSkinName;
    /// Played on track 0 when the figure is built; empty for none.
    std::string startingAnimation;
    bool startingLoop = true;
    /// Multiplies the game's time step.
    float timeScale = 1;

    virtual ~SkeletonFigure() = default;

    /// Builds the skeleton and its animation state from the data; when built already, only with
    /// `overwrite`, which starts afresh. Throws for an initial skin that the data lacks.
    void Initialize(bool overwrite);
    bool IsValid() const { return skeleton_ != nullptr; }
    /// None until built.
    const Ref<Skeleton>& GetSkeleton() const { return skeleton_; }
    const Ref<AnimationState>& GetState() const { return state_; }

    /// The clip on track 0; empty when there is none.
    std::string GetAnimationName() const;
    /// Plays it on track 0, looping as `startingLoop` says, unless it plays already. An empty name
    /// clears the track; a name that the data lacks changes nothing and is logged.
    void SetAnimationName(const std::string& name);

    /// Moves time on by `seconds` of game time, poses, and then delivers the events.
    void Step(float seconds);

protected:
    /// Called with the figure newly built or posed.
    virtual void OnPosed() {}
    /// For the log.
    virtual std::string FigureName() const = 0;
    void Listen(bool running);
    /// Logs a figure that has nothing to show by the time it starts.
    void ReportIfEmpty() const;

private:
    Ref<Skeleton> skeleton_;
    Ref<AnimationState> state_;
    ListPlace place_;
};

/// Steps the running figures in the animation part of each frame. A service.
class SkeletonPlayers {
public:
    SkeletonPlayers();

    void Add(SkeletonFigure& figure, ListPlace& place) { figures_.Add(figure, place); }
    void Remove(ListPlace& place) { figures_.Remove(place); }
    int Count() const { return figures_.Count(); }

private:
    StepList<SkeletonFigure> figures_;
};

}  // namespace tactics

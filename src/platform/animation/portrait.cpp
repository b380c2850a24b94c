/*
 * Starts clips on a figure's tracks by priority, and bends the posed bones towards a target.
 * MotionController takes what is playing from the figure's animation state and keeps just the
 * priorities itself, so the two are read together. LookController works later, in the late step,
 * on the bones' local values, and then has to refresh what was derived from them.
 */
#include "platform/animation/portrait.h"

namespace tactics {
namespace {

SkeletonFigure* FigureOn(const SceneObject& object) {
    if (SkeletonAnimation* world = object.FindComponent<SkeletonAnimation>()) {
        return world;
    }
    return object.FindComponent<SkeletonGraphic>();
}

}  // namespace

SkeletonFigure& MotionController::Figure() const {
    SkeletonFigure* figure = FigureOn(Owner());
    if (!figure || !figure->IsValid()) {
        throw Error("\"{}\" has no skeleton for its motions", Owner().Name());
    }
    return *figure;
}

bool MotionController::Play(Ref<SkeletonClip> clip, int layer, int priority, bool loop,
                            float speed) {
    if (!clip) {
        throw Error("a motion needs a clip");
    }
    if (layer < 0) {
        throw Error("layer {} is not a layer", layer);
    }
    AnimationState& state = *Figure().GetState();
    // An equal priority replaces the motion: against a playing 2, a 1 is refused and another 2
    // gets in. On a layer where nothing plays, even a negative priority is accepted.
    if (IsPlaying(layer) && priority < PriorityOf(layer)) {
        return false;
    }
    // Layers skipped by the growth get 0, the same value that PriorityOf gives for an idle layer.
    if (priorities_.size() <= static_cast<size_t>(layer)) {
        priorities_.resize(layer + 1, 0);
    }
    priorities_[layer] = priority;
    const Ref<TrackEntry> entry = state.SetClip(layer, std::move(clip), loop);
    entry->timeScale = speed;
    return true;
}

bool MotionController::IsPlaying(int layer) const {
    const SkeletonFigure* figure = FigureOn(Owner());
    if (!figure || !figure->IsValid()) {
        return false;
    }
    const Ref<TrackEntry> entry = figure->GetState()->GetCurrent(layer);
    // A looping entry counts as playing however long it has run; one without a clip does not
    // count.
    return entry && entry->animation && (entry->loop || !entry->IsComplete());
}

int MotionController::PriorityOf(int layer) const {
    return IsPlaying(layer) && static_cast<size_t>(layer) < priorities_.size() ? priorities_[layer]
                                                                               : 0;
}

// The stored priority stays behind, but PriorityOf ignores it while nothing plays. Throws through
// Figure when there is no built skeleton.
void MotionController::Stop(int layer) {
    Figure().GetState()->ClearTrack(layer);
}

void LookController::OnLateStep() {
    SkeletonFigure* figure = FigureOn(Owner());
    if (!target || !figure || !figure->IsValid() || !bones) {
        return;
    }
    Skeleton& skeleton = *figure->GetSkeleton();
    const Vector3 look = target->LocalPosition();
    for (int i = 0; i < bones.Count(); ++i) {
        Bone* bone = skeleton.FindBone(bones.At(i));
        if (!bone) {
            continue;
        }
        // With look.x 0.5, offsetPerUnit.x 10 and weight 0.4 the bone moves by 2 pixels, on top of
        // the pose it has now.
        const float weight = weights && i < weights.Count() ? weights.At(i) : 1;
        bone->x += look.x * offsetPerUnit.x * weight;
        bone->y += look.y * offsetPerUnit.y * weight;
        bone->rotation += look.x * turnPerUnit * weight;
    }
    // The loop changed local values only; drawing reads the world values, so without this the look
    // would not show.
    skeleton.UpdateWorldTransform();
    // A canvas figure's mesh is built from the pose, so it must be marked for a rebuild; a world
    // figure writes its quads anew in Draw.
    if (auto* graphic = dynamic_cast<SkeletonGraphic*>(figure)) {
        graphic->SetVerticesDirty();
    }
}

}  // namespace tactics

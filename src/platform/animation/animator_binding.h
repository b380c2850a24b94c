#pragma once

#include <optional>
#include <vector>

#include "platform/animation/animator_clip.h"
#include "platform/reflect/number_field.h"
#include "platform/scene/scene_object.h"

namespace tactics {

/// A clip's curves resolved once against one animated object. A curve whose object, component or
/// field is not there is left out, as is one whose target has since been destroyed.
class ClipBinding {
public:
    ClipBinding(const AnimationClip& clip, SceneObject& root);

    /// Sets every keyed field to its value at `seconds` into the clip; with a weight below 1, that
    /// share of the way from what the field holds. A boolean or integer changes at half weight.
    /// Then each component written to hears of it.
    void Apply(float seconds, float weight = 1) const;

private:
    enum class Kind { Number, Boolean, Integer, Active };

    struct Target {
        Handle<Entity> entity;
        Kind kind = Kind::Number;
        std::optional<NumberField> number;
        const FieldInfo* field = nullptr;
        Ref<Curve> curve;
    };

    std::vector<Target> targets_;
    std::vector<Handle<Component>> animated_;  // each once
};

/// The events of a clip that fall within (from, to] of a run through it, or [from, to] when the
/// run has just begun. Times are seconds since the run began; a looping clip repeats its events
/// each pass.
void CollectClipEvents(const AnimationClip& clip, double from, double to, bool fromIncluded,
                       std::vector<Ref<ClipEvent>>& found);

/// Calls the event's method on every component of the object that has one.
void SendClipEvent(SceneObject& object, const ClipEvent& event);

}  // namespace tactics

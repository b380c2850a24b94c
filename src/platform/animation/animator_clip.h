#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/core/curve.h"
#include "platform/core/list.h"
#include "platform/ui/events/signal.h"

namespace tactics {

/// One animated number: a described field of an object below the animated one, or of one of its
/// components. Numbers, vectors and colours are keyed one number at a time ("localPosition.x",
/// "color.a"); a boolean or integer field takes the key's value rounded, and "active" switches the
/// object itself.
struct ClipCurve : Record {
    /// Names joined with "/" from the animated object; empty for that object.
    std::string path;
    /// The component's class; empty for the object itself.
    std::string component;
    std::string field;
    Ref<Curve> curve;
};

/// A call, by name, of a method of every component of the animated object that has one.
struct ClipEvent : Record {
    /// Seconds into the clip.
    float time = 0;
    std::string functionName;
    /// Without one the method is called with no arguments.
    CallArgument parameter;
};

/// Keyed fields and events over time, which animators and timelines play. A ".anim" file.
class AnimationClip : public Asset {
public:
    List<Ref<ClipCurve>> curves;
    List<Ref<ClipEvent>> events;  // by rising time
    /// Whether it starts again at its end when an animator plays it.
    bool loop = false;
    /// Seconds; 0 or less: the time of its last key or event.
    float length = 0;

    /// Never below 0.
    float Length() const;
};

}  // namespace tactics

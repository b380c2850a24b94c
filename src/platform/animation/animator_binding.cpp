/*
 * Turns an animation clip into writes to one object's fields and into calls of its components'
 * methods. A ClipBinding looks up the target of each curve once, in its constructor, and sorts it
 * by how it must be written, so Apply needs no lookups by name. Events take a separate path:
 * CollectClipEvents picks those that a stretch of time passes over, and SendClipEvent calls the
 * named method. Collecting calls nothing, so a caller can send the events once the pose is set.
 */
#include "platform/animation/animator_binding.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/reflect/json_mapping.h"
#include "platform/reflect/type_of.h"

namespace tactics {
namespace {

// An empty path means the root, and an empty component the scene object itself. Null when the
// object, class or component is not found.
Entity* FindSubject(SceneObject& root, const ClipCurve& curve) {
    SceneObject* object = curve.path.empty() ? &root : root.Find(curve.path).Get();
    if (!object || curve.component.empty()) {
        return object;
    }
    const ClassInfo* type = FindClass(curve.component);
    return type ? object->GetComponentOfClass(*type).Get() : nullptr;
}

}  // namespace

// A positive length wins; otherwise the latest end of a curve or time of an event counts, so a
// curve of 1.5 seconds with an event at 2 gives 2.
float AnimationClip::Length() const {
    if (length > 0) {
        return length;
    }
    float last = 0;
    for (const Ref<ClipCurve>& curve : curves) {
        if (curve->curve) {
            last = std::max(last, curve->curve->Duration());
        }
    }
    for (const Ref<ClipEvent>& event : events) {
        last = std::max(last, event->time);
    }
    return last;
}

ClipBinding::ClipBinding(const AnimationClip& clip, SceneObject& root) {
    for (const Ref<ClipCurve>& curve : clip.curves) {
        Entity* subject = curve->curve ? FindSubject(root, *curve) : nullptr;
        if (!subject) {
            continue;
        }
        Target target{subject, Kind::Number, std::nullopt, nullptr, curve->curve};
        // Activity is set through SetActive and not through a field, so it is matched by name
        // before the field lookup.
        if (curve->component.empty() && curve->field == "active") {
            target.kind = Kind::Active;
            targets_.push_back(std::move(target));
            continue;
        }
        const ClassInfo* type = ClassOf(*subject);
        const FieldInfo* field = type ? type->FindField(curve->field) : nullptr;
        if (field && field->IsWritable() &&
            (field->type == &TypeOf<bool>() || field->type == &TypeOf<int>())) {
            target.kind = field->type == &TypeOf<bool>() ? Kind::Boolean : Kind::Integer;
            target.field = field;
            targets_.push_back(std::move(target));
            continue;
        }
        // A field that cannot be animated throws here; catching it for each curve keeps the rest
        // of the clip working.
        try {
            target.number.emplace(*subject, curve->field);
            targets_.push_back(std::move(target));
        } catch (const Error& error) {
            LogWarning("\"{}\" cannot be animated: {}", root.Name(), error.what());
        }
    }
    for (const Target& target : targets_) {
        auto* component = dynamic_cast<Component*>(target.entity.Get());
        if (component && std::find(animated_.begin(), animated_.end(),
                                   Handle<Component>(component)) == animated_.end()) {
            animated_.emplace_back(component);
        }
    }
}

void ClipBinding::Apply(float seconds, float weight) const {
    for (const Target& target : targets_) {
        Entity* subject = target.entity.Get();
        if (!subject) {
            continue;
        }
        const float value = target.curve->Evaluate(seconds);
        switch (target.kind) {
            case Kind::Number: {
                Vector4 numbers(value, 0, 0, 0);
                // The blend starts from what the field holds now: 10 with a value of 20 at weight
                // 0.25 becomes 12.5. Order therefore matters, and applying twice moves it twice.
                if (weight < 1) {
                    numbers = LerpUnclamped(target.number->Get(*subject), numbers, weight);
                }
                target.number->Set(*subject, numbers);
                break;
            }
            case Kind::Boolean:
            case Kind::Integer:
                // Below half weight the field is left alone. lround rounds halves away from zero,
                // so 2.5 sets 3.
                if (weight >= 0.5f) {
                    bool flag = value >= 0.5f;
                    int whole = static_cast<int>(std::lround(value));
                    target.field->Set(subject, target.kind == Kind::Boolean
                                                   ? static_cast<void*>(&flag)
                                                   : static_cast<void*>(&whole));
                }
                break;
            case Kind::Active:
                if (weight >= 0.5f) {
                    static_cast<SceneObject*>(subject)->SetActive(value >= 0.5f);
                }
                break;
        }
    }
    // Comes after the loop so that a component finds its fields already written.
    for (const Handle<Component>& animated : animated_) {
        if (Component* component = animated.Get()) {
            component->OnAnimated();
        }
    }
}

// With a looping clip of 2 seconds and an event at 0.5, a step from 1.8 to 2.7 visits passes 0 and
// 1 and finds the event at 2.5. Leaving out the start keeps an event on the border of two steps
// from being found twice.
void CollectClipEvents(const AnimationClip& clip, double from, double to, bool fromIncluded,
                       std::vector<Ref<ClipEvent>>& found) {
    constexpr int kMaxPasses = 64;  // a huge step does not repeat a looping clip's events forever
    if (to < from || clip.events.IsEmpty()) {
        return;
    }
    const double length = clip.Length();
    const bool repeats = clip.loop && length > 0;
    const double firstPass = repeats ? std::floor(from / length) : 0;
    const double lastPass = repeats ? std::min(std::floor(to / length), firstPass + kMaxPasses) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const Ref<ClipEvent>& event : clip.events) {
            const double at = pass * length + event->time;
            if (repeats && pass > firstPass && event->time >= length) {
                continue;  // the end of one pass is the start of the next
            }
            if ((at > from || (fromIncluded && at == from)) && at <= to) {
                found.push_back(event);
            }
        }
    }
}

void SendClipEvent(SceneObject& object, const ClipEvent& event) {
    const Json& given = event.parameter.value;
    bool anyHeard = false;
    for (const Handle<Component>& component : object.GetComponents<Component>()) {
        if (component) {
            // The |= does not short-circuit, so later components are called even after one has
            // answered. The handle is tested each time, since a called method may destroy a
            // component.
            anyHeard |= given.IsNull() ? CallByName(*component, event.functionName)
                                       : CallByName(*component, event.functionName, {&given, 1});
        }
    }
    if (!anyHeard) {
        LogWarning("nothing on \"{}\" has the method \"{}\" that an animation event names",
                   object.Name(), event.functionName);
    }
}

}  // namespace tactics

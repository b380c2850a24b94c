#pragma once

#include "platform/scene/scene_object.h"

namespace tactics {

/// Shows or hides the object, or the component's object; nothing when there is none.
inline void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
void SetShown(const Handle<T>& component, bool shown) {
    if (component) {
        component->Owner().SetActive(shown);
    }
}

}  // namespace tactics

#pragma once

#include <memory>
#include <string>

#include "platform/reflect/class_info.h"
#include "platform/scene/scene.h"

namespace tactics {

/// Fills an empty `known` with the T on an active object, or else with a new one on an object of
/// that name, and keeps it across scene loads.
template <class T>
T& FindOrMakeKept(Handle<T>& known, const std::string& objectName) {
    if (!known) {
        Handle<T> instance = FindComponentInScenes<T>();
        if (!instance) {
            instance = SceneObject::Create(objectName)->template AddComponent<T>();
        }
        known = instance;
        instance->Owner().KeepAcrossScenes();
    }
    return *known;
}

/// A component of which there is one, made if need be on an object named after its class.
template <class T>
class SingleTonMono : public Component {
public:
    static T& Instance() { return FindOrMakeKept(_Instance, ClassOf<T>().name); }

private:
    static inline Handle<T> _Instance;
};

/// The base of the managers. The scripts decide when Init, ReSet and Dispose run.
template <class T>
class MgrBase : public SingleTonMono<T> {
public:
    /// Nothing gives this name to the manager's object; scenes and scripts may.
    virtual std::string GetName() const = 0;
    virtual void Init() {}
    virtual void ReSet() {}
    virtual void Dispose() {}

    SceneObject& GetRoot() const { return this->Owner(); }
};

/// The one instance of a plain class, made on first use.
template <class T>
class SingleTon {
public:
    static T& Instance() {
        if (!_ins) {
            _ins = std::make_unique<T>();
        }
        return *_ins;
    }

private:
    static inline std::unique_ptr<T> _ins;
};

}  // namespace tactics

#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "platform/core/json.h"
#include "platform/core/list.h"
#include "platform/core/record.h"
#include "platform/scene/scene_object.h"

namespace tactics {

/// A plain value written in a template.
struct CallArgument {
    Json value;
};

/// A listener that a template can hold: a method of an object or of one of its components.
struct TemplateCall : Record {
    Handle<SceneObject> target;
    std::string method;
    /// Without one the method gets the event's value, if it takes one.
    CallArgument argument;

    void Run(std::span<const Json> values) const;
};

class SignalBase : public Record {
public:
    /// Called before the run-time listeners. Copies of the object get these, and only these.
    List<Ref<TemplateCall>> calls;
};

inline Json ToArgument(Vector2 value) {
    return Json(Json::ItemList{value.x, value.y});
}

inline Json ToArgument(Json value) {
    return value;
}

/// An event of a control. Listeners may come and go while it fires: one that is added waits for the
/// next time, one that is removed is not called.
template <class... Args>
class Signal : public SignalBase {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns the number that removes it.
    int AddListener(Listener listener) {
        if (!listener) {
            throw Error("a listener must be a function");
        }
        listeners_.emplace(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveListener(int id) { listeners_.erase(id); }
    /// The template's calls stay.
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... values) {
        const Ref<Signal> keepAlive = this;
        const int newest = lastId_;
        if (!calls.IsNoneOrEmpty()) {
            const std::vector<Json> arguments{ToArgument(values)...};
            for (const Ref<TemplateCall>& call : calls.Copy()) {
                call->Run(arguments);
            }
        }
        for (auto next = listeners_.begin(); next != listeners_.end() && next->first <= newest;) {
            const auto [id, listener] = *next;
            listener(values...);
            next = listeners_.upper_bound(id);
        }
    }

private:
    std::map<int, Listener> listeners_;
    int lastId_ = 0;
};

/// A field that holds an event: it starts with an empty one, which may be replaced, even by none.
template <class... Args>
using SignalRef = Ref<Signal<Args...>>;

/// Does nothing for none.
template <class... Args>
void Raise(const SignalRef<Args...>& signal, std::type_identity_t<Args>... values) {
    if (signal) {
        signal->Invoke(std::move(values)...);
    }
}

}  // namespace tactics

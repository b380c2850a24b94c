/*
 * Runs a template's listener by name: the target object is tried first, then its components in
 * turn, until one call succeeds. If none does, a warning is logged.
 */
#include "platform/ui/events/signal.h"

#include "platform/core/log.h"
#include "platform/reflect/json_mapping.h"

namespace tactics {

void TemplateCall::Run(std::span<const Json> values) const {
    if (!target) {
        return;
    }
    // The method may change this record.
    const std::string name = method;
    const Json given = argument.value;
    const auto call = [&](Object& receiver) {
        // An argument from the template replaces the event's values. Without one, a method that
        // does not accept the values is tried again with none.
        return given.IsNull() ? CallByName(receiver, name, values) || CallByName(receiver, name)
                              : CallByName(receiver, name, {&given, 1});
    };
    if (call(*target)) {
        return;
    }
    for (const Handle<Component>& component : target->GetComponents<Component>()) {
        if (call(*component)) {
            return;
        }
    }
    LogWarning("nothing on \"{}\" has the method \"{}\" that a listener names", target->Name(),
               name);
}

}  // namespace tactics

/*
 * Registers the signal for one list of argument types under a script name, so that scripts can add
 * and remove its listeners and raise it through Invoke.
 */
#pragma once

#include "platform/reflect/registry.h"
#include "platform/ui/events/signal.h"

namespace tactics {

/// Describes one kind of event to scripts.
template <class... Args>
void DescribeSignal(Registry& registry, std::string_view name) {
    using Event = Signal<Args...>;
    registry.Record<Event, SignalBase>(name)
        .Method("AddListener", &Event::AddListener)
        .Method("RemoveListener", &Event::RemoveListener)
        .Method("RemoveAllListeners", &Event::RemoveAllListeners)
        .Method("Invoke", &Event::Invoke);
}

}  // namespace tactics

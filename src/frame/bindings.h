#pragma once

#include "platform/reflect/registry.h"

namespace tactics {

/// Describes the whole frame, by calling all of the functions below.
void DescribeFrame(Registry& registry);

void DescribeHost(Registry& registry);
void DescribeContentRecords(Registry& registry);
void DescribeContent(Registry& registry);
void DescribePools(Registry& registry);
void DescribeSound(Registry& registry);
void DescribeTimers(Registry& registry);
void DescribeTools(Registry& registry);
void DescribeUiRoot(Registry& registry);
void DescribePortraits(Registry& registry);
void DescribeEffects(Registry& registry);
void DescribeScenes(Registry& registry);

/// Begins the description of a manager with what all managers have.
template <class T>
ClassBuilder<T> DescribeManager(Registry& registry, std::string_view name) {
    return registry.Component<T>(name)
        .StaticProperty("Instance", &T::Instance)
        .Method("GetName", &T::GetName)
        .Method("Init", &T::Init)
        .Method("ReSet", &T::ReSet)
        .Method("Dispose", &T::Dispose)
        .Method("GetRoot", &T::GetRoot);
}

}  // namespace tactics

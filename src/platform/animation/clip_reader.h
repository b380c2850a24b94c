#pragma once

#include <functional>

#include "platform/animation/clip.h"
#include "platform/core/json.h"

namespace tactics {

/// Finds or makes the event of that name that a clip keys; `place` is where the clip names it.
using EventLookup = std::function<Ref<EventData>(const std::string& name, const Json& place)>;

/// Reads one clip of a ".skeleton" or ".clip" file. Throws with the place for a bad one.
Ref<SkeletonClip> ReadClip(const Json& json, std::string name, const EventLookup& findEvent);

/// Reads a colour given as "#RRGGBBAA" or as [r, g, b, a].
Color ReadColor(const Json& json);

}  // namespace tactics

#pragma once

#include <lua.hpp>

#include "platform/reflect/type_info.h"

namespace tactics {

/// One serves all lists, one all queues and one all dictionaries.
void PushCollectionMetatable(lua_State* lua, TypeKind kind);

}  // namespace tactics

#pragma once

#include <lua.hpp>

#include "platform/reflect/class_info.h"

namespace tactics {

/// Calls with the Lua values from index `first` on, and pushes the result and the out parameters.
/// Returns how many it pushed. Arguments that do not fit are an Error.
int CallFunction(lua_State* lua, int first, const FunctionInfo& function, void* self);

/// The same for the overload that the arguments fit best.
int CallMethod(lua_State* lua, int first, const MethodInfo& method, void* self);

}  // namespace tactics

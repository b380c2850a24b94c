#pragma once

#include <lua.hpp>

#include "platform/reflect/class_info.h"

namespace tactics {

/// Calls with the Lua values from index `first` on, and pushes the result and the out parameters.
/// Returns how many it pushed. Arguments that do not fit are an Error.
int CallFunction(lua_State* lua, int first, const FunctionInfo& function, void* self);

/// Whether the function takes no more than a few numbers, flags, texts and objects, with no
/// defaults and no out parameters: a call of it may go by CallPlainFunction.
bool TakesPlainArguments(const FunctionInfo& function);

/// CallFunction for a function that TakesPlainArguments, with the same results and errors.
int CallPlainFunction(lua_State* lua, int first, const FunctionInfo& function, void* self);

/// The overload that those values fit best; it is an Error if they fit none.
const FunctionInfo& BestOverload(lua_State* lua, int first, const MethodInfo& method);

inline int CallMethod(lua_State* lua, int first, const MethodInfo& method, void* self) {
    const bool isOverloaded = method.overloads.size() > 1;
    return CallFunction(lua, first,
                        isOverloaded ? BestOverload(lua, first, method) : method.overloads.front(),
                        self);
}

}  // namespace tactics

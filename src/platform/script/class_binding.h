#pragma once

#include <lua.hpp>

#include "platform/reflect/class_info.h"

namespace tactics {

/// Makes a table for every described class, under the global tables of their roots.
void BindClasses(lua_State* lua);

/// The class whose table is at the index; null for any other value.
const ClassInfo* ClassAt(lua_State* lua, int index);

/// Made when the first object of the class reaches a script.
void PushInstanceMetatable(lua_State* lua, const ClassInfo& type, bool needsCollection);

}  // namespace tactics

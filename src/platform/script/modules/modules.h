#pragma once

#include <lua.hpp>

// The openers of the built-in modules. docs/scripting.md says what each offers.

extern "C" int luaopen_lpeg(lua_State* lua);

namespace tactics {

int OpenJsonModule(lua_State* lua);
int OpenProtobufModule(lua_State* lua);
int OpenFfiModule(lua_State* lua);

}  // namespace tactics

#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <lua.hpp>

namespace tactics {

/// Hands the input to the state's global function `fuzzed`; an error it raises is a finding.
inline void CallFuzzed(lua_State* lua, const uint8_t* data, size_t size) {
    lua_getglobal(lua, "fuzzed");
    lua_pushlstring(lua, reinterpret_cast<const char*>(data), size);
    if (lua_pcall(lua, 1, 0, 0) != LUA_OK) {
        std::fprintf(stderr, "%s\n", lua_tostring(lua, -1));
        std::abort();
    }
    lua_settop(lua, 0);
}

}  // namespace tactics

// Declarations and type names given to the scripts' ffi module: read, refused with an error, or
// made as data of the size they say. Nothing declared is called.
#include <lua.hpp>

#include "client.h"
#include "platform/core/error.h"
#include "platform/script/modules/c_declarations.h"
#include "platform/script/modules/modules.h"

namespace {

constexpr const char* kFuzzed = R"(local text = ...
    pcall(ffi.cdef, text)
    local ok, size = pcall(ffi.sizeof, text)
    if ok and size <= 4096 then
        local made = ffi.new(text)
        assert(ffi.sizeof(made) == size, text)
    end)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = tactics::fuzz::AsText(data, size);
    try {
        tactics::ParseCPrototypes(text);
    } catch (const tactics::Error&) {
    }
    // A state each, since declarations add up.
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    tactics::OpenFfiModule(lua);
    lua_setglobal(lua, "ffi");
    luaL_loadstring(lua, kFuzzed);
    lua_pushlstring(lua, text.data(), text.size());
    if (lua_pcall(lua, 1, 0, 0) != LUA_OK) {
        std::fprintf(stderr, "%s\n", lua_tostring(lua, -1));
        std::abort();
    }
    lua_close(lua);
    return 0;
}

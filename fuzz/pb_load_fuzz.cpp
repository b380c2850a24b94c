// Descriptor sets given to the scripts' pb module: loaded or refused with an error, and a loaded
// one serves encoding and decoding of the types it names.
#include <lua.hpp>

#include "client.h"
#include "platform/script/modules/modules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A state each, since loads add up.
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    tactics::OpenProtobufModule(lua);
    lua_setglobal(lua, "pb");
    lua_pushlstring(lua, reinterpret_cast<const char*>(data), size);
    lua_setglobal(lua, "set");
    if (luaL_dostring(lua, R"(if pcall(pb.load, set) then
            for _, type in ipairs {"t.All", "t.Needed", "t.Cell", ".t.All", "All"} do
                local ok, bytes = pcall(pb.encode, type, {})
                if ok then
                    pb.decode(type, bytes)
                end
                pcall(pb.decode, type, "\8\1\18\3abc\26\2\8\1")
            end
        end)") != LUA_OK) {
        std::fprintf(stderr, "%s\n", lua_tostring(lua, -1));
        std::abort();
    }
    lua_close(lua);
    return 0;
}

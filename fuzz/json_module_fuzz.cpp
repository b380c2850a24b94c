// Text given to the scripts' rapidjson module: what decodes encodes, and the text it encodes to
// decodes to a value that encodes to the same text again.
#include <lua.hpp>

#include "client.h"
#include "platform/script/modules/modules.h"
#include "scripted.h"

namespace {

lua_State* State() {
    static lua_State* const lua = [] {
        lua_State* state = luaL_newstate();
        luaL_openlibs(state);
        tactics::OpenJsonModule(state);
        lua_setglobal(state, "json");
        if (luaL_dostring(state, R"(function fuzzed(text)
                local value = json.decode(text)
                if value == nil then
                    return
                end
                local ok, once = pcall(json.encode, value)
                if not ok then
                    -- Only a nesting too deep for the encoder may stop it.
                    assert(once:find("nested more than"), once)
                    return
                end
                local twice = json.encode(assert(json.decode(once)))
                assert(once == twice, once .. " became " .. twice)
            end)") != LUA_OK) {
            std::abort();
        }
        return state;
    }();
    return lua;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tactics::CallFuzzed(State(), data, size);
    return 0;
}

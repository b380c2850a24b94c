// Messages from the server, decoded by the scripts' pb module over a fixed descriptor set, then
// encoded again: what decodes must encode.
#include <lua.hpp>

#include "client.h"
#include "platform/core/file.h"
#include "platform/script/modules/modules.h"
#include "scripted.h"

using namespace tactics;

namespace {

// Built on the first call and then shared by all inputs, so protoc runs once a process; it must be
// on the search path, and PB_FOLDER must be a string literal to join the command.
lua_State* State() {
    static lua_State* const lua = [] {
        const std::string set = fuzz::Scratch() + "/fuzzed.desc";
        const std::string protoc = "protoc --proto_path=" PB_FOLDER " -o " + set + " fuzzed.proto";
        if (std::system(protoc.c_str()) != 0) {
            std::abort();
        }
        lua_State* state = luaL_newstate();
        luaL_openlibs(state);
        OpenProtobufModule(state);
        lua_setglobal(state, "pb");
        const Bytes bytes = ReadFile(set);
        // Pushed with its length, because a binary descriptor set may hold zero bytes.
        lua_pushlstring(state, bytes.data(), bytes.size());
        lua_setglobal(state, "set");
        // Only the first decode is under pcall, since arbitrary bytes may rightly be refused. Once
        // a message has decoded, an error from encoding it or decoding it again leaves `fuzzed`.
        // The values themselves are not compared.
        if (luaL_dostring(state, R"(pb.load(set)
            function fuzzed(bytes)
                for _, type in ipairs {"t.All", "t.Needed", "t.Cell"} do
                    local ok, message = pcall(pb.decode, type, bytes)
                    if ok then
                        pb.decode(type, pb.encode(type, message))
                    end
                end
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

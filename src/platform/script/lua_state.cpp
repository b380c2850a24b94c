/*
 * Runs chunks, files and described methods in a Lua state, with the stack work done in lambdas
 * handed to the runtime's Protected. The constructor opens the libraries, cuts package.searchers
 * down to two and binds the classes. From then on the searchers keep one order: preloaded modules,
 * loaders, the file searcher, notes. AddLoader finds its place by counting `notes_` back from the
 * end, so whatever appends a searcher has to keep that count right.
 */
#include "platform/script/lua_state.h"

#include <filesystem>

#include "platform/core/file.h"
#include "platform/script/class_binding.h"
#include "platform/script/function_call.h"
#include "platform/script/lua_runtime.h"
#include "platform/script/marshal.h"
#include "platform/script/modules/modules.h"
#include "platform/script/standard_libraries.h"

namespace tactics {
namespace {

/// Of the standard searchers, those of preloaded modules and of Lua files are kept.
constexpr lua_Integer kLuaFileSearcher = 2;

/// Pushes the compiled chunk. Source only: Lua does not check precompiled code.
void Compile(lua_State* lua, std::string_view source, const std::string& chunkName) {
    // luaL_loadbufferx, unlike luaL_loadfilex, does not skip a byte order mark and would report a
    // syntax error.
    source = WithoutByteOrderMark(source);
    if (luaL_loadbufferx(lua, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) {
        lua_error(lua);
    }
}

/// A searcher of `require`; its upvalue is the loader, as a function.
int SearchWithLoader(lua_State* lua) {
    const std::string name = luaL_checkstring(lua, 1);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_pushvalue(lua, 1);
    lua_call(lua, 1, 1);
    // `require` adds a returned string to its error and searches on, while a function ends the
    // search. A script that is found but does not compile raises its error at once, so no later
    // searcher is asked.
    if (lua_isnil(lua, -1)) {
        lua_pushfstring(lua, "no script '%s' in the content", name.c_str());
    } else {
        Compile(lua, TextAt(lua, -1), "@" + name + ".lua");
    }
    return 1;
}

/// The last searcher, which finds nothing; its upvalue is the note, as a function.
int SearchForNote(lua_State* lua) {
    luaL_checkstring(lua, 1);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_pushvalue(lua, 1);
    lua_call(lua, 1, 1);
    return 1;
}

/// With its upvalue on the top of the stack.
void AppendSearcher(lua_State* lua, lua_CFunction searcher) {
    lua_pushcclosure(lua, searcher, 1);
    lua_getglobal(lua, LUA_LOADLIBNAME);
    lua_getfield(lua, -1, "searchers");
    lua_rotate(lua, -3, -1);  // package, searchers, the closure
    lua_seti(lua, -2, luaL_len(lua, -2) + 1);
    lua_pop(lua, 2);
}

void SetPackageField(lua_State* lua, const char* field, const std::string& value) {
    lua_getglobal(lua, LUA_LOADLIBNAME);
    lua_pushstring(lua, value.c_str());
    lua_setfield(lua, -2, field);
    lua_pop(lua, 1);
}

}  // namespace

LuaState::LuaState() : runtime_(std::make_shared<LuaRuntime>()) {
    runtime_->Protected([](lua_State* lua) {
        luaL_openlibs(lua);
        GuardStandardLibraries(lua);
        // Scripts come from the content, not from whichever folder the program was started in,
        // and never from native libraries, whose searchers would only list empty paths.
        SetPackageField(lua, "path", "");
        SetPackageField(lua, "cpath", "");
        lua_getglobal(lua, LUA_LOADLIBNAME);
        lua_getfield(lua, -1, "searchers");
        // Clears from the end, so that the table stays a sequence: of Lua's four standard
        // searchers, 4 goes first, then 3.
        for (lua_Integer i = luaL_len(lua, -1); i > kLuaFileSearcher; --i) {
            lua_pushnil(lua);
            lua_seti(lua, -2, i);
        }
        lua_pop(lua, 2);
        BindClasses(lua);
    });
}

LuaState::~LuaState() {
    Close();
}

void LuaState::Close() {
    runtime_->Close();
}

std::vector<LuaValue> LuaState::DoString(std::string_view chunk, std::string_view chunkName) {
    std::vector<LuaValue> results;
    runtime_->Protected([&](lua_State* lua) {
        const int base = lua_gettop(lua);
        // The `=` makes messages show the name as it stands, not as [string "..."].
        Compile(lua, chunk, fmt::format("={}", chunkName));
        lua_call(lua, 0, LUA_MULTRET);
        luaL_checkstack(lua, LUA_MINSTACK, nullptr);
        // What lies above `base` came from the chunk: with a base of 2 and a top of 5 there are
        // three results, at 3 to 5.
        results.resize(lua_gettop(lua) - base);
        for (size_t i = 0; i < results.size(); ++i) {
            ReadValue(lua, base + 1 + static_cast<int>(i), TypeOf<LuaValue>(), &results[i]);
        }
    });
    return results;
}

void LuaState::DoFile(const std::string& path) {
    const Bytes source = ReadFile(path);
    runtime_->Protected([&](lua_State* lua) {
        // Absolute, so that a later change of the working directory does not matter. Each call
        // replaces the path, so `require` looks beside the latest file.
        SetPackageField(lua, "path", std::filesystem::absolute(path).parent_path() / "?.lua");
        Compile(lua, source, "@" + path);
        lua_call(lua, 0, 0);
    });
}

void LuaState::AddLoader(Loader loader) {
    runtime_->Protected([&](lua_State* lua) {
        // The searcher of files stays after the loaders, and the notes after it.
        lua_getglobal(lua, LUA_LOADLIBNAME);
        lua_getfield(lua, -1, "searchers");
        const lua_Integer count = luaL_len(lua, -1);
        // With one loader and one note the count is 4 and the place 3, that of the file searcher.
        // It and the note move to 4 and 5, the last first so that neither is overwritten, and the
        // new loader takes 3.
        const lua_Integer place = count - notes_;
        for (lua_Integer i = count; i >= place; --i) {
            lua_geti(lua, -1, i);
            lua_seti(lua, -2, i + 1);
        }
        PushValue(lua, TypeOf<Loader>(), &loader);
        lua_pushcclosure(lua, &SearchWithLoader, 1);
        lua_seti(lua, -2, place);
    });
}

void LuaState::AddMissingNote(Loader note) {
    runtime_->Protected([&](lua_State* lua) {
        PushValue(lua, TypeOf<Loader>(), &note);
        AppendSearcher(lua, &SearchForNote);
    });
    // Counted after the append, so an Error from Protected leaves the count as it was.
    ++notes_;
}

void LuaState::AddBuiltInModule(BuiltInModule module) {
    // Indexed by BuiltInModule, so the rows keep the order of the enum: Protobuf is 2 and gives
    // "pb".
    static constexpr luaL_Reg kModules[] = {
        {"rapidjson", &OpenJsonModule},
        {"lpeg", &luaopen_lpeg},
        {"pb", &OpenProtobufModule},
        {"ffi", &OpenFfiModule},
    };
    runtime_->Protected([&entry = kModules[static_cast<size_t>(module)]](lua_State* lua) {
        luaL_getsubtable(lua, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
        lua_pushcfunction(lua, entry.func);
        lua_setfield(lua, -2, entry.name);
    });
}

void LuaState::Invoke(Object& self, const MethodInfo& method, std::span<const LuaValue> arguments) {
    runtime_->Protected([&](lua_State* lua) {
        // The slot of the first argument; with no arguments it is one past the top.
        const int first = lua_gettop(lua) + 1;
        for (const LuaValue& argument : arguments) {
            luaL_checkstack(lua, LUA_MINSTACK, nullptr);
            PushValue(lua, TypeOf<LuaValue>(), &argument);
        }
        CallMethod(lua, first, method, &self);
    });
}

LuaTable LuaState::Globals() {
    LuaTable table;
    runtime_->Protected([&](lua_State* lua) {
        lua_pushglobaltable(lua);
        table = LuaTable(std::make_shared<LuaReference>(lua, -1));
    });
    return table;
}

LuaTable LuaState::NewTable() {
    LuaTable table;
    runtime_->Protected([&](lua_State* lua) {
        lua_newtable(lua);
        table = LuaTable(std::make_shared<LuaReference>(lua, -1));
    });
    return table;
}

void LuaState::FullCollect() {
    runtime_->Protected([](lua_State* lua) { lua_gc(lua, LUA_GCCOLLECT); });
}

std::string LuaLiteral(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            literal += {'\\', c};
        } else if (static_cast<unsigned char>(c) < ' ') {
            // Three digits, so that a digit that follows is not taken into the escape: a newline
            // and then 1 gives \0101, while \101 would read as the letter e.
            literal += fmt::format("\\{:03}", static_cast<int>(c));
        } else {
            literal += c;
        }
    }
    return literal + '"';
}

}  // namespace tactics

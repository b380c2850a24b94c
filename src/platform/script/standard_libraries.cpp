#include "platform/script/standard_libraries.h"

#include <algorithm>
#include <string_view>

// Each replacement that forwards to the library's own function keeps that function as its
// upvalue, which scripts cannot reach once the upvalues of C functions are closed to them.

namespace tactics {
namespace {

constexpr const char* kTextOnly = "t";

/// `load` and `loadfile` with `kModeArgument` set to text; the rest are passed on as given, so
/// that an environment left out stays left out.
template <int kModeArgument>
int LoadText(lua_State* lua) {
    const int given = lua_gettop(lua);
    const int passed = std::max(given, kModeArgument);
    luaL_checkstack(lua, passed + 1, nullptr);
    lua_pushvalue(lua, lua_upvalueindex(1));
    for (int i = 1; i <= passed; ++i) {
        if (i == kModeArgument) {
            lua_pushstring(lua, kTextOnly);
        } else if (i <= given) {
            lua_pushvalue(lua, i);
        } else {
            lua_pushnil(lua);
        }
    }
    lua_call(lua, passed, LUA_MULTRET);
    return lua_gettop(lua) - given;
}

int DoTextFile(lua_State* lua) {
    const char* name = luaL_optstring(lua, 1, nullptr);
    lua_settop(lua, 1);
    if (luaL_loadfilex(lua, name, kTextOnly) != LUA_OK) {
        return lua_error(lua);
    }
    lua_call(lua, 0, LUA_MULTRET);
    return lua_gettop(lua) - 1;
}

/// The searcher of `require` that finds a module on `package.path`; the upvalue is the package
/// table.
int SearchTextFile(lua_State* lua) {
    const char* name = luaL_checkstring(lua, 1);
    lua_getfield(lua, lua_upvalueindex(1), "searchpath");
    lua_pushvalue(lua, 1);
    if (lua_getfield(lua, lua_upvalueindex(1), "path") != LUA_TSTRING) {
        return luaL_error(lua, "'package.path' must be a string");
    }
    lua_call(lua, 2, 2);
    if (lua_isnil(lua, -2)) {
        return 1;  // where it looked
    }
    const int file = lua_gettop(lua) - 1;
    if (luaL_loadfilex(lua, lua_tostring(lua, file), kTextOnly) != LUA_OK) {
        return luaL_error(lua, "error loading module '%s' from file '%s':\n\t%s", name,
                          lua_tostring(lua, file), lua_tostring(lua, -1));
    }
    lua_pushvalue(lua, file);
    return 2;
}

/// Calls the upvalue with the arguments given.
int PassOn(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

int GetUpvalueOfLua(lua_State* lua) {
    return lua_iscfunction(lua, 1) ? 0 : PassOn(lua);  // as for an upvalue that does not exist
}

int SetUpvalueOfLua(lua_State* lua) {
    return lua_iscfunction(lua, 1) ? luaL_argerror(lua, 1, "Lua function expected") : PassOn(lua);
}

/// `debug.setlocal([thread,] level, local, value)` for the levels of Lua functions only. It is
/// not passed on, since that would count one level more.
int SetLocalOfLua(lua_State* lua) {
    const int first = lua_isthread(lua, 1) ? 2 : 1;
    lua_State* thread = first == 2 ? lua_tothread(lua, 1) : lua;
    const auto level = static_cast<int>(luaL_checkinteger(lua, first));
    const auto local = static_cast<int>(luaL_checkinteger(lua, first + 1));
    luaL_checkany(lua, first + 2);
    lua_Debug place;
    if (!lua_getstack(thread, level, &place)) {
        return luaL_argerror(lua, first, "level out of range");
    }
    lua_getinfo(thread, "S", &place);
    if (std::string_view(place.what) == "C") {
        return luaL_argerror(lua, first, "level of a Lua function expected");
    }
    if (thread != lua && !lua_checkstack(thread, 1)) {
        return luaL_error(lua, "stack overflow");
    }
    lua_settop(lua, first + 2);
    lua_xmove(lua, thread, 1);
    const char* name = lua_setlocal(thread, &place, local);
    if (!name) {
        lua_pop(thread, 1);
    }
    lua_pushstring(lua, name);
    return 1;
}

int RefuseRegistry(lua_State* lua) {
    return luaL_error(lua, "the registry is the host's");
}

/// Sets `table[name]` to `function`, which gets the old value as its upvalue when it passes calls
/// on.
void Replace(lua_State* lua, const char* table, const char* name, lua_CFunction function,
             bool passesOn) {
    lua_getglobal(lua, table);
    if (passesOn) {
        lua_getfield(lua, -1, name);
        lua_pushcclosure(lua, function, 1);
    } else {
        lua_pushcfunction(lua, function);
    }
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

}  // namespace

void GuardStandardLibraries(lua_State* lua) {
    Replace(lua, LUA_GNAME, "load", &LoadText<3>, true);
    Replace(lua, LUA_GNAME, "loadfile", &LoadText<2>, true);
    Replace(lua, LUA_GNAME, "dofile", &DoTextFile, false);

    lua_getglobal(lua, LUA_LOADLIBNAME);
    lua_getfield(lua, -1, "searchers");
    constexpr int kFileSearcher = 2;  // after the preloaded modules
    lua_pushvalue(lua, -2);
    lua_pushcclosure(lua, &SearchTextFile, 1);
    lua_rawseti(lua, -2, kFileSearcher);
    lua_pop(lua, 2);

    Replace(lua, LUA_DBLIBNAME, "getupvalue", &GetUpvalueOfLua, true);
    Replace(lua, LUA_DBLIBNAME, "setupvalue", &SetUpvalueOfLua, true);
    Replace(lua, LUA_DBLIBNAME, "setlocal", &SetLocalOfLua, false);
    Replace(lua, LUA_DBLIBNAME, "getregistry", &RefuseRegistry, false);
}

}  // namespace tactics

#include <algorithm>

#include "platform/core/json.h"
#include "platform/script/lua_runtime.h"
#include "platform/script/marshal.h"
#include "platform/script/modules/modules.h"

namespace tactics {
namespace {

// The metatable of decoded arrays, by which an empty one is encoded as an array again.
constexpr const char* kArrayMark = "rapidjson.array";

void PushJson(lua_State* lua, const Json& json) {
    luaL_checkstack(lua, 4, nullptr);
    if (json.IsNull()) {
        lua_pushlightuserdata(lua, nullptr);
    } else if (json.IsBool()) {
        lua_pushboolean(lua, json.Bool());
    } else if (json.IsInteger()) {
        lua_pushinteger(lua, json.Int64());
    } else if (json.IsNumber()) {
        lua_pushnumber(lua, json.Double());
    } else if (json.IsText()) {
        PushText(lua, json.Text());
    } else if (json.IsArray()) {
        lua_createtable(lua, static_cast<int>(json.Items().size()), 0);
        luaL_setmetatable(lua, kArrayMark);
        lua_Integer index = 0;
        for (const Json& item : json.Items()) {
            PushJson(lua, item);
            lua_rawseti(lua, -2, ++index);
        }
    } else {
        lua_createtable(lua, 0, static_cast<int>(json.Members().size()));
        for (const auto& [key, value] : json.Members()) {
            PushText(lua, key);
            PushJson(lua, value);
            lua_rawset(lua, -3);
        }
    }
}

/// Whether the table on top has exactly the keys 1 to n.
bool IsArray(lua_State* lua) {
    const auto length = static_cast<lua_Integer>(lua_rawlen(lua, -1));
    lua_Integer count = 0;
    for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1), ++count) {
        const lua_Integer key = lua_isinteger(lua, -2) ? lua_tointeger(lua, -2) : 0;
        if (key < 1 || key > length) {
            lua_pop(lua, 2);
            return false;
        }
    }
    if (count > 0 || !lua_getmetatable(lua, -1)) {
        return count > 0 && count == length;
    }
    luaL_getmetatable(lua, kArrayMark);
    const bool marked = lua_rawequal(lua, -1, -2) != 0;
    lua_pop(lua, 2);
    return marked;
}

Json PopJson(lua_State* lua, int depth);

Json TableToJson(lua_State* lua, int depth) {
    if (depth >= Json::kMaxDepth) {
        throw Error("the table holds itself, or is nested more than {} deep", Json::kMaxDepth);
    }
    luaL_checkstack(lua, 4, nullptr);
    if (IsArray(lua)) {
        Json::ItemList items(lua_rawlen(lua, -1));
        for (size_t i = 0; i < items.size(); ++i) {
            lua_rawgeti(lua, -1, static_cast<lua_Integer>(i) + 1);
            items[i] = PopJson(lua, depth + 1);
        }
        return Json(std::move(items));
    }
    Json::MemberList members;
    for (lua_pushnil(lua); lua_next(lua, -2) != 0;) {
        Json value = PopJson(lua, depth + 1);
        if (!lua_isstring(lua, -1)) {
            throw Error("{} cannot be a key", DescribeLuaValue(lua, -1));
        }
        // Reading a number as text changes it, and the walk needs the key as it is.
        lua_pushvalue(lua, -1);
        members.push_back({std::string(TextAt(lua, -1)), std::move(value)});
        lua_pop(lua, 1);
    }
    std::sort(members.begin(), members.end(),
              [](const Json::Member& a, const Json::Member& b) { return a.key < b.key; });
    return Json(std::move(members));
}

Json PopJson(lua_State* lua, int depth) {
    Json json;
    const int type = lua_type(lua, -1);
    if (type == LUA_TBOOLEAN) {
        json = lua_toboolean(lua, -1) != 0;
    } else if (type == LUA_TNUMBER) {
        json = lua_isinteger(lua, -1) ? Json(int64_t{lua_tointeger(lua, -1)})
                                      : Json(lua_tonumber(lua, -1));
    } else if (type == LUA_TSTRING) {
        json = std::string(TextAt(lua, -1));
    } else if (type == LUA_TTABLE) {
        json = TableToJson(lua, depth);
    } else if (type != LUA_TNIL && (type != LUA_TLIGHTUSERDATA || lua_touserdata(lua, -1))) {
        throw Error("JSON cannot hold {}", DescribeLuaValue(lua, -1));
    }
    lua_pop(lua, 1);
    return json;
}

int Encode(lua_State* lua) {
    lua_settop(lua, 1);
    return WithLuaErrors(
        lua, [] { return "rapidjson.encode"; },
        [lua] {
            PushText(lua, PopJson(lua, 0).ToText());
            return 1;
        });
}

int Decode(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TSTRING);
    try {
        PushJson(lua, Json::Parse(TextAt(lua, 1)));
        return 1;
    } catch (const Error& error) {
        lua_pushnil(lua);
        lua_pushstring(lua, error.what());
        return 2;
    }
}

}  // namespace

int OpenJsonModule(lua_State* lua) {
    luaL_newmetatable(lua, kArrayMark);
    constexpr luaL_Reg kFunctions[] = {{"encode", &Encode}, {"decode", &Decode}, {}};
    luaL_newlib(lua, kFunctions);
    lua_pushlightuserdata(lua, nullptr);
    lua_setfield(lua, -2, "null");
    return 1;
}

}  // namespace tactics

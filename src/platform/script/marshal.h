#pragma once

#include <lua.hpp>
#include <string>
#include <string_view>

#include "platform/reflect/type_of.h"

// Values between Lua and C++. Indexes are absolute. Nothing here runs a metamethod.

namespace tactics {

/// How well a Lua value suits a parameter, for choosing among overloads.
enum class Fit { None, Converted, Exact };

Fit FitOf(lua_State* lua, int index, const TypeInfo& type);

void PushOtherValue(lua_State* lua, const TypeInfo& type, const void* value);
void ReadOtherValue(lua_State* lua, int index, const TypeInfo& type, void* value);

inline void PushValue(lua_State* lua, const TypeInfo& type, const void* value) {
    if (type.kind == TypeKind::Int32) {
        lua_pushinteger(lua, *static_cast<const int32_t*>(value));
    } else if (type.kind == TypeKind::Float) {
        lua_pushnumber(lua, *static_cast<const float*>(value));
    } else if (type.kind == TypeKind::Bool) {
        lua_pushboolean(lua, *static_cast<const bool*>(value));
    } else {
        PushOtherValue(lua, type, value);
    }
}

/// Assigns to a made `value`. A Lua value that does not fit is an Error and changes nothing.
inline void ReadValue(lua_State* lua, int index, const TypeInfo& type, void* value) {
    if (type.kind == TypeKind::Int32 && lua_isinteger(lua, index)) {
        const lua_Integer number = lua_tointegerx(lua, index, nullptr);
        if (number == static_cast<int32_t>(number)) {
            *static_cast<int32_t*>(value) = static_cast<int32_t>(number);
            return;
        }
    }
    ReadOtherValue(lua, index, type, value);
}

/// Makes a collection of the items of the Lua table at `index`, as ReadValue would, in a made
/// `collection` that nothing else sees: after an Error it may hold some of them.
void FillFromTable(lua_State* lua, int index, const TypeInfo& type, void* collection);

/// Reads a number or a flag straight into `value`, as ReadValue would; false, with nothing written,
/// for any other kind, and for a Lua value that ReadValue would have to judge further.
inline bool ReadPlainValue(lua_State* lua, int index, TypeKind kind, void* value) {
    switch (kind) {
        case TypeKind::Int32:
            if (lua_isinteger(lua, index)) {
                const lua_Integer number = lua_tointegerx(lua, index, nullptr);
                if (number == static_cast<int32_t>(number)) {
                    *static_cast<int32_t*>(value) = static_cast<int32_t>(number);
                    return true;
                }
            }
            return false;
        case TypeKind::Float:
            if (lua_type(lua, index) == LUA_TNUMBER) {
                *static_cast<float*>(value) =
                    static_cast<float>(lua_tonumberx(lua, index, nullptr));
                return true;
            }
            return false;
        case TypeKind::Bool:
            if (lua_type(lua, index) == LUA_TBOOLEAN) {
                *static_cast<bool*>(value) = lua_toboolean(lua, index) != 0;
                return true;
            }
            return false;
        default:
            return false;
    }
}

template <class T>
T ValueAt(lua_State* lua, int index) {
    T value{};
    ReadValue(lua, index, TypeOf<T>(), &value);
    return value;
}

/// The string at an index.
inline std::string_view TextAt(lua_State* lua, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return {text, length};
}

inline void PushText(lua_State* lua, std::string_view text) {
    lua_pushlstring(lua, text.data(), text.size());
}

/// For messages: "nil", "the number 1.5", "a Vector3".
std::string DescribeLuaValue(lua_State* lua, int index);

}  // namespace tactics

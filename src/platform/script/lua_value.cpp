/*
 * Lets C++ compare, convert, index and call the Lua values it holds by reference. Apart from
 * calls, which go to the reference itself, an operation pushes the value onto its runtime's stack
 * and works there: under Protected where a metamethod may run, under an Entry where access is raw.
 * A missing reference and one whose state has closed are told apart in Get and Set: Required
 * throws for the first, and IsLive turns the second into no operation.
 */
#include "platform/script/lua_value.h"

#include "platform/script/lua_runtime.h"
#include "platform/script/marshal.h"

namespace tactics {
namespace {

const LuaReference& Required(const LuaReference* reference, std::string_view what) {
    if (!reference) {
        throw Error("a Lua {} is needed, but there is none", what);
    }
    return *reference;
}

}  // namespace

LuaValue::operator bool() const {
    return reference_ && reference_->IsLive();
}

bool operator==(const LuaValue& a, const LuaValue& b) {
    if (!a || !b) {
        // Empty values and those of a closed state all count as nil here, so two of them are
        // equal.
        return !a && !b;
    }
    LuaRuntime& runtime = a.reference_->Runtime();
    const LuaRuntime::Entry entry(runtime, 2);
    a.reference_->Push(runtime.Lua());
    b.reference_->Push(runtime.Lua());
    return lua_rawequal(runtime.Lua(), -1, -2) != 0;
}

void LuaValue::Convert(const TypeInfo& type, void* value) const {
    // An empty value leaves the target as the caller made it.
    if (*this) {
        LuaRuntime& runtime = reference_->Runtime();
        const LuaRuntime::Entry entry(runtime, 1);
        reference_->Push(runtime.Lua());
        ReadValue(runtime.Lua(), lua_gettop(runtime.Lua()), type, value);
    }
}

void LuaFunction::CallErased(std::span<const ValueView> arguments, const TypeInfo* resultType,
                             void* result) const {
    Required(Reference(), "function").Call(arguments, resultType, result);
}

void LuaTable::GetErased(std::span<const ValueView> key, const TypeInfo* type, void* value) const {
    const LuaReference& table = Required(Reference(), "table");
    if (table.IsLive()) {
        table.Runtime().Protected([&](lua_State* lua) {
            table.Push(lua);
            PushValue(lua, *key[0].type, key[0].value);
            // Nil leaves `value` alone. ReadValue would throw for nil where the type cannot hold
            // it, such as int32_t.
            if (lua_gettable(lua, -2) != LUA_TNIL) {
                ReadValue(lua, lua_gettop(lua), *type, value);
            }
        });
    }
}

void LuaTable::SetErased(std::span<const ValueView> keyAndValue) const {
    const LuaReference& table = Required(Reference(), "table");
    if (table.IsLive()) {
        table.Runtime().Protected([&](lua_State* lua) {
            table.Push(lua);
            for (const ValueView& view : keyAndValue) {
                PushValue(lua, *view.type, view.value);
            }
            // The key and then the value lie above the table, which puts it at -3.
            lua_settable(lua, -3);
        });
    }
}

int LuaTable::Length() const {
    if (!*this) {
        return 0;
    }
    LuaRuntime& runtime = reference_->Runtime();
    const LuaRuntime::Entry entry(runtime, 1);
    reference_->Push(runtime.Lua());
    return static_cast<int>(lua_rawlen(runtime.Lua(), -1));
}

}  // namespace tactics

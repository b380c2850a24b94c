/*
 * Moves values between the Lua stack and C++ memory, choosing the conversion by the kind in a
 * TypeInfo. FitOf judges a Lua value without converting it, both for overloads and as the gate
 * that ReadOtherValue passes before its unchecked conversions. Tables become collections item by
 * item, through ReadValue again. In the other direction, entities, records and collections go
 * through PushCached, which keeps one proxy for each in a table of the runtime, so that scripts
 * see the same userdata each time. Lua functions held by a C++ callback are handed back as
 * themselves.
 */
#include "platform/script/marshal.h"

#include "platform/script/class_binding.h"
#include "platform/script/function_call.h"
#include "platform/script/lua_runtime.h"
#include "platform/script/lua_value.h"
#include "platform/script/proxy.h"

namespace tactics {
namespace {

using reflect::In;
using reflect::Out;

Fit ExactIf(bool condition) {
    return condition ? Fit::Exact : Fit::None;
}

Fit FitOfInteger(lua_State* lua, int index, const TypeInfo& type) {
    int isWhole = 0;
    // Takes floats with a whole value too: 3 is Exact, 3.0 is Converted and 3.5 is None. A whole
    // number that `set` refuses is None as well; the scratch is wide enough for any integer type.
    // Strings such as "3" would convert here, so FitOf asks for a number first.
    const lua_Integer number = lua_tointegerx(lua, index, &isWhole);
    int64_t scratch = 0;
    if (!isWhole || !type.integer->set(&scratch, number)) {
        return Fit::None;
    }
    return lua_isinteger(lua, index) ? Fit::Exact : Fit::Converted;
}

Fit FitOfProxy(const Proxy* proxy, const TypeInfo& type) {
    if (!proxy || proxy->type->kind != type.kind) {
        return Fit::None;
    }
    // Collections have no conversions among themselves: the type must be the very same one.
    // Objects of a derived class do pass, as Converted, so an overload on their own class wins
    // over one on a base.
    if (type.collection) {
        return ExactIf(proxy->type == &type);
    }
    if (proxy->actual == type.described) {
        return Fit::Exact;
    }
    return proxy->actual->IsA(*type.described) ? Fit::Converted : Fit::None;
}

/// A table is judged by its first item, so that overloads on the element type work.
Fit FitOfTable(lua_State* lua, int index, const TypeInfo& type) {
    // Dictionaries and empty tables are accepted unseen. Otherwise {"a"} is None for a list of
    // integers and Converted for a list of text. Later items are checked only when they are read.
    if (type.key || lua_rawlen(lua, index) == 0) {
        return Fit::Converted;
    }
    lua_rawgeti(lua, index, 1);
    const Fit first = FitOf(lua, lua_gettop(lua), *type.element);
    lua_pop(lua, 1);
    return first == Fit::None ? Fit::None : Fit::Converted;
}

void ReadSequence(lua_State* lua, int index, const TypeInfo& type, void* collection) {
    const int count = static_cast<int>(lua_rawlen(lua, index));
    // Each round pops its item, so this one index serves them all.
    const int itemIndex = lua_gettop(lua) + 1;
    for (int i = 0; i < count; ++i) {
        Temporary item(*type.element);
        lua_rawgeti(lua, index, i + 1);
        ReadValue(lua, itemIndex, *type.element, item.Get());
        lua_pop(lua, 1);
        type.collection->insert(collection, i, item.Get());
    }
}

void ReadPairs(lua_State* lua, int index, const TypeInfo& type, void* dictionary) {
    // lua_next needs the key unchanged on the top, so each round pops the item alone. Text is read
    // from real strings only; lua_tolstring on a number key would turn it into a string in place
    // and confuse the traversal.
    for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1)) {
        Temporary key(*type.key);
        Temporary item(*type.element);
        ReadValue(lua, lua_gettop(lua) - 1, *type.key, key.Get());
        ReadValue(lua, lua_gettop(lua), *type.element, item.Get());
        type.collection->put(dictionary, key.Get(), item.Get());
    }
}

void ReadTable(lua_State* lua, int index, const TypeInfo& type, void* value) {
    // Filled apart from `value`, so that a bad item throws before `value` is touched.
    Temporary collection(type);
    FillFromTable(lua, index, type, collection.Get());
    type.assign(value, collection.Get());
}

/// The thread of LuaRuntime::proxyReader, made on first use.
lua_State* ProxyReader(lua_State* lua, LuaRuntime& runtime) {
    if (!runtime.proxyReader) [[unlikely]] {
        lua_State* reader = lua_newthread(lua);
        // The table of proxies stays at index 1 of the reader, where PushFromPlace looks it up
        // without going through the registry. The registry reference below pops the thread off the
        // caller's stack and keeps it from being collected.
        lua_rawgeti(reader, LUA_REGISTRYINDEX, runtime.proxies);
        luaL_ref(lua, LUA_REGISTRYINDEX);
        runtime.proxyReader = reader;
    }
    return runtime.proxyReader;
}

/// Pushes the proxy at the place, if it is still there.
bool PushFromPlace(lua_State* lua, lua_State* reader, int place) {
    if (place == 0) {
        return false;
    }
    if (lua_rawgeti(reader, 1, place) == LUA_TNIL) {
        // Drops the nil, so that the reader again holds just the table.
        lua_settop(reader, 1);
        return false;
    }
    lua_xmove(reader, lua, 1);
    return true;
}

/// Pushes the one proxy of an entity, record or collection, made if the scripts hold none.
void PushCached(lua_State* lua, ProxySlot& slot, const TypeInfo& type, const void* value,
                const Object* object) {
    LuaRuntime& runtime = LuaRuntime::Of(lua);
    lua_State* reader = ProxyReader(lua, runtime);
    if (PushFromPlace(lua, reader, runtime.proxyPlaces.Find(slot))) {
        return;
    }
    // The proxy takes the class of the object itself, which may derive from the declared one.
    // Collections come with no object and fall back on the type's own entry.
    const ClassInfo* actual = object ? ClassOf(*object) : nullptr;
    Proxy* proxy = Proxy::Push(lua, type, value, actual ? actual : type.described);
    // Making it may have run a script's finaliser that pushed the same thing; that proxy stays the
    // one, and this one goes with no place.
    if (PushFromPlace(lua, reader, runtime.proxyPlaces.Find(slot))) {
        // The earlier proxy is on the top and takes the slot of the new one, so one value remains.
        lua_replace(lua, -2);
        return;
    }
    proxy->place = runtime.proxyPlaces.Take(slot);
    // The stack goes from the proxy to proxy, table, proxy; rawseti and the pop leave the proxy
    // for the caller.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, runtime.proxies);
    lua_pushvalue(lua, -2);
    lua_rawseti(lua, -2, proxy->place);
    lua_pop(lua, 1);
}

/// A shared value: a live handle, a ref or a collection; nil for none.
void PushShared(lua_State* lua, const TypeInfo& type, const void* value, const Object* object) {
    if (ProxySlot* slot = SlotOf(type, value)) {
        PushCached(lua, *slot, type, value, object);
    } else {
        lua_pushnil(lua);
    }
}

/// Its upvalue is the proxy of a std::function.
int CallNativeCallback(lua_State* lua) {
    // No type check is needed: PushCallback alone makes this closure, with a proxy as its upvalue.
    // The upvalue also keeps the proxy alive as long as the closure.
    auto* proxy = static_cast<Proxy*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const CallbackOps& ops = *proxy->type->callback;
    return WithLuaErrors(
        lua, [] { return "callback"; },
        [&] {
            return CallFunction(lua, 1, {&ops.signature, ops.invoke, {}, {}}, proxy->Payload());
        });
}

void PushCallback(lua_State* lua, const TypeInfo& type, const void* callback) {
    // A callback that ReadOtherValue bound to a Lua function holds a LuaReference. Pushing that
    // gives scripts their own function back, equal to the original and with no wrapper around it.
    // A native callback gets a new closure at each push, so two pushes of it do not compare equal
    // in Lua.
    if (const ForeignFunction* function = type.callback->foreign(callback)) {
        static_cast<const LuaReference*>(function)->Push(lua);
    } else if (type.callback->isSet(callback)) {
        Proxy::Push(lua, type, callback, nullptr);
        lua_pushcclosure(lua, &CallNativeCallback, 1);
    } else {
        lua_pushnil(lua);
    }
}

}  // namespace

void FillFromTable(lua_State* lua, int index, const TypeInfo& type, void* collection) {
    // Nested collections come back here through ReadValue, and each level reserves its own slots.
    // lua_checkstack reports failure by its result, so it can leave as an Error.
    if (!lua_checkstack(lua, 4)) {
        throw Error("the Lua stack is full");
    }
    type.collection->makeEmpty(collection);
    (type.key ? ReadPairs : ReadSequence)(lua, index, type, collection);
}

Fit FitOf(lua_State* lua, int index, const TypeInfo& type) {
    const int luaType = lua_type(lua, index);
    // LUA_TNONE is below LUA_TNIL, so an argument left out is judged as nil.
    if (luaType <= LUA_TNIL) {
        return ExactIf(type.IsNullable() && type.kind != TypeKind::Class);
    }
    switch (type.kind) {
        case TypeKind::Bool:
            return ExactIf(luaType == LUA_TBOOLEAN);
        case TypeKind::Int32:
        case TypeKind::Integer:
            return luaType == LUA_TNUMBER ? FitOfInteger(lua, index, type) : Fit::None;
        case TypeKind::Float:
        case TypeKind::Double:
            // An integer is only Converted, so for 3 an integer overload wins, while 3.5 is Exact
            // here.
            return lua_isinteger(lua, index) ? Fit::Converted : ExactIf(luaType == LUA_TNUMBER);
        case TypeKind::Text:
        case TypeKind::TextView:
            return ExactIf(luaType == LUA_TSTRING);
        case TypeKind::Optional:
            // Nil was settled above, so the element decides.
            return FitOf(lua, index, *type.element);
        case TypeKind::Callback:
        case TypeKind::LuaFunction:
            return ExactIf(luaType == LUA_TFUNCTION);
        case TypeKind::Class:
            return ExactIf(ClassAt(lua, index) != nullptr);
        case TypeKind::LuaTable:
            return ExactIf(luaType == LUA_TTABLE);
        case TypeKind::LuaValue:
            // Takes anything, but never as Exact, so that an overload on the precise type wins.
            return Fit::Converted;
        default:
            return type.collection && luaType == LUA_TTABLE
                       ? FitOfTable(lua, index, type)
                       : FitOfProxy(Proxy::At(lua, index), type);
    }
}

// Works in three steps: shortcuts for common kinds, then tables for collections, then FitOf with a
// second switch. A shortcut that does not apply breaks out to the later steps and is not yet an
// error.
void ReadOtherValue(lua_State* lua, int index, const TypeInfo& type, void* value) {
    // The common cases that FitOf would pass: numbers, flags, text and objects of the very class
    // asked for.
    switch (type.kind) {
        case TypeKind::Float:
            if (lua_type(lua, index) == LUA_TNUMBER) {
                Out<float>(value) = static_cast<float>(lua_tonumber(lua, index));
                return;
            }
            break;
        case TypeKind::Bool:
            if (lua_type(lua, index) == LUA_TBOOLEAN) {
                Out<bool>(value) = lua_toboolean(lua, index) != 0;
                return;
            }
            break;
        case TypeKind::Handle:
        case TypeKind::Ref:
            // Comparing pointers finds only the exact class; derived ones take the longer way
            // through IsA in FitOf.
            if (Proxy* proxy = Proxy::At(lua, index);
                proxy && proxy->type->kind == type.kind && proxy->actual == type.described) {
                type.assign(value, proxy->Payload());
                return;
            }
            break;
        case TypeKind::Text:
            if (lua_type(lua, index) == LUA_TSTRING) {
                Out<std::string>(value) = TextAt(lua, index);
                return;
            }
            break;
        case TypeKind::List:
        case TypeKind::Queue:
        case TypeKind::Dictionary:
            // A collection that the scripts already hold, of this very type, is shared.
            if (Proxy* proxy = Proxy::At(lua, index); proxy && proxy->type == &type) {
                type.assign(value, proxy->Payload());
                return;
            }
            break;
        case TypeKind::Optional:
            if (type.element->kind == TypeKind::Text && lua_type(lua, index) == LUA_TSTRING) {
                Out<std::string>(type.optional->emplace(value)) = TextAt(lua, index);
                return;
            }
            break;
        default:
            break;
    }
    // A table says more about its wrong item than about itself.
    if (type.collection && lua_istable(lua, index)) {
        ReadTable(lua, index, type, value);
        return;
    }
    // Throws before `value` is written. What passes has a suitable Lua type, so the switch below
    // converts without asking again.
    if (FitOf(lua, index, type) == Fit::None) {
        throw Error("expected {}, got {}", type.Description(), DescribeLuaValue(lua, index));
    }
    // Nil has to be dealt with here, since the cases below expect a value to be there.
    if (type.IsNullable() && lua_isnoneornil(lua, index)) {
        type.Reset(value);
        return;
    }
    switch (type.kind) {
        case TypeKind::Bool:
            Out<bool>(value) = lua_toboolean(lua, index) != 0;
            break;
        case TypeKind::Int32:
        case TypeKind::Integer:
            // The result can be ignored: FitOfInteger has already tried this number.
            type.integer->set(value, lua_tointeger(lua, index));
            break;
        case TypeKind::Float:
            Out<float>(value) = static_cast<float>(lua_tonumber(lua, index));
            break;
        case TypeKind::Double:
            Out<double>(value) = lua_tonumber(lua, index);
            break;
        case TypeKind::Text:
            Out<std::string>(value) = TextAt(lua, index);
            break;
        case TypeKind::TextView:
            // The view points into Lua's own string and is good only while Lua keeps that string;
            // the Text case copies.
            Out<std::string_view>(value) = TextAt(lua, index);
            break;
        case TypeKind::Optional:
            ReadValue(lua, index, *type.element, type.optional->emplace(value));
            break;
        case TypeKind::Callback:
            type.callback->bind(value, std::make_shared<LuaReference>(lua, index));
            break;
        case TypeKind::Class:
            Out<const ClassInfo*>(value) = ClassAt(lua, index);
            break;
        case TypeKind::LuaValue:
        case TypeKind::LuaTable:
        case TypeKind::LuaFunction:
            // LuaTable and LuaFunction derive from LuaValue and add no fields, so one assignment
            // through the base serves all three.
            Out<LuaValue>(value) = LuaValue(std::make_shared<LuaReference>(lua, index));
            break;
        default:
            // FitOf let only a proxy of the same kind through, so the userdata is there and its
            // payload suits `assign`.
            type.assign(value, static_cast<Proxy*>(lua_touserdata(lua, index))->Payload());
    }
}

void PushOtherValue(lua_State* lua, const TypeInfo& type, const void* value) {
    switch (type.kind) {
        case TypeKind::Bool:
            lua_pushboolean(lua, In<bool>(value));
            break;
        case TypeKind::Int32:
        case TypeKind::Integer:
            lua_pushinteger(lua, type.integer->get(value));
            break;
        case TypeKind::Float:
            lua_pushnumber(lua, In<float>(value));
            break;
        case TypeKind::Double:
            lua_pushnumber(lua, In<double>(value));
            break;
        case TypeKind::Text:
            PushText(lua, In<std::string>(value));
            break;
        case TypeKind::TextView:
            PushText(lua, In<std::string_view>(value));
            break;
        case TypeKind::Value:
            // Values are not cached: each push makes a proxy of its own.
            Proxy::Push(lua, type, value, type.described);
            break;
        case TypeKind::Handle:
            // A handle with no entity behind it becomes nil. Otherwise the entity goes along to
            // give the proxy its actual class.
            if (const Entity* entity = In<AnyHandle>(value).GetEntity()) {
                PushShared(lua, type, value, entity);
            } else {
                lua_pushnil(lua);
            }
            break;
        case TypeKind::Ref:
            PushShared(lua, type, value, In<AnyRef>(value).GetRecord());
            break;
        case TypeKind::Optional:
            if (const void* present = type.optional->get(value)) {
                PushValue(lua, *type.element, present);
            } else {
                lua_pushnil(lua);
            }
            break;
        case TypeKind::List:
        case TypeKind::Queue:
        case TypeKind::Dictionary:
            PushShared(lua, type, value, nullptr);
            break;
        case TypeKind::Callback:
            PushCallback(lua, type, value);
            break;
        case TypeKind::Class:
            // The registry is keyed by the address of the ClassInfo; one with no entry gives nil.
            lua_rawgetp(lua, LUA_REGISTRYINDEX, In<const ClassInfo*>(value));
            break;
        case TypeKind::LuaValue:
        case TypeKind::LuaTable:
        case TypeKind::LuaFunction:
            if (const LuaReference* reference = In<LuaValue>(value).Reference()) {
                reference->Push(lua);
            } else {
                lua_pushnil(lua);
            }
            break;
    }
}

std::string DescribeLuaValue(lua_State* lua, int index) {
    if (lua_isnoneornil(lua, index)) {
        return "nil";
    }
    if (lua_type(lua, index) == LUA_TNUMBER) {
        return fmt::format("the number {}", lua_tonumber(lua, index));
    }
    if (const Proxy* proxy = Proxy::At(lua, index)) {
        // Proxies of collections may have no class, and then the type describes itself. Other
        // values give Lua's type name, as in "a string".
        return proxy->actual ? "a " + proxy->actual->name : proxy->type->Description();
    }
    return fmt::format("a {}", luaL_typename(lua, index));
}

}  // namespace tactics

#include "platform/script/proxy.h"

#include <utility>

#include "platform/reflect/type_of.h"
#include "platform/script/class_binding.h"
#include "platform/script/collection_binding.h"
#include "platform/script/lua_runtime.h"
#include "platform/script/marshal.h"

namespace tactics {

namespace {

/// Each metatable is made once and then kept in a registry slot that the runtime remembers, which
/// is cheaper to reach than the registry's own keys.
void PushMetatable(lua_State* lua, const TypeInfo& type, const ClassInfo* actual) {
    LuaRuntime& runtime = LuaRuntime::Of(lua);
    // A kind is a small number, which no class's address is.
    const uint64_t key =
        actual ? reinterpret_cast<uintptr_t>(actual) : static_cast<uint64_t>(type.kind) + 1;
    if (const int slot = runtime.metatables.Find(key)) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, slot);
        return;
    }
    if (actual) {
        PushInstanceMetatable(lua, *actual, !type.isTrivial);
    } else if (type.collection) {
        PushCollectionMetatable(lua, type.kind);
    } else {
        lua_newtable(lua);
        FinishProxyMetatable(lua, "callback", true);
    }
    lua_pushvalue(lua, -1);
    runtime.metatables.Set(key, luaL_ref(lua, LUA_REGISTRYINDEX));
}

}  // namespace

Proxy* Proxy::Push(lua_State* lua, const TypeInfo& type, const void* value,
                   const ClassInfo* actual) {
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    auto* proxy = static_cast<Proxy*>(lua_newuserdatauv(lua, sizeof(Proxy) + type.size, 0));
    *proxy = {&kMark, &type, actual, 0};
    type.construct(proxy->Payload());
    type.assign(proxy->Payload(), value);
    PushMetatable(lua, type, actual);
    lua_setmetatable(lua, -2);
    return proxy;
}

ProxySlot* SlotOf(const TypeInfo& type, const void* value) {
    switch (type.kind) {
        case TypeKind::Handle:
            return static_cast<const AnyHandle*>(value)->GetProxySlot();
        case TypeKind::Ref: {
            const Record* record = static_cast<const AnyRef*>(value)->GetRecord();
            return record ? &record->GetProxySlot() : nullptr;
        }
        default:
            return type.collection ? type.collection->proxySlot(value) : nullptr;
    }
}

Proxy& Proxy::Checked(lua_State* lua, int index, const char* member) {
    Proxy* proxy = At(lua, index);
    if (!proxy) {
        RaiseLuaError(lua, member, fmt::format("called on {}", DescribeLuaValue(lua, index)));
    }
    return *proxy;
}

// Another finalizer may bring the proxy back, so it is left holding none, as if destroyed. A script
// may also call this through the debug library, on a live proxy and more than once.
int Proxy::Collect(lua_State* lua) {
    Proxy* proxy = &Checked(lua, 1, "__gc");
    if (proxy->place != 0) {
        LuaRuntime::Of(lua).proxyPlaces.Give(std::exchange(proxy->place, 0),
                                             *SlotOf(*proxy->type, proxy->Payload()));
    }
    proxy->type->destroy(proxy->Payload());
    if (proxy->type->kind == TypeKind::Value) {
        proxy->type = &TypeOf<Handle<Entity>>();
    }
    proxy->type->construct(proxy->Payload());
    return 0;
}

namespace {

/// What Lua looks up in a proxy's metatable on every use of the proxy, the most used first.
constexpr const char* kHotMetamethods[] = {"__index", "__newindex", "__gc",
                                           "__eq",    "__call",     "__len"};

/// Replaces the table on top of the stack with a copy made at its final size, the hot
/// metamethods put in first. Of the keys that Lua's hash places on one node, the first put in
/// keeps that node, where a look-up finds it at once; keys put in later are reached through it.
/// Left in the order its makers gave, the table would have the hot ones behind another key or
/// not depending on the state's random hash seed, and every `object.field` would pay for it.
void PutHotMetamethodsFirst(lua_State* lua) {
    luaL_checkstack(lua, 5, nullptr);
    const int old = lua_gettop(lua);
    int count = 0;
    for (lua_pushnil(lua); lua_next(lua, old) != 0; lua_pop(lua, 1)) {
        ++count;
    }
    lua_createtable(lua, 0, count);
    for (const char* key : kHotMetamethods) {
        lua_pushstring(lua, key);
        lua_pushvalue(lua, -1);
        if (lua_rawget(lua, old) == LUA_TNIL) {
            lua_pop(lua, 2);
        } else {
            lua_rawset(lua, -3);
        }
    }
    for (lua_pushnil(lua); lua_next(lua, old) != 0;) {
        lua_pushvalue(lua, -2);
        if (lua_rawget(lua, -4) == LUA_TNIL) {
            lua_pop(lua, 1);
            lua_pushvalue(lua, -2);
            lua_insert(lua, -2);
            lua_rawset(lua, -4);
        } else {
            lua_pop(lua, 2);
        }
    }
    lua_replace(lua, old);
}

}  // namespace

void FinishProxyMetatable(lua_State* lua, const char* name, bool needsCollection) {
    // Hidden from getmetatable; the debug library still hands it out, so its functions check what
    // they are called on.
    for (const char* key : {"__name", "__metatable"}) {
        lua_pushstring(lua, name);
        lua_setfield(lua, -2, key);
    }
    if (needsCollection) {
        lua_pushcfunction(lua, &Proxy::Collect);
        lua_setfield(lua, -2, "__gc");
    }
    PutHotMetamethodsFirst(lua);
}

}  // namespace tactics

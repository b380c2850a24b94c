#include "platform/script/proxy.h"

#include "platform/reflect/type_of.h"
#include "platform/script/class_binding.h"
#include "platform/script/collection_binding.h"

namespace tactics {

void Proxy::Push(lua_State* lua, const TypeInfo& type, const void* value, const ClassInfo* actual) {
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    auto* proxy = static_cast<Proxy*>(lua_newuserdatauv(lua, sizeof(Proxy) + type.size, 0));
    *proxy = {&kMark, &type, actual};
    type.construct(proxy->Payload());
    type.assign(proxy->Payload(), value);
    if (actual) {
        PushInstanceMetatable(lua, *actual, !type.isTrivial);
    } else if (type.collection) {
        PushCollectionMetatable(lua, type.kind);
    } else if (luaL_newmetatable(lua, "callback")) {
        FinishProxyMetatable(lua, "callback", true);
    }
    lua_setmetatable(lua, -2);
}

// Another finalizer may bring the proxy back, so it is left holding none, as if destroyed.
int Proxy::Collect(lua_State* lua) {
    auto* proxy = static_cast<Proxy*>(lua_touserdata(lua, 1));
    proxy->type->destroy(proxy->Payload());
    if (proxy->type->kind == TypeKind::Value) {
        proxy->type = &TypeOf<Handle<Entity>>();
    }
    proxy->type->construct(proxy->Payload());
    return 0;
}

void FinishProxyMetatable(lua_State* lua, const char* name, bool needsCollection) {
    // Hiding the metatable lets its functions trust their first argument.
    for (const char* key : {"__name", "__metatable"}) {
        lua_pushstring(lua, name);
        lua_setfield(lua, -2, key);
    }
    if (needsCollection) {
        lua_pushcfunction(lua, &Proxy::Collect);
        lua_setfield(lua, -2, "__gc");
    }
}

}  // namespace tactics

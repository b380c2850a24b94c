#pragma once

#include <lua.hpp>

#include "platform/core/handle.h"
#include "platform/core/record.h"
#include "platform/reflect/class_info.h"

namespace tactics {

/// The head of every userdata that the binding makes. A value of `type` follows it: a handle, a
/// ref, a collection, a callback or a copied struct.
struct Proxy {
    const void* mark;  // tells ours from other libraries' userdata
    const TypeInfo* type;
    const ClassInfo* actual;  // null for collections and callbacks
    int place;                // among the shared proxies (ProxyPlaces); 0 for none

    /// Null for any other Lua value.
    static Proxy* At(lua_State* lua, int index) {
        auto* proxy = static_cast<Proxy*>(lua_touserdata(lua, index));
        const bool ours = proxy && lua_rawlen(lua, index) > sizeof(Proxy) && proxy->mark == &kMark;
        return ours ? proxy : nullptr;
    }

    /// The proxy that a metamethod was called on; any other value is a Lua error naming `member`.
    /// Scripts can reach the metamethods through the debug library, so none may trust its first
    /// argument.
    static Proxy& Checked(lua_State* lua, int index, const char* member);

    /// Pushes a new proxy that holds a copy of `value`.
    static Proxy* Push(lua_State* lua, const TypeInfo& type, const void* value,
                       const ClassInfo* actual);

    /// The __gc of a proxy.
    static int Collect(lua_State* lua);

    void* Payload() { return this + 1; }

    /// The `self` for its class's members; null when the object is destroyed.
    void* Self() {
        if (type->kind == TypeKind::Handle) {
            return static_cast<Object*>(static_cast<AnyHandle*>(Payload())->GetEntity());
        }
        if (type->kind == TypeKind::Ref) {
            return static_cast<Object*>(static_cast<AnyRef*>(Payload())->GetRecord());
        }
        return Payload();
    }

    static inline const char kMark = 0;
};

/// The slot of the entity, record or collection that a `value` of `type` holds; null for none and
/// for a value of any other kind.
ProxySlot* SlotOf(const TypeInfo& type, const void* value);

/// Adds to the metatable on top of the stack what every proxy's has. The table is then replaced
/// by a copy, so nothing may hold it yet.
void FinishProxyMetatable(lua_State* lua, const char* name, bool needsCollection);

}  // namespace tactics

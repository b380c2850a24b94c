#include "platform/script/class_binding.h"

#include "platform/core/text.h"
#include "platform/script/function_call.h"
#include "platform/script/lua_runtime.h"
#include "platform/script/marshal.h"
#include "platform/script/proxy.h"

// Names are resolved once, into a Lua table a class: a method is a closure there, and a field is a
// light userdata that points to its description.

namespace tactics {
namespace {

const char kClassKey = 0;

template <class T>
const T& Upvalue(lua_State* lua, int number) {
    return *static_cast<const T*>(lua_touserdata(lua, lua_upvalueindex(number)));
}

void PushPointer(lua_State* lua, const void* pointer) {
    lua_pushlightuserdata(lua, const_cast<void*>(pointer));
}

std::string MemberName(const ClassInfo& type, std::string_view member) {
    return fmt::format("{}.{}", type.name.empty() ? type.root : type.name, member);
}

/// Whether the proxy holds an object or value of the class; its own class is the common case.
bool IsOfClass(const Proxy& proxy, const ClassInfo& type) {
    return proxy.actual == &type || (proxy.actual && proxy.actual->IsA(type));
}

void* LiveSelf(Proxy& proxy) {
    void* self = proxy.Self();
    if (!self) {
        throw Error("the object is destroyed");
    }
    return self;
}

int CallOnInstance(lua_State* lua) {
    const auto& method = Upvalue<MethodInfo>(lua, 1);
    Proxy* proxy = Proxy::At(lua, 1);
    if (!proxy || !IsOfClass(*proxy, *method.owner)) {
        RaiseLuaError(lua, MemberName(*method.owner, method.name),
                      fmt::format("called on {}; call it with ':'", DescribeLuaValue(lua, 1)));
    }
    return WithLuaErrors(
        lua, [&] { return MemberName(*proxy->actual, method.name); },
        [&] { return CallMethod(lua, 2, method, LiveSelf(*proxy)); });
}

int CallOnClass(lua_State* lua) {
    const auto& method = Upvalue<MethodInfo>(lua, 1);
    return WithLuaErrors(
        lua, [&] { return MemberName(*method.owner, method.name); },
        [&] { return CallMethod(lua, 1, method, nullptr); });
}

int Construct(lua_State* lua) {
    const auto& type = Upvalue<ClassInfo>(lua, 1);
    if (type.constructors.overloads.empty()) {
        RaiseLuaError(lua, type.QualifiedName(), "it cannot be constructed");
    }
    return WithLuaErrors(
        lua, [&] { return type.name; },
        [&] { return CallMethod(lua, 2, type.constructors, nullptr); });
}

int PushField(lua_State* lua, const FieldInfo& field, void* self) {
    if (const void* variable = field.Address(self)) {
        PushValue(lua, *field.type, variable);
    } else {
        Temporary value(*field.type);
        field.Get(self, value.Get());
        PushValue(lua, *field.type, value.Get());
    }
    return 1;
}

int AssignField(lua_State* lua, int index, const FieldInfo& field, void* self) {
    if (void* variable = field.Address(self)) {
        ReadValue(lua, index, *field.type, variable);
    } else {
        Temporary value(*field.type);
        ReadValue(lua, index, *field.type, value.Get());
        field.Set(self, value.Get());
    }
    return 0;
}

/// The __index and __newindex of objects and of class tables. The upvalues are the table of
/// members and the class.
template <bool kOnClass, bool kAssign>
int AccessMember(lua_State* lua) {
    lua_pushvalue(lua, 2);
    const int found = lua_rawget(lua, lua_upvalueindex(1));
    if (found == LUA_TFUNCTION && !kAssign) {
        return 1;
    }
    const auto name = [lua] {
        return MemberName(Upvalue<ClassInfo>(lua, 2), luaL_tolstring(lua, 2, nullptr));
    };
    if (found != LUA_TLIGHTUSERDATA) {
        RaiseLuaError(lua, name(), found == LUA_TNIL ? "no such member" : "it is a method");
    }
    const auto& field = *static_cast<const FieldInfo*>(lua_touserdata(lua, -1));
    Proxy* proxy = kOnClass ? nullptr : Proxy::At(lua, 1);
    if (!kOnClass && (!proxy || !IsOfClass(*proxy, *field.owner))) {
        RaiseLuaError(lua, name(), fmt::format("called on {}", DescribeLuaValue(lua, 1)));
    }
    return WithLuaErrors(lua, name, [&] {
        void* self = kOnClass ? nullptr : LiveSelf(*proxy);
        return kAssign ? AssignField(lua, 3, field, self) : PushField(lua, field, self);
    });
}

void PushMethod(lua_State* lua, const MethodInfo& method) {
    PushPointer(lua, &method);
    lua_pushcclosure(lua, method.isStatic ? &CallOnClass : &CallOnInstance, 1);
}

/// Fills the table on top of the stack; a class's own members hide those of its bases.
void AddMembers(lua_State* lua, const ClassInfo& type, bool statics) {
    if (type.base) {
        AddMembers(lua, *type.base, statics);
    }
    for (const FieldInfo& field : type.fields) {
        if (field.isStatic == statics) {
            PushPointer(lua, &field);
            lua_setfield(lua, -2, field.name.c_str());
        }
    }
    for (const MethodInfo& method : type.methods) {
        if (method.isStatic == statics) {
            PushMethod(lua, method);
            lua_setfield(lua, -2, method.name.c_str());
        }
    }
}

/// Adds member access to the metatable on top of the stack.
template <bool kOnClass>
void AddAccess(lua_State* lua, const ClassInfo& type) {
    lua_newtable(lua);
    AddMembers(lua, type, kOnClass);
    lua_pushvalue(lua, -1);
    PushPointer(lua, &type);
    lua_pushcclosure(lua, &AccessMember<kOnClass, false>, 2);
    lua_setfield(lua, -3, "__index");
    PushPointer(lua, &type);
    lua_pushcclosure(lua, &AccessMember<kOnClass, true>, 2);
    lua_setfield(lua, -2, "__newindex");
}

int AreEqual(lua_State* lua) {
    Proxy* a = Proxy::At(lua, 1);
    Proxy* b = Proxy::At(lua, 2);
    lua_pushboolean(lua, a && b && a->type == b->type && a->type->kind == TypeKind::Value &&
                             a->type->equal(a->Payload(), b->Payload()));
    return 1;
}

/// "Vector3(1.0, 2.0, 3.0)", "SceneObject: 17", "SceneObject: destroyed".
int ToText(lua_State* lua) {
    Proxy& proxy = Proxy::Checked(lua, 1, "__tostring");
    if (!proxy.actual) {
        RaiseLuaError(lua, "__tostring", fmt::format("called on {}", DescribeLuaValue(lua, 1)));
    }
    std::string text;
    if (!proxy.Self()) {
        text = ": destroyed";
    } else if (proxy.type->kind == TypeKind::Handle) {
        text = fmt::format(": {}", static_cast<AnyHandle*>(proxy.Payload())->Id());
    } else if (proxy.type->kind == TypeKind::Ref) {
        text = fmt::format(": {}", proxy.Self());
    } else {
        proxy.actual->ForEachStoredField([&](const FieldInfo& field) {
            PushField(lua, field, proxy.Self());
            text += fmt::format("{}{}", text.empty() ? "" : ", ", luaL_tolstring(lua, -1, nullptr));
            lua_pop(lua, 2);
        });
        text = "(" + text + ")";
    }
    PushText(lua, proxy.actual->name + text);
    return 1;
}

/// Pushes the table at a dotted path from the globals, making what is missing.
void PushNestedTable(lua_State* lua, std::string_view path) {
    lua_pushglobaltable(lua);
    for (const std::string& name : Split(path, '.')) {
        PushText(lua, name);
        if (lua_rawget(lua, -2) == LUA_TNIL) {
            lua_pop(lua, 1);
            lua_newtable(lua);
            PushText(lua, name);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, -4);
        }
        lua_replace(lua, -2);
    }
}

void BindClass(lua_State* lua, const ClassInfo& type) {
    PushNestedTable(lua, type.QualifiedName());
    for (const auto& [name, value] : type.enumerators) {
        lua_pushinteger(lua, value);
        lua_setfield(lua, -2, name.c_str());
    }
    // In the table itself these are found without a metamethod.
    for (const MethodInfo& method : type.methods) {
        if (method.isStatic) {
            PushMethod(lua, method);
            lua_setfield(lua, -2, method.name.c_str());
        }
    }
    lua_newtable(lua);
    AddAccess<true>(lua, type);
    PushPointer(lua, &type);
    lua_pushcclosure(lua, &Construct, 1);
    lua_setfield(lua, -2, "__call");
    PushPointer(lua, &type);
    lua_rawsetp(lua, -2, &kClassKey);
    FinishProxyMetatable(lua, type.QualifiedName().c_str(), false);
    lua_setmetatable(lua, -2);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &type);
}

int NewWeakTable(lua_State* lua) {
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

}  // namespace

void BindClasses(lua_State* lua) {
    LuaRuntime& runtime = LuaRuntime::Of(lua);
    runtime.proxies = NewWeakTable(lua);
    for (const ClassInfo* type : AllClasses()) {
        BindClass(lua, *type);
    }
}

const ClassInfo* ClassAt(lua_State* lua, int index) {
    index = lua_absindex(lua, index);
    if (!lua_istable(lua, index) || !lua_getmetatable(lua, index)) {
        return nullptr;
    }
    lua_rawgetp(lua, -1, &kClassKey);
    const auto* type = static_cast<const ClassInfo*>(lua_touserdata(lua, -1));
    // Scripts can rewrite a metatable, so the class counts only while its table is the one kept.
    const bool isKept = type && lua_rawgetp(lua, LUA_REGISTRYINDEX, type) == LUA_TTABLE &&
                        lua_rawequal(lua, -1, index);
    lua_pop(lua, type ? 3 : 2);
    return isKept ? type : nullptr;
}

void PushInstanceMetatable(lua_State* lua, const ClassInfo& type, bool needsCollection) {
    // The class's own address is the key of its class table.
    const void* key = &type.fields;
    if (lua_rawgetp(lua, LUA_REGISTRYINDEX, key) != LUA_TNIL) {
        return;
    }
    lua_pop(lua, 1);
    lua_newtable(lua);
    AddAccess<false>(lua, type);
    constexpr luaL_Reg kFunctions[] = {{"__eq", &AreEqual}, {"__tostring", &ToText}, {}};
    luaL_setfuncs(lua, kFunctions, 0);
    for (const MethodInfo& method : type.methods) {
        if (method.name.starts_with("__")) {
            PushMethod(lua, method);
            lua_setfield(lua, -2, method.name.c_str());
        }
    }
    FinishProxyMetatable(lua, type.name.c_str(), needsCollection);
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, key);
}

}  // namespace tactics

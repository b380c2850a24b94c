#include "platform/script/class_binding.h"

#include <array>
#include <memory>
#include <new>
#include <utility>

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

/// Calls the method of the upvalue. `kPlain` for one that CallPlainFunction serves.
template <bool kPlain>
int Call(lua_State* lua, int first, const MethodInfo& method, void* self) {
    return kPlain ? CallPlainFunction(lua, first, method.overloads.front(), self)
                  : CallMethod(lua, first, method, self);
}

template <bool kPlain>
int CallOnInstance(lua_State* lua) {
    const auto& method = Upvalue<MethodInfo>(lua, 1);
    Proxy* proxy = Proxy::At(lua, 1);
    if (!proxy || !IsOfClass(*proxy, *method.owner)) {
        RaiseLuaError(lua, MemberName(*method.owner, method.name),
                      fmt::format("called on {}; call it with ':'", DescribeLuaValue(lua, 1)));
    }
    return WithLuaErrors(
        lua, [&] { return MemberName(*proxy->actual, method.name); },
        [&] { return Call<kPlain>(lua, 2, method, LiveSelf(*proxy)); });
}

template <bool kPlain>
int CallOnClass(lua_State* lua) {
    const auto& method = Upvalue<MethodInfo>(lua, 1);
    return WithLuaErrors(
        lua, [&] { return MemberName(*method.owner, method.name); },
        [&] { return Call<kPlain>(lua, 1, method, nullptr); });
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

/// One member of a class in its MemberIndex.
struct MemberSlot {
    const void* name;  // Lua's own string; null for a free slot
    uintptr_t member;  // the address of a FieldInfo, or twice the upvalue of a method, plus one

    static MemberSlot OfField(const void* name, const FieldInfo* field) {
        return {name, reinterpret_cast<uintptr_t>(field)};
    }
    static MemberSlot OfMethod(const void* name, int upvalue) {
        return {name, (static_cast<uintptr_t>(upvalue) << 1) | 1};
    }
    /// Null for a method.
    const FieldInfo* Field() const {
        return (member & 1) != 0 ? nullptr : reinterpret_cast<const FieldInfo*>(member);
    }
    int MethodUpvalue() const { return static_cast<int>(member >> 1); }
};

/// The members of a class found by the address of their names, in a userdata of its own. A name
/// of up to 40 bytes is a short string, of which Lua keeps one copy for all its uses, and the
/// table of members keeps that copy alive; so a script's key that names a member is that very
/// address, and any other key misses. What misses (a long name, a mistake, a method past the
/// upvalues that a closure can have) goes to the table.
struct MemberIndex {
    const ClassInfo* type;
    int shift;  // of a hash into 1 << (64 - shift) slots
    size_t mask;

    MemberSlot* Slots() { return reinterpret_cast<MemberSlot*>(this + 1); }
    const MemberSlot* Slots() const { return reinterpret_cast<const MemberSlot*>(this + 1); }

    size_t Home(const void* name) const {
        constexpr uint64_t kFibonacci = 0x9E3779B97F4A7C15;
        return (reinterpret_cast<uintptr_t>(name) * kFibonacci) >> shift;
    }
    /// Null for a miss, and for a null name.
    const MemberSlot* Find(const void* name) const {
        for (size_t at = Home(name);; at = (at + 1) & mask) {
            const MemberSlot& slot = Slots()[at];
            if (slot.name == name || !slot.name) {
                return slot.name ? &slot : nullptr;
            }
        }
    }
};

// The upvalues of member access: the MemberIndex, the table of members, then the methods.
constexpr int kIndexUpvalue = 1;
constexpr int kMembersUpvalue = 2;
constexpr int kFirstMethodUpvalue = 3;
constexpr int kMaxUpvalues = 255;

/// Pushes the MemberIndex of the table of members at `members`, then the methods that it gives
/// upvalues to; returns how many methods those are. A class table leaves its methods to the table,
/// as it holds them itself.
int PushMemberIndex(lua_State* lua, int members, const ClassInfo& type, bool withMethods) {
    members = lua_absindex(lua, members);
    size_t count = 0;
    for (lua_pushnil(lua); lua_next(lua, members) != 0; lua_pop(lua, 1)) {
        count += withMethods || !lua_isfunction(lua, -1) ? 1 : 0;
    }
    int bits = 1;
    while (2 * (size_t{1} << bits) < 3 * count) {  // two thirds full at most
        ++bits;
    }
    const size_t capacity = size_t{1} << bits;
    void* memory = lua_newuserdatauv(lua, sizeof(MemberIndex) + capacity * sizeof(MemberSlot), 0);
    auto* index = new (memory) MemberIndex{&type, 64 - bits, capacity - 1};
    std::uninitialized_fill_n(index->Slots(), capacity, MemberSlot{});
    luaL_checkstack(lua, kMaxUpvalues + LUA_MINSTACK, nullptr);
    int methods = 0;
    for (lua_pushnil(lua); lua_next(lua, members) != 0; lua_pop(lua, 1)) {
        const void* name = lua_topointer(lua, -2);
        MemberSlot slot{};
        if (!lua_isfunction(lua, -1)) {
            slot =
                MemberSlot::OfField(name, static_cast<const FieldInfo*>(lua_touserdata(lua, -1)));
        } else if (withMethods && kFirstMethodUpvalue + methods <= kMaxUpvalues) {
            slot = MemberSlot::OfMethod(name, kFirstMethodUpvalue + methods++);
            lua_pushvalue(lua, -1);
            lua_insert(lua, -3);  // below the key and the value
        } else {
            continue;
        }
        size_t at = index->Home(slot.name);
        while (index->Slots()[at].name) {
            at = (at + 1) & index->mask;
        }
        index->Slots()[at] = slot;
    }
    return methods;
}

/// "SceneObject.name": the member that member access is asked for.
std::string AccessedName(lua_State* lua) {
    return MemberName(*Upvalue<MemberIndex>(lua, kIndexUpvalue).type,
                      luaL_tolstring(lua, 2, nullptr));
}

[[noreturn]] void RaiseMemberError(lua_State* lua, std::string_view message) {
    RaiseLuaError(lua, AccessedName(lua), message);
}

// The errors of member access, kept out of its common path.
[[noreturn, gnu::noinline]] void RaiseCalledOn(lua_State* lua) {
    RaiseMemberError(lua, fmt::format("called on {}", DescribeLuaValue(lua, 1)));
}

[[noreturn, gnu::noinline]] void RaiseDestroyed(lua_State* lua) {
    RaiseMemberError(lua, "the object is destroyed");
}

/// A name that the MemberIndex misses, looked up in the table of members: pushes a method that is
/// read and returns null, or returns the field.
template <bool kAssign>
[[gnu::noinline]] const FieldInfo* MemberOfTable(lua_State* lua) {
    lua_pushvalue(lua, 2);
    const int found = lua_rawget(lua, lua_upvalueindex(kMembersUpvalue));
    if (found == LUA_TFUNCTION && !kAssign) {
        return nullptr;
    }
    if (found != LUA_TLIGHTUSERDATA) {
        RaiseMemberError(lua, found == LUA_TNIL ? "no such member" : "it is a method");
    }
    return static_cast<const FieldInfo*>(lua_touserdata(lua, -1));
}

/// What the common path of member access leaves to a field: a value that is no number or flag,
/// a number or flag to be judged further, or a getter and setter. `variable` is the field's
/// address, null for a getter and setter; `self` is checked already.
template <bool kAssign>
[[gnu::noinline]] int AccessField(lua_State* lua, const FieldInfo& field, void* self,
                                  void* variable) {
    return WithLuaErrors(
        lua, [lua] { return AccessedName(lua); },
        [&] {
            if constexpr (kAssign) {
                return variable ? (ReadValue(lua, 3, *field.type, variable), 0)
                                : AssignField(lua, 3, field, self);
            } else {
                return variable ? (PushValue(lua, *field.type, variable), 1)
                                : PushField(lua, field, self);
            }
        });
}

/// The MemberIndex of the member access being run. `kOwn` is the number of the index among the
/// runtime's own, for the functions that have one; they read it there, which is cheaper than an
/// upvalue, and the same index is their upvalue too.
template <int kOwn>
const MemberIndex& IndexOfAccess(lua_State* lua) {
    if constexpr (kOwn < 0) {
        return Upvalue<MemberIndex>(lua, kIndexUpvalue);
    } else {
        return *static_cast<const MemberIndex*>(LuaRuntime::Of(lua).ownMemberIndexes[kOwn]);
    }
}

/// The __index and __newindex of objects and of class tables, with the upvalues above.
template <bool kOnClass, bool kAssign, int kOwn = -1>
int AccessMember(lua_State* lua) {
    const auto& index = IndexOfAccess<kOwn>(lua);
    // Only the name itself has its address, bar a light userdata that a foreign function made
    // there, which then names the member as well; a number has no address.
    const MemberSlot* slot = index.Find(lua_topointer(lua, 2));
    const FieldInfo* field = nullptr;
    if (slot && !(field = slot->Field())) {
        if (kAssign) {
            RaiseMemberError(lua, "it is a method");
        }
        lua_pushvalue(lua, lua_upvalueindex(slot->MethodUpvalue()));
        return 1;
    }
    if (!slot && !(field = MemberOfTable<kAssign>(lua))) {
        return 1;
    }
    void* self = nullptr;
    if (!kOnClass) {
        // The metatable's own class is the common case; the debug library can hand in anything.
        Proxy* proxy = Proxy::At(lua, 1);
        if (!proxy || (proxy->actual != index.type && !IsOfClass(*proxy, *field->owner))) {
            RaiseCalledOn(lua);
        }
        self = proxy->Self();
        if (!self) {
            RaiseDestroyed(lua);
        }
    }
    // Plain variables need no temporary and raise nothing.
    void* variable = field->locator ? field->locator(&field->target, self) : nullptr;
    if (variable) {
        const TypeKind kind = field->type->kind;
        if (kAssign && ReadPlainValue(lua, 3, kind, variable)) {
            return 0;
        }
        if (!kAssign &&
            (kind == TypeKind::Int32 || kind == TypeKind::Float || kind == TypeKind::Bool)) {
            PushValue(lua, *field->type, variable);
            return 1;
        }
    }
    return AccessField<kAssign>(lua, *field, self, variable);
}

void PushMethod(lua_State* lua, const MethodInfo& method) {
    const bool isPlain = method.overloads.size() == 1 && TakesPlainArguments(method.overloads[0]);
    PushPointer(lua, &method);
    if (method.isStatic) {
        lua_pushcclosure(lua, isPlain ? &CallOnClass<true> : &CallOnClass<false>, 1);
    } else {
        lua_pushcclosure(lua, isPlain ? &CallOnInstance<true> : &CallOnInstance<false>, 1);
    }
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

/// The __index and the __newindex of a metatable.
struct Access {
    lua_CFunction read;
    lua_CFunction write;
};

template <bool kOnClass, int kOwn = -1>
constexpr Access kAccess{&AccessMember<kOnClass, false, kOwn>, &AccessMember<kOnClass, true, kOwn>};

/// The member access of objects for each of the runtime's own indexes.
template <size_t... kOwn>
constexpr auto MakeOwnAccess(std::index_sequence<kOwn...> /*numbers*/) {
    return std::array{kAccess<false, static_cast<int>(kOwn)>...};
}

constexpr auto kOwnAccess =
    MakeOwnAccess(std::make_index_sequence<LuaRuntime::kOwnMemberIndexes>());

/// Adds member access to the metatable on top of the stack.
template <bool kOnClass>
void AddAccess(lua_State* lua, const ClassInfo& type) {
    lua_newtable(lua);
    AddMembers(lua, type, kOnClass);
    const int methods = PushMemberIndex(lua, -1, type, !kOnClass);
    // Now the metatable, the members, the index and the methods lie on the stack.
    const int index = lua_gettop(lua) - methods;
    const int members = index - 1;
    // Objects' members are read the most, so the first classes whose objects reach scripts have
    // functions of their own. The index stays their upvalue, which keeps it alive while they can
    // run, as scripts cannot set the upvalues of a C function.
    Access access = kAccess<kOnClass>;
    LuaRuntime& runtime = LuaRuntime::Of(lua);
    if (!kOnClass && runtime.ownMemberIndexCount < LuaRuntime::kOwnMemberIndexes) {
        const int own = runtime.ownMemberIndexCount++;
        runtime.ownMemberIndexes[own] = lua_touserdata(lua, index);
        access = kOwnAccess[own];
    }
    lua_pushvalue(lua, index);
    lua_pushvalue(lua, members);
    lua_pushcclosure(lua, access.write, 2);
    lua_setfield(lua, members - 1, "__newindex");
    lua_pushvalue(lua, members);
    lua_insert(lua, index + 1);
    lua_pushcclosure(lua, access.read, kFirstMethodUpvalue - 1 + methods);
    lua_setfield(lua, members - 1, "__index");
    lua_pop(lua, 1);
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

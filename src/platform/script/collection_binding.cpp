/*
 * Gives scripts methods, indexing, length and pairs on lists, queues and dictionaries.
 * PushCollectionMetatable builds one metatable for a kind on first request and keeps it in the
 * registry. Its closures hold light pointers into the constant tables below, and their calls pass
 * through Run, which checks the first argument before a short-lived Collection does the work.
 * Items are reached through the CollectionOps of the proxy's type, so the same code serves every
 * element type.
 */
#include "platform/script/collection_binding.h"

#include <span>

#include "platform/script/lua_runtime.h"
#include "platform/script/marshal.h"
#include "platform/script/proxy.h"

namespace tactics {
namespace {

/// The collection that is a call's first argument, with the operations that scripts have on it.
/// Each returns how many values it pushed.
class Collection {
public:
    // The type must have CollectionOps, as the pointer is dereferenced here unchecked; Run
    // compares the kind first.
    Collection(lua_State* lua, Proxy& proxy)
        : lua_(lua), type_(*proxy.type), ops_(*proxy.type->collection), self_(proxy.Payload()) {}

    int Count() { return Push(Size()); }
    int Clear() {
        ops_.clear(self_);
        return 0;
    }

    // Positions count from 0 and go to the ops as the script gave them. With three items, Append
    // inserts at 3.
    int GetAt() { return PushItem(Index(2)); }
    int SetAt() { return Store(ops_.setAt, Index(2), 3); }
    int Append() { return Store(ops_.insert, Size(), 2); }
    int Insert() { return Store(ops_.insert, Index(2), 3); }
    int IndexOf() { return Push(Search()); }
    int Contains() { return Push(Search() >= 0); }
    int RemoveAt() {
        ops_.removeAt(self_, Index(2));
        return 0;
    }
    int Remove() {
        const int index = Search();
        if (index >= 0) {
            ops_.removeAt(self_, index);
        }
        return Push(index >= 0);
    }
    int Peek() { return PushItem(0); }
    // The item is pushed before the removal, since afterwards place 0 would hold the next one.
    int Dequeue() {
        PushItem(0);
        ops_.removeAt(self_, 0);
        return 1;
    }

    int GetByKey() {
        const void* item = Find();
        item ? PushValue(lua_, *type_.element, item) : lua_pushnil(lua_);
        return 1;
    }
    // Both arguments are converted before put runs, so a value that fails to convert leaves the
    // dictionary as it was.
    int SetByKey() {
        Argument key(lua_, 2, *type_.key);
        Argument item(lua_, 3, *type_.element);
        ops_.put(self_, key.Get(), item.Get());
        return 0;
    }
    int AddByKey() {
        if (Find()) {
            throw Error("the key is already there");
        }
        return SetByKey();
    }
    int ContainsKey() { return Push(Find() != nullptr); }
    int RemoveByKey() { return Push(ops_.remove(self_, Argument(lua_, 2, *type_.key).Get())); }

    /// A step of `pairs`; the closure's second upvalue is the place reached.
    int Next() {
        // The place is kept in the closure because a dictionary's key does not tell its position.
        // If the key at place 0 comes out as nil, entry 1 is returned and 2 is stored for the next
        // step.
        auto index = static_cast<int>(lua_tointeger(lua_, lua_upvalueindex(2)));
        // A destroyed key would be nil, which ends a loop, so its entry is passed over.
        while (index < Size() && !PushKey(index)) {
            ++index;
        }
        if (index >= Size()) {
            return 0;
        }
        lua_pushinteger(lua_, index + 1);
        lua_replace(lua_, lua_upvalueindex(2));
        return 1 + PushItem(index);
    }

private:
    // Converts a call's argument into a temporary of the wanted type. Used unnamed, it lives to
    // the end of the full expression, so the pointer from Get() is good for the op called there
    // but not after it.
    struct Argument : Temporary {
        Argument(lua_State* lua, int index, const TypeInfo& type) : Temporary(type) {
            ReadValue(lua, index, type, Get());
        }
    };

    int Size() const { return ops_.count(self_); }
    int Index(int argument) { return ValueAt<int>(lua_, argument); }
    const void* Find() { return ops_.find(self_, Argument(lua_, 2, *type_.key).Get()); }

    template <class T>
    int Push(T value) {
        PushValue(lua_, TypeOf<T>(), &value);
        return 1;
    }

    int PushItem(int index) {
        Temporary item(*type_.element);
        ops_.itemAt(self_, index, item.Get());
        PushValue(lua_, *type_.element, item.Get());
        return 1;
    }

    bool PushKey(int index) {
        // Without a key type, as for a list, the position itself is the key, and it is never
        // passed over.
        if (!type_.key) {
            return Push(index) == 1;
        }
        Temporary key(*type_.key);
        ops_.keyAt(self_, index, key.Get());
        PushValue(lua_, *type_.key, key.Get());
        if (lua_isnil(lua_, -1)) {
            lua_pop(lua_, 1);
            return false;
        }
        return true;
    }

    // Serves both setAt and insert, which share a signature. The caller has already converted the
    // position, so a bad position is reported before a bad value.
    int Store(void (*store)(const void*, int, void*), int index, int argument) {
        store(self_, index, Argument(lua_, argument, *type_.element).Get());
        return 0;
    }

    // A linear search that copies each item into one reused temporary; gives the first match, or
    // -1 when nothing is equal.
    int Search() {
        Argument wanted(lua_, 2, *type_.element);
        Temporary item(*type_.element);
        for (int i = 0; i < Size(); ++i) {
            ops_.itemAt(self_, i, item.Get());
            if (type_.element->equal(item.Get(), wanted.Get())) {
                return i;
            }
        }
        return -1;
    }

    lua_State* lua_;
    const TypeInfo& type_;
    const CollectionOps& ops_;
    void* self_;
};

struct Operation {
    const char* name;
    int (Collection::*run)();
};

// The methods go into the table that __index looks in; get and set serve subscripts. An
// operation's name also appears in error messages, as in "List.[]".
struct CollectionClass {
    const char* name;
    TypeKind kind;
    std::span<const Operation> methods;
    Operation get, set;
};

using C = Collection;

constexpr Operation kListMethods[] = {
    {"Add", &C::Append},        {"Insert", &C::Insert},     {"Remove", &C::Remove},
    {"RemoveAt", &C::RemoveAt}, {"Contains", &C::Contains}, {"IndexOf", &C::IndexOf},
    {"Clear", &C::Clear},
};
constexpr Operation kQueueMethods[] = {
    {"Enqueue", &C::Append},    {"Dequeue", &C::Dequeue}, {"Peek", &C::Peek},
    {"Contains", &C::Contains}, {"Clear", &C::Clear},
};
constexpr Operation kDictionaryMethods[] = {
    {"Add", &C::AddByKey},
    {"Remove", &C::RemoveByKey},
    {"ContainsKey", &C::ContainsKey},
    {"Clear", &C::Clear},
};
constexpr Operation kCount = {"Count", &C::Count};
constexpr Operation kNext = {"pairs", &C::Next};

// The order must follow TypeKind from List on, because PushCollectionMetatable finds an entry by
// subtracting List from the kind.
constexpr CollectionClass kClasses[] = {
    {"List", TypeKind::List, kListMethods, {"[]", &C::GetAt}, {"[]", &C::SetAt}},
    {"Queue", TypeKind::Queue, kQueueMethods, {"[]", &C::GetAt}, {"[]", &C::SetAt}},
    {"Dictionary",
     TypeKind::Dictionary,
     kDictionaryMethods,
     {"[]", &C::GetByKey},
     {"[]", &C::SetByKey}},
};

// Every closure here but the __index has its CollectionClass as the first upvalue.
const CollectionClass& ClassOfCall(lua_State* lua) {
    return *static_cast<const CollectionClass*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

int Run(lua_State* lua, const CollectionClass& type, const Operation& operation) {
    return WithLuaErrors(
        lua, [&] { return fmt::format("{}.{}", type.name, operation.name); },
        [&] {
            // A script can take a method from one collection and call it on anything, so the kind
            // is compared on each call, before the payload is treated as a collection.
            Proxy* proxy = Proxy::At(lua, 1);
            if (!proxy || proxy->type->kind != type.kind) {
                throw Error("called on {}; call it with ':'", DescribeLuaValue(lua, 1));
            }
            return (Collection(lua, *proxy).*operation.run)();
        });
}

int CallOperation(lua_State* lua) {
    return Run(lua, ClassOfCall(lua),
               *static_cast<const Operation*>(lua_touserdata(lua, lua_upvalueindex(2))));
}

/// One for each class, which so needs no upvalue to know it.
template <size_t kClass>
int Index(lua_State* lua) {
    const CollectionClass& type = kClasses[kClass];
    // lua_isstring would accept numbers too, and those must reach the getter as positions or keys.
    if (lua_type(lua, 2) != LUA_TSTRING) {
        return Run(lua, type, type.get);
    }
    const std::string_view name = TextAt(lua, 2);
    if (name == "Count" || (name == "Length" && type.kind == TypeKind::List)) {
        return Run(lua, type, kCount);
    }
    lua_pushvalue(lua, 2);
    // The nil left by a miss does no harm: the getter reads its arguments from the bottom of the
    // stack, and Lua takes results from the top.
    if (lua_rawget(lua, lua_upvalueindex(1)) != LUA_TNIL) {
        return 1;
    }
    if (type.kind != TypeKind::Dictionary) {
        RaiseLuaError(lua, fmt::format("{}.{}", type.name, name), "no such member");
    }
    return Run(lua, type, type.get);
}

// Each loop gets a new closure starting at place 0, so nested loops over one collection keep
// separate places. The collection is returned as the loop's state, which makes it the first
// argument of every step.
int Pairs(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_pushinteger(lua, 0);
    lua_pushcclosure(
        lua, [](lua_State* state) { return Run(state, ClassOfCall(state), kNext); }, 2);
    lua_pushvalue(lua, 1);
    return 2;
}

void SetOperation(lua_State* lua, const char* key, const CollectionClass& type,
                  const Operation& operation) {
    lua_pushlightuserdata(lua, const_cast<CollectionClass*>(&type));
    lua_pushlightuserdata(lua, const_cast<Operation*>(&operation));
    lua_pushcclosure(lua, &CallOperation, 2);
    lua_setfield(lua, -2, key);
}

}  // namespace

// Leaves the metatable on the stack, whether found or new. The kind must be List, Queue or
// Dictionary, as it becomes an array index unchecked.
void PushCollectionMetatable(lua_State* lua, TypeKind kind) {
    const CollectionClass& type =
        kClasses[static_cast<int>(kind) - static_cast<int>(TypeKind::List)];
    if (lua_rawgetp(lua, LUA_REGISTRYINDEX, &type) != LUA_TNIL) {
        return;
    }
    lua_pop(lua, 1);
    lua_newtable(lua);

    constexpr lua_CFunction kIndexes[] = {&Index<0>, &Index<1>, &Index<2>};
    static_assert(std::size(kIndexes) == std::size(kClasses));
    lua_newtable(lua);
    for (const Operation& method : type.methods) {
        SetOperation(lua, method.name, type, method);
    }
    // The entry's position picks its function: Dictionary is at 2, so it gets Index<2>. The table
    // of methods becomes that closure's only upvalue.
    lua_pushcclosure(lua, kIndexes[&type - kClasses], 1);
    lua_setfield(lua, -2, "__index");

    lua_pushlightuserdata(lua, const_cast<CollectionClass*>(&type));
    lua_pushcclosure(lua, &Pairs, 1);
    lua_setfield(lua, -2, "__pairs");

    SetOperation(lua, "__newindex", type, type.set);
    SetOperation(lua, "__len", type, kCount);
    FinishProxyMetatable(lua, type.name, true);
    // lua_rawsetp pops the value it stores, so a second copy is pushed to remain for the caller.
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &type);
}

}  // namespace tactics

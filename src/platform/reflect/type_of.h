/*
 * Turns C++ types into constant TypeInfo tables, and moves values between typed C++ calls and
 * untyped slots. TypeOf first maps a type to the one it travels as, then MakeType picks its kind
 * and attaches the operations that kind needs, recursing for elements and keys. Call runs a C++
 * function on erased arguments; CallErased and CallbackType go the other way and hand typed
 * arguments to a foreign function. The slots carry no type of their own, so both sides must agree
 * on the TypeInfo, and a slot must hold a made value before it is assigned to.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/handle.h"
#include "platform/core/list.h"
#include "platform/core/record.h"
#include "platform/reflect/class_info.h"
#include "platform/reflect/type_info.h"

// Makes the TypeInfo of a C++ type at compile time. Only TypeOf and Stored are meant
// for use outside this folder.

namespace tactics {

// Declared here so that KindOf can recognise a dictionary without including its header.
template <class K, class V>
class Dictionary;

namespace reflect {

// Declared ahead of its definition because kType needs it, and it needs kType again for element
// types.
template <class T>
constexpr TypeInfo MakeType();

// Being inline, it is one object per type with one address, which lets types be compared by
// pointer.
template <class T>
inline constexpr TypeInfo kType = MakeType<T>();

/// The type in which a parameter or result travels.
template <class T>
struct Storage {
    using Type = T;
};
// An entity is passed by handle, so `Foo&` and `Foo*` both travel as Handle<Foo>.
template <std::derived_from<Entity> T>
struct Storage<T> {
    using Type = Handle<T>;
};
template <std::derived_from<Record> T>
struct Storage<T> {
    using Type = Ref<T>;
};
template <std::derived_from<Object> T>
struct Storage<T*> : Storage<std::remove_const_t<T>> {};
// The view does not own the characters, so they must outlive the call.
template <>
struct Storage<const char*> {
    using Type = std::string_view;
};
template <>
struct Storage<char*> : Storage<const char*> {};
template <class T>
struct Storage<Array<T>> {
    using Type = List<T>;
};

}  // namespace reflect

// Decay drops references and const first: `const std::string&` and `std::string` share one type.
template <class T>
using Stored = typename reflect::Storage<std::decay_t<T>>::Type;

template <class T>
constexpr const TypeInfo& TypeOf() {
    return reflect::kType<Stored<T>>;
}

namespace reflect {

// The cast is unchecked: `value` must point to a T, or to an object that can be viewed as its base
// T.
template <class T>
const T& In(const void* value) {
    return *static_cast<const T*>(value);
}

template <class T>
T& Out(void* value) {
    return *static_cast<T*>(value);
}

/// Writes to a slot that may be of a base type of T: a List standing for an Array.
template <class T>
void Store(void* slot, T&& value) {
    // This is an assignment, so the old value in the slot is released by its own operator and the
    // slot must already be constructed.
    Out<Stored<T>>(slot) = std::forward<T>(value);
}

template <class T>
concept IsObject = std::derived_from<std::remove_cvref_t<T>, Object>;

/// A reference to a plain value that is not const is an extra result.
template <class P>
constexpr bool kIsOut =
    std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> && !IsObject<P>;

// Hands one argument slot to a parameter of type P. The result usually refers into the slot, so
// the slot must outlive the call.
template <class P>
decltype(auto) Pass(void* slot) {
    auto& stored = Out<Stored<P>>(slot);
    if constexpr (IsObject<P>) {
        // The slot holds a handle or ref, and the parameter wants the object behind it.
        return *stored;
    } else if constexpr (std::is_pointer_v<P> && IsObject<std::remove_pointer_t<P>>) {
        return stored.Get();
    } else if constexpr (kIsOut<P>) {
        // The callee gets the slot itself, so what it writes to an `int&` is there for the caller
        // to read afterwards.
        return stored;
    } else {
        // The value may be moved from, so a slot filled for one call must be filled again for the
        // next; it still needs its destruction.
        return std::move(stored);
    }
}

template <class R, class... Ps>
struct Call {
    static constexpr size_t kCount = sizeof...(Ps);
    // Static storage, because the span in Signature keeps pointing at this array.
    static constexpr std::array<Parameter, kCount> kParameters{
        Parameter{&TypeOf<Ps>(), kIsOut<Ps>}...};
    // NOLINTNEXTLINE(bugprone-sizeof-expression): parameters may well be pointers.
    static constexpr size_t kSize = (0 + ... + (sizeof(Stored<Ps>) + 7));

    static constexpr Signature MakeSignature() {
        if constexpr (std::is_void_v<R>) {
            // A null result type tells callers that no result slot is needed; Run never touches
            // `result` in that case.
            return {kParameters, nullptr};
        } else {
            return {kParameters, &TypeOf<R>()};
        }
    }

    template <class Callee>
    static void Run(const Callee& callee, void* const* arguments, void* result) {
        // The index sequence pairs each parameter type with the slot at the same position, so
        // `arguments` must hold kCount pointers in declaration order.
        [&]<size_t... I>(std::index_sequence<I...>) {
            if constexpr (std::is_void_v<R>) {
                callee(Pass<Ps>(arguments[I])...);
            } else if constexpr (std::is_reference_v<R> && IsObject<R>) {
                // A returned object is stored by its address, as a handle or ref to that same
                // object and not as a copy.
                Store(result, &callee(Pass<Ps>(arguments[I])...));
            } else {
                Store<R>(result, callee(Pass<Ps>(arguments[I])...));
            }
        }(std::index_sequence_for<Ps...>());
    }
};

template <class T>
inline constexpr IntegerOps kIntegerOps{
    [](const void* value) { return static_cast<int64_t>(In<T>(value)); },
    [](void* value, int64_t number) {
        // The number is written before it is checked, so a failed call has already changed the
        // value: 300 put into a uint8_t stores 44, which differs from 300 and gives false.
        Out<T>(value) = static_cast<T>(number);
        return static_cast<int64_t>(In<T>(value)) == number;
    },
};

// `get` points into the optional, so its result lasts until the optional changes. `emplace`
// discards any old value and returns a fresh one for the caller to fill.
template <class T>
inline constexpr OptionalOps kOptionalOps{
    [](const void* optional) -> const void* {
        return In<std::optional<T>>(optional) ? &*In<std::optional<T>>(optional) : nullptr;
    },
    [](void* optional) -> void* { return &Out<std::optional<T>>(optional).emplace(); },
};

// Builds the table for one collection type. The mutators take a const pointer because the
// collections' own methods change the contents through a const object; makeEmpty replaces the
// object itself and so needs a mutable one.
template <class C>
constexpr CollectionOps MakeCollectionOps() {
    using Item = Stored<typename C::Element>;
    CollectionOps ops{
        .identity = [](const void* c) { return In<C>(c).Identity(); },
        .proxySlot = [](const void* c) { return In<C>(c).GetProxySlot(); },
        .makeEmpty = [](void* c) { Out<C>(c) = C(); },
        .count = [](const void* c) { return In<C>(c).Count(); },
        .clear = [](const void* c) { In<C>(c).Clear(); },
        .itemAt = nullptr,
    };
    // A Key member marks a dictionary. Each branch leaves the other's operations null, so callers
    // must look at the kind before using them.
    if constexpr (requires { typename C::Key; }) {
        using Key = typename C::Key;
        // Dictionary entries are also reachable by position, with the item and its key read
        // separately from the same index.
        ops.itemAt = [](const void* c, int i, void* item) { Store(item, In<C>(c).At(i).second); };
        ops.keyAt = [](const void* c, int i, void* key) { Store(key, In<C>(c).At(i).first); };
        ops.find = [](const void* c, const void* key) -> const void* {
            return In<C>(c).Find(In<Key>(key));
        };
        ops.put = [](const void* c, const void* key, void* item) {
            // The item is moved from while the key is left as it was, so a caller can use the key
            // again.
            In<C>(c).Set(In<Key>(key), std::move(Out<Item>(item)));
        };
        ops.remove = [](const void* c, const void* key) { return In<C>(c).Remove(In<Key>(key)); };
    } else {
        ops.itemAt = [](const void* c, int i, void* item) { Store(item, In<C>(c).At(i)); };
        // Queues take this branch as well as lists, so they must offer indexing, Insert and
        // RemoveAt.
        ops.setAt = [](const void* c, int i, void* item) {
            In<C>(c)[i] = std::move(Out<Item>(item));
        };
        ops.insert = [](const void* c, int i, void* item) {
            In<C>(c).Insert(i, std::move(Out<Item>(item)));
        };
        ops.removeAt = [](const void* c, int i) { In<C>(c).RemoveAt(i); };
    }
    return ops;
}

template <class C>
inline constexpr CollectionOps kCollectionOps = MakeCollectionOps<C>();

/// Brings a C++ value into the type in which it travels; most need nothing.
template <class T>
decltype(auto) ToStored(T& value) {
    if constexpr (IsObject<T>) {
        // Const is removed because a handle or ref is made from a pointer to a mutable object.
        return Stored<T>(const_cast<std::remove_const_t<T>*>(&value));
    } else if constexpr (std::is_convertible_v<T*, const Stored<T>*>) {
        // The value already is its stored type or derives from it, so a reference is enough and
        // nothing is copied.
        return static_cast<const Stored<T>&>(value);
    } else {
        // Here a new value is made, such as a string_view from a `const char*`.
        return Stored<T>(value);
    }
}

/// Calls `receive(views, resultType, result)` with the arguments' types erased.
template <class R, class Receiver, class... Args>
R CallErased(const Receiver& receive, Args&... arguments) {
    // Values that ToStored makes live until this whole expression ends, so the views stay valid
    // during `receive` but must not be kept after it.
    return [&receive](const auto&... stored) {
        const std::array<ValueView, sizeof...(Args)> views{
            ValueView{&TypeOf<decltype(stored)>(), &stored}...};
        if constexpr (std::is_void_v<R>) {
            receive(views, nullptr, nullptr);
        } else {
            // The result starts out value-initialised, so `receive` finds a made value to assign
            // to.
            R result{};
            receive(views, &TypeOf<R>(), &result);
            return result;
        }
    }(ToStored(arguments)...);
}

template <class F>
struct CallbackType;

template <class R, class... Ps>
struct CallbackType<std::function<R(Ps...)>> {
    using Function = std::function<R(Ps...)>;

    // A named type, so that `foreign` can later recognise a callback that `bind` made.
    struct Adapter {
        // Shared, because copying the std::function copies the adapter but must keep the same
        // foreign function alive.
        std::shared_ptr<const ForeignFunction> function;

        R operator()(Ps... arguments) const {
            // The call may overwrite the callback that holds this adapter.
            return CallErased<R>([kept = function](auto... erased) { kept->Call(erased...); },
                                 arguments...);
        }
    };

    static constexpr CallbackOps kOps{
        Call<R, Ps...>::MakeSignature(),
        [](const void*, void* self, void* const* arguments, void* result) {
            // An empty std::function throws std::bad_function_call here, so callers can ask isSet
            // first.
            Call<R, Ps...>::Run(In<Function>(self), arguments, result);
        },
        [](const void* callback) { return static_cast<bool>(In<Function>(callback)); },
        [](void* callback, std::shared_ptr<const ForeignFunction> function) {
            Out<Function>(callback) = Adapter{std::move(function)};
        },
        [](const void* callback) -> const ForeignFunction* {
            // `target` gives null when the callback is empty or holds another callable, such as a
            // C++ lambda.
            const Adapter* adapter = In<Function>(callback).template target<Adapter>();
            return adapter ? adapter->function.get() : nullptr;
        },
    };
};

template <class T, template <class...> class Template>
constexpr bool kIsA = false;
// Matches templates whose parameters are all types; one with a number parameter, such as
// std::array, does not fit.
template <template <class...> class Template, class... Args>
constexpr bool kIsA<Template<Args...>, Template> = true;

/// The operations that every type has. Handles share those of AnyHandle, refs those of AnyRef.
template <class T>
constexpr TypeInfo BasicType(TypeKind kind) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression,misc-redundant-expression): T may be a pointer.
    static_assert(sizeof(T) <= kMaxValueSize && alignof(T) <= 8);
    // The size limit above is that of Temporary's buffer, so every described type fits in one.
    return {
        .kind = kind,
        .isTrivial = std::is_trivially_copyable_v<T>,
        .size = sizeof(T),  // NOLINT(bugprone-sizeof-expression)
        .construct =
            [](void* memory) {
                if constexpr (requires(T collection) { collection.Identity(); }) {
                    // A collection's blank value is none, not an empty collection; makeEmpty gives
                    // the latter.
                    new (memory) T(nullptr);
                } else {
                    // The parentheses value-initialise, so a float starts at 0 and not at whatever
                    // the memory held.
                    new (memory) T();
                }
            },
        .destroy = [](void* value) { Out<T>(value).~T(); },
        .assign = [](void* to, const void* from) { Out<T>(to) = In<T>(from); },
        .equal =
            [](const void* a, const void* b) {
                // std::optional can declare == even when its element has none, so the concept
                // alone might accept a comparison that does not compile.
                if constexpr (!kIsA<T, std::optional> && std::equality_comparable<T>) {
                    return In<T>(a) == In<T>(b);
                } else {
                    // Without a usable ==, a value equals just itself: the test is whether both
                    // pointers are the same.
                    return a == b;
                }
            },
    };
}

// The order of the tests matters: bool is also an integral type, and a class that matches nothing
// earlier ends up as Value.
template <class T>
constexpr TypeKind KindOf() {
    using enum TypeKind;
    if constexpr (std::is_same_v<T, bool>) {
        return Bool;
    } else if constexpr (std::is_enum_v<T>) {
        // An enumeration takes the kind of its underlying type: a plain `enum class` is Int32, one
        // based on uint8_t is Integer.
        return KindOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_integral_v<T>) {
        return std::is_same_v<T, int32_t> ? Int32 : Integer;
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::is_same_v<T, float> ? Float : Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Text;
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return TextView;
    } else if constexpr (std::is_same_v<T, const ClassInfo*>) {
        return Class;
    } else if constexpr (kIsA<T, std::optional>) {
        return Optional;
    } else if constexpr (kIsA<T, tactics::List>) {
        // The template needs its namespace, since `using enum` makes List name the enumerator in
        // this function.
        return List;
    } else if constexpr (kIsA<T, tactics::Queue>) {
        return Queue;
    } else if constexpr (kIsA<T, tactics::Dictionary>) {
        return Dictionary;
    } else if constexpr (kIsA<T, std::function>) {
        return Callback;
    } else if constexpr (requires { T::kTypeKind; }) {
        // A type can name its own kind, which spares this header from knowing it.
        return T::kTypeKind;
    } else {
        // Raw pointers and standard vectors are refused at compile time here instead of being
        // described as values.
        static_assert(std::is_class_v<T> && !kIsA<T, std::vector> && !kIsA<T, std::shared_ptr>,
                      "scripts cannot see this type: use List, Ref or Handle");
        return Value;
    }
}

template <class T>
constexpr TypeInfo MakeType() {
    if constexpr (std::is_base_of_v<AnyHandle, T> || std::is_base_of_v<AnyRef, T>) {
        constexpr bool kIsHandle = std::is_base_of_v<AnyHandle, T>;
        using Any = std::conditional_t<kIsHandle, AnyHandle, AnyRef>;
        // The operations of Any are applied to memory that holds a T, so a subclass must add no
        // data.
        static_assert(sizeof(T) == sizeof(Any));
        TypeInfo type = BasicType<Any>(kIsHandle ? TypeKind::Handle : TypeKind::Ref);
        // Just the address is taken at compile time; Registry fills in the class later, at run
        // time.
        type.described = &kClass<typename T::Target>;
        return type;
    } else {
        constexpr TypeKind kKind = KindOf<T>();
        TypeInfo type = BasicType<T>(kKind);
        // An enumeration keeps its integer kind but is described too, which is how its enumerators
        // can be found.
        if constexpr (kKind == TypeKind::Value || std::is_enum_v<T>) {
            type.described = &kClass<T>;
        }
        if constexpr (kKind == TypeKind::Int32 || kKind == TypeKind::Integer) {
            type.integer = &kIntegerOps<T>;
        } else if constexpr (kKind == TypeKind::Optional) {
            // The element goes through TypeOf and so may itself be an optional or a collection.
            type.element = &TypeOf<typename T::value_type>();
            type.optional = &kOptionalOps<typename T::value_type>;
        } else if constexpr (kKind == TypeKind::Callback) {
            type.callback = &CallbackType<T>::kOps;
        } else if constexpr (kKind >= TypeKind::List && kKind <= TypeKind::Dictionary) {
            // The range test relies on List, Queue and Dictionary standing next to each other in
            // TypeKind; a kind inserted between them would be treated as a collection.
            type.element = &TypeOf<typename T::Element>();
            type.collection = &kCollectionOps<T>;
            if constexpr (kKind == TypeKind::Dictionary) {
                type.key = &TypeOf<typename T::Key>();
            }
        }
        return type;
    }
}

}  // namespace reflect
}  // namespace tactics

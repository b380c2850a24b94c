#pragma once

#include <tuple>
#include <type_traits>

#include "platform/reflect/class_info.h"
#include "platform/reflect/type_of.h"

// Turns pointers to functions, methods and fields into descriptions. Members of entities and
// records are stored as members of Object, so one thunk serves every member of one signature.

namespace tactics::reflect {

/// What `void* self` points to for a T.
template <class T>
using Host = std::conditional_t<IsObject<T>, Object, T>;

template <class R, class... Ps>
inline constexpr Signature kSignature = Call<R, Ps...>::MakeSignature();

template <class R, class... Ps, class Pointer>
FunctionInfo MakeFunction(Invoker invoker, Pointer pointer) {
    static_assert(sizeof...(Ps) <= FunctionInfo::kMaxParameters &&
                  Call<R, Ps...>::kSize <= FunctionInfo::kMaxArgumentBytes);
    return {&kSignature<R, Ps...>, invoker, MemberPointer::Of(pointer), {}};
}

template <class R, class... Ps>
void InvokeStatic(const void* target, void*, void* const* arguments, void* result) {
    Call<R, Ps...>::Run(MemberPointer::Read<R (*)(Ps...)>(target), arguments, result);
}

template <class H, class Pointer, class R, class... Ps>
void InvokeMethod(const void* target, void* self, void* const* arguments, void* result) {
    const auto method = MemberPointer::Read<Pointer>(target);
    Call<R, Ps...>::Run(
        [&](auto&&... passed) -> R {
            return (static_cast<H*>(self)->*method)(std::forward<decltype(passed)>(passed)...);
        },
        arguments, result);
}

template <class T, class Self, class R, class... Ps>
void InvokeExtension(const void* target, void* self, void* const* arguments, void* result) {
    const auto function = MemberPointer::Read<R (*)(Self, Ps...)>(target);
    T& object = static_cast<T&>(*static_cast<Host<T>*>(self));
    Call<R, Ps...>::Run(
        [&](auto&&... passed) -> R {
            return function(object, std::forward<decltype(passed)>(passed)...);
        },
        arguments, result);
}

template <class H, class F>
void* LocateField(const void* target, void* self) {
    Stored<F>* field = &(static_cast<H*>(self)->*MemberPointer::Read<F H::*>(target));
    return field;
}

template <class... Ps, class... Values>
void SetDefaults(FunctionInfo& function, const Values&... values) {
    static_assert(sizeof...(Values) <= sizeof...(Ps), "more defaults than parameters");
    constexpr size_t kFirst = sizeof...(Ps) - sizeof...(Values);
    [&]<size_t... I>(std::index_sequence<I...>) {
        (function.defaults.push_back(
             std::make_shared<std::tuple_element_t<kFirst + I, std::tuple<Stored<Ps>...>>>(values)),
         ...);
    }(std::index_sequence_for<Values...>());
}

template <class R, class... Ps, class... Defaults>
FunctionInfo StaticOf(R (*pointer)(Ps...), const Defaults&... defaults) {
    FunctionInfo function = MakeFunction<R, Ps...>(&InvokeStatic<R, Ps...>, pointer);
    SetDefaults<Ps...>(function, defaults...);
    return function;
}

template <class T, class C, class R, class... Ps, class... Defaults>
FunctionInfo MethodOf(R (C::*pointer)(Ps...), const Defaults&... defaults) {
    using Shared = R (Host<T>::*)(Ps...);
    R (T::*own)(Ps...) = pointer;
    FunctionInfo function =
        MakeFunction<R, Ps...>(&InvokeMethod<Host<T>, Shared, R, Ps...>, static_cast<Shared>(own));
    SetDefaults<Ps...>(function, defaults...);
    return function;
}

template <class T, class C, class R, class... Ps, class... Defaults>
FunctionInfo MethodOf(R (C::*pointer)(Ps...) const, const Defaults&... defaults) {
    using Shared = R (Host<T>::*)(Ps...) const;
    R (T::*own)(Ps...) const = pointer;
    FunctionInfo function =
        MakeFunction<R, Ps...>(&InvokeMethod<Host<T>, Shared, R, Ps...>, static_cast<Shared>(own));
    SetDefaults<Ps...>(function, defaults...);
    return function;
}

/// A free function whose first parameter takes the object.
template <class T, class Self, class R, class... Ps, class... Defaults>
FunctionInfo MethodOf(R (*pointer)(Self, Ps...), const Defaults&... defaults) {
    FunctionInfo function = MakeFunction<R, Ps...>(&InvokeExtension<T, Self, R, Ps...>, pointer);
    SetDefaults<Ps...>(function, defaults...);
    return function;
}

/// A lambda without captures becomes a function pointer; any other pointer stays as it is.
template <class F>
auto AsPointer(F function) {
    if constexpr (std::is_class_v<F>) {
        return +function;
    } else {
        return function;
    }
}

}  // namespace tactics::reflect

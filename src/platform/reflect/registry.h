#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/dictionary.h"
#include "platform/reflect/class_info.h"
#include "platform/reflect/function_of.h"
#include "platform/scene/component.h"

namespace tactics {

/// Picks one overload by its parameters: Overload<int, float>(&Thing::Move).
template <class... Ps>
struct OverloadPicker {
    template <class R>
    constexpr auto operator()(R (*function)(Ps...)) const {
        return function;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(Ps...)) const {
        return method;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(Ps...) const) const {
        return method;
    }
};

template <class... Ps>
constexpr OverloadPicker<Ps...> Overload;

namespace reflect {
void AddMethod(ClassInfo& type, std::string_view name, bool isStatic, FunctionInfo&& function);
void AddVariable(ClassInfo& type, std::string_view name, const TypeInfo& valueType, bool isStored,
                 void* (*locator)(const void*, void*), MemberPointer target);
void AddStaticVariable(ClassInfo& type, std::string_view name, const TypeInfo& valueType,
                       void* variable);
enum class Access { Stored, Derived, Static };
void AddAccessors(ClassInfo& type, std::string_view name, Access access, FunctionInfo&& getter,
                  FunctionInfo&& setter);
}  // namespace reflect

/// Lists the members of T, one a line. Wherever a method or accessor is asked for, a function or
/// a lambda without captures that takes the object first will do as well.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& type) : type_(type) {}

    /// Part of the object's state: scripts and templates set it, and a copy gets it.
    template <class F, class C>
        requires(!std::is_function_v<F>)
    ClassBuilder& Field(std::string_view name, F C::*variable) {
        return Variable(name, variable, true);
    }
    template <class Getter, class Setter>
    ClassBuilder& Field(std::string_view name, Getter getter, Setter setter) {
        reflect::AddAccessors(type_, name, reflect::Access::Stored, Own(getter), Own(setter));
        return *this;
    }

    /// Derived or passing state: like a field, but neither copied nor written to JSON.
    template <class Getter>
    ClassBuilder& Property(std::string_view name, Getter getter) {
        if constexpr (std::is_member_object_pointer_v<Getter>) {
            return Variable(name, getter, false);
        } else {
            reflect::AddAccessors(type_, name, reflect::Access::Derived, Own(getter), {});
            return *this;
        }
    }
    template <class Getter, class Setter>
    ClassBuilder& Property(std::string_view name, Getter getter, Setter setter) {
        reflect::AddAccessors(type_, name, reflect::Access::Derived, Own(getter), Own(setter));
        return *this;
    }

    /// `defaults` are those of the last parameters. A name given again adds an overload.
    template <class F, class... Defaults>
    ClassBuilder& Method(std::string_view name, F method, const Defaults&... defaults) {
        reflect::AddMethod(type_, name, false, Own(method, defaults...));
        return *this;
    }

    /// A name such as "__add" makes an operator of a value.
    template <class F, class... Defaults>
    ClassBuilder& StaticMethod(std::string_view name, F function, const Defaults&... defaults) {
        reflect::AddMethod(type_, name, true, Static(function, defaults...));
        return *this;
    }

    /// The variable gets its present value back whenever an application ends.
    template <class F>
    ClassBuilder& StaticField(std::string_view name, F* variable) {
        reflect::AddStaticVariable(type_, name, TypeOf<F>(), static_cast<Stored<F>*>(variable));
        return *this;
    }

    template <class Getter>
    ClassBuilder& StaticProperty(std::string_view name, Getter getter) {
        reflect::AddAccessors(type_, name, reflect::Access::Static, Static(getter), {});
        return *this;
    }
    template <class Getter, class Setter>
    ClassBuilder& StaticProperty(std::string_view name, Getter getter, Setter setter) {
        reflect::AddAccessors(type_, name, reflect::Access::Static, Static(getter), Static(setter));
        return *this;
    }

    /// Lets scripts call the class to make one from arguments of these types.
    template <class... Ps, class... Defaults>
    ClassBuilder& Constructor(const Defaults&... defaults) {
        if constexpr (std::derived_from<T, Record>) {
            return Factory([](Ps... values) { return New<T>(std::move(values)...); }, defaults...);
        } else {
            return Factory([](Ps... values) { return T{std::move(values)...}; }, defaults...);
        }
    }
    /// A constructor that is a function.
    template <class F, class... Defaults>
    ClassBuilder& Factory(F function, const Defaults&... defaults) {
        type_.constructors.overloads.push_back(Static(function, defaults...));
        return *this;
    }

    /// Lets content give the value in a form of its own. `Read` returns false to decline.
    template <bool (*Read)(const Json&, T&)>
    ClassBuilder& JsonForm() {
        type_.readJson = [](const Json& json, void* self) {
            return Read(json, static_cast<T&>(*static_cast<reflect::Host<T>*>(self)));
        };
        return *this;
    }

private:
    template <class F, class... Defaults>
    static FunctionInfo Own(F method, const Defaults&... defaults) {
        return reflect::MethodOf<T>(reflect::AsPointer(method), defaults...);
    }

    template <class F, class... Defaults>
    static FunctionInfo Static(F function, const Defaults&... defaults) {
        return reflect::StaticOf(reflect::AsPointer(function), defaults...);
    }

    template <class F, class C>
    ClassBuilder& Variable(std::string_view name, F C::*variable, bool isStored) {
        using Host = reflect::Host<T>;
        F T::*own = variable;
        reflect::AddVariable(type_, name, TypeOf<F>(), isStored, &reflect::LocateField<Host, F>,
                             MemberPointer::Of(static_cast<F Host::*>(own)));
        return *this;
    }

    ClassInfo& type_;
};

/// Describes classes under one of the scripts' root tables. A description serves scripts,
/// templates, deep copy, animated fields and calls by name, for the life of the process.
/// A dot in a name nests: "Vexo.Loader", "CMgrPool.DestoryRate".
class Registry {
public:
    explicit Registry(std::string root) : root_(std::move(root)) {}

    /// `Base` is the nearest base that is itself described.
    template <class T, class Base = tactics::Component>
    ClassBuilder<T> Component(std::string_view name) {
        ClassInfo& type = Declare<T, Base>(name);
        if constexpr (std::is_default_constructible_v<T>) {
            type.makeComponent = &NewComponent<T>;
        }
        return ClassBuilder<T>(type);
    }

    /// Scripts can construct it if it can be made without arguments.
    template <class T, class Base = tactics::Record>
    ClassBuilder<T> Record(std::string_view name) {
        ClassInfo& type = Declare<T, Base>(name);
        ClassBuilder<T> builder(type);
        if constexpr (std::is_default_constructible_v<T>) {
            type.makeRecord = []() -> AnyRef { return New<T>(); };
            builder.template Constructor<>();
        }
        return builder;
    }

    /// A struct that travels as a copy.
    template <class T>
    ClassBuilder<T> Value(std::string_view name) {
        return Class<T>(name).template Constructor<>();
    }

    /// Anything else: a holder of class-level members, or a base that nobody constructs.
    template <class T, class Base = void>
    ClassBuilder<T> Class(std::string_view name) {
        return ClassBuilder<T>(Declare<T, Base>(name));
    }

    /// Class-level members with no C++ class behind them; the empty name is the root table.
    /// Asking again for a name adds to it.
    ClassBuilder<Registry> Statics(std::string_view name);

    template <class E>
    void Enum(std::string_view name, std::initializer_list<std::pair<const char*, E>> values) {
        ClassInfo& type = Declare<E, void>(name);
        for (const auto& [valueName, value] : values) {
            type.enumerators.emplace_back(valueName, static_cast<int64_t>(value));
        }
    }

    /// Adds members to a class that a lower layer has described.
    template <class T>
    ClassBuilder<T> Extend() {
        return ClassBuilder<T>(reflect::kClass<T>);
    }

    /// Gives every described class-level variable its first value again.
    static void ResetStatics();

private:
    template <class T, class Base>
    ClassInfo& Declare(std::string_view name) {
        ClassInfo& type = reflect::kClass<T>;
        if constexpr (!std::is_void_v<Base> && !std::is_same_v<Base, T>) {
            static_assert(std::derived_from<T, Base>);
            type.base = &ClassOf<Base>();
        }
        Enter(type, name, &typeid(T));
        return type;
    }

    void Enter(ClassInfo& type, std::string_view name, const std::type_info* cppType) const;

    std::string root_;
};

}  // namespace tactics

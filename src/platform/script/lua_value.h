#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/reflect/type_of.h"

namespace tactics {

class LuaReference;

/// Holds any Lua value for C++; empty for nil. After its state closes it is inert: it tests false,
/// and calling it does nothing.
class LuaValue {
public:
    static constexpr TypeKind kTypeKind = TypeKind::LuaValue;

    LuaValue() = default;
    LuaValue(std::nullptr_t) {}
    explicit LuaValue(std::shared_ptr<const LuaReference> reference)
        : reference_(std::move(reference)) {}

    explicit operator bool() const;

    /// By the rules for arguments: the wrong type is an error. Nil gives T's blank value.
    template <class T>
    T As() const {
        T value{};
        Convert(TypeOf<T>(), &value);
        return value;
    }

    const LuaReference* Reference() const { return reference_.get(); }

    /// As Lua's rawequal.
    friend bool operator==(const LuaValue& a, const LuaValue& b);

protected:
    void Convert(const TypeInfo& type, void* value) const;

    std::shared_ptr<const LuaReference> reference_;
};

/// Prefer std::function where the argument types are fixed; scripts can fill either.
class LuaFunction : public LuaValue {
public:
    static constexpr TypeKind kTypeKind = TypeKind::LuaFunction;

    using LuaValue::LuaValue;

    /// A Lua error comes out as an Error. Calling an empty function is one too. `R` takes the
    /// first result.
    template <class R = void, class... Args>
    R Call(Args&&... arguments) const {
        return reflect::CallErased<R>([this](auto... erased) { CallErased(erased...); },
                                      arguments...);
    }
    template <class... Args>
    void operator()(Args&&... arguments) const {
        Call(arguments...);
    }

private:
    void CallErased(std::span<const ValueView> arguments, const TypeInfo* resultType,
                    void* result) const;
};

/// A table, or anything else that can be indexed. Access honours metatables.
class LuaTable : public LuaValue {
public:
    static constexpr TypeKind kTypeKind = TypeKind::LuaTable;

    using LuaValue::LuaValue;

    template <class T = LuaValue, class Key>
    T Get(const Key& key) const {
        return reflect::CallErased<T>([this](auto... erased) { GetErased(erased...); }, key);
    }
    template <class Key, class T>
    void Set(const Key& key, const T& value) const {
        reflect::CallErased<void>([this](auto entry, auto...) { SetErased(entry); }, key, value);
    }
    /// As Lua's rawlen.
    int Length() const;

private:
    void GetErased(std::span<const ValueView> key, const TypeInfo* type, void* value) const;
    void SetErased(std::span<const ValueView> keyAndValue) const;
};

}  // namespace tactics

#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/core/object.h"
#include "platform/core/proxy_slot.h"

namespace tactics {

/// A plain record or an asset: made with New<T>(), and alive while any Ref points to it.
class Record : public Object, public std::enable_shared_from_this<Record> {
public:
    /// For the script binding: where the record's proxy waits.
    ProxySlot& GetProxySlot() const { return proxySlot_; }

private:
    mutable ProxySlot proxySlot_;
};

/// A Ref with its type left out.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(std::shared_ptr<Record> record) : record_(std::move(record)) {}

    explicit operator bool() const { return GetRecord() != nullptr; }
    Record* GetRecord() const { return record_.get(); }
    /// Whether nothing else keeps the record alive.
    bool IsOnlyOwner() const { return record_.use_count() == 1; }

    friend bool operator==(const AnyRef&, const AnyRef&) = default;
    friend bool operator==(const AnyRef& ref, std::nullptr_t) { return !ref; }

private:
    std::shared_ptr<Record> record_;
};

/// A shared pointer to a record. Scripts can put none into any of them, so using none throws.
template <class T>
class Ref : public AnyRef {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Shares a record that a Ref already owns, such as `this`.
    Ref(T* record) : AnyRef(record ? record->shared_from_this() : nullptr) {}
    explicit Ref(std::shared_ptr<T> record) : AnyRef(std::move(record)) {}
    template <class Derived>
        requires(!std::same_as<Derived, T>) && std::derived_from<Derived, T>
    Ref(Ref<Derived> other) : AnyRef(std::move(other)) {}

    /// Null for none.
    T* Get() const { return static_cast<T*>(GetRecord()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) {
            ThrowMissing(typeid(T));
        }
        return Get();
    }

    /// None unless the record is a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace tactics

template <class T>
struct std::hash<tactics::Ref<T>> {
    size_t operator()(const tactics::Ref<T>& ref) const {
        return reinterpret_cast<size_t>(ref.GetRecord()) / alignof(std::max_align_t);
    }
};

#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/dictionary.h"

namespace tactics {

/// Reuses things that are costly to make. T is a shared thing, such as a List, whose default
/// construction makes a new one. Nothing checks against releasing one twice.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action onGet = nullptr, Action onRelease = nullptr)
        : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(free_.size()); }
    int countActive() const { return countAll() - countInactive(); }

    T Get() {
        if (free_.empty()) {
            free_.emplace_back();
            ++countAll_;
        }
        T element = std::move(free_.back());
        free_.pop_back();
        if (onGet_) {
            onGet_(element);
        }
        return element;
    }

    void Release(T element) {
        if (onRelease_) {
            onRelease_(element);
        }
        free_.push_back(std::move(element));
    }

private:
    Action onGet_;
    Action onRelease_;
    std::vector<T> free_;
    int countAll_ = 0;
};

/// One pool for each collection type; a released collection is emptied.
template <class Collection>
class CollectionPool {
public:
    static Collection Get() { return pool_.Get(); }
    static void Release(Collection collection) { pool_.Release(std::move(collection)); }

private:
    static inline ObjectPool<Collection> pool_{nullptr, &Collection::Clear};
};

template <class T>
using ListPool = CollectionPool<List<T>>;

template <class T>
using HashSetPool = CollectionPool<SharedCollection<std::unordered_set<T>>>;

template <class K, class V>
using DictionaryPool = CollectionPool<Dictionary<K, V>>;

}  // namespace tactics

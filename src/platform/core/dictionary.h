#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/list.h"

namespace tactics {

template <class K, class V>
using OrderedMap = tsl::ordered_map<K, V, std::hash<K>, std::equal_to<K>,
                                    std::allocator<std::pair<K, V>>, std::vector<std::pair<K, V>>>;

/// Values by key, in the order in which the keys were added. Starts empty.
template <class K, class V>
class Dictionary : public SharedCollection<OrderedMap<K, V>> {
public:
    using Key = K;
    using Element = V;
    using SharedCollection<OrderedMap<K, V>>::SharedCollection;
    using SharedCollection<OrderedMap<K, V>>::Items;
    using SharedCollection<OrderedMap<K, V>>::View;

    bool ContainsKey(const K& key) const { return View().contains(key); }
    /// Null when absent; good until the dictionary next changes.
    const V* Find(const K& key) const {
        const auto found = View().find(key);
        return found == View().end() ? nullptr : &found->second;
    }
    V ValueOr(const K& key, V fallback) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    /// An absent key is an error.
    V& operator[](const K& key) const {
        auto found = Items().find(key);
        if (found == Items().end()) {
            Refuse(key, "is not in the dictionary");
        }
        return found.value();
    }
    /// The same for reading, which leaves the dictionary's revision as it was.
    const V& Get(const K& key) const {
        const V* value = Find(key);
        if (!value) {
            Refuse(key, "is not in the dictionary");
        }
        return *value;
    }
    /// The entry at a place in the order.
    std::pair<K, V> At(int index) const { return View().values_container().at(index); }

    /// A key that is already there is an error.
    void Add(const K& key, V value) const {
        if (!Items().try_emplace(key, std::move(value)).second) {
            Refuse(key, "is already in the dictionary");
        }
    }
    void Set(const K& key, V value) const { Items().insert_or_assign(key, std::move(value)); }
    bool Remove(const K& key) const { return Items().erase(key) != 0; }

    /// As a list's, an empty one's walk makes it no storage.
    IndexWalk<Dictionary> begin() const { return {this->IsEmpty() ? Dictionary() : *this}; }
    std::default_sentinel_t end() const { return {}; }

private:
    [[noreturn]] static void Refuse(const K& key, std::string_view problem) {
        if constexpr (std::is_arithmetic_v<K> || std::is_convertible_v<K, std::string_view>) {
            throw Error("the key \"{}\" {}", key, problem);
        } else {
            throw Error("the key {}", problem);
        }
    }
};

}  // namespace tactics

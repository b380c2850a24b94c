#pragma once

#include <algorithm>

#include "platform/core/list.h"

// Searches of the rules' lists. A test must not change the list or reach a script.

namespace tactics {

/// -1 when nothing passes.
template <class T, class Test>
int IndexWhere(const List<T>& list, const Test& test) {
    const auto found = std::ranges::find_if(list.View(), test);
    return found == list.View().end() ? -1 : static_cast<int>(found - list.View().begin());
}

/// None when nothing passes.
template <class T, class Test>
T FirstWhere(const List<T>& list, const Test& test) {
    const int index = IndexWhere(list, test);
    return index < 0 ? T() : list.At(index);
}

template <class T, class Test>
int CountWhere(const List<T>& list, const Test& test) {
    return static_cast<int>(std::ranges::count_if(list.View(), test));
}

/// A new list.
template <class T, class Test>
List<T> AllWhere(const List<T>& list, const Test& test) {
    List<T> found;
    std::ranges::copy_if(list.View(), std::back_inserter(found.Items()), test);
    return found;
}

/// Returns whether there was one.
template <class T, class Test>
bool RemoveFirstWhere(const List<T>& list, const Test& test) {
    const int index = IndexWhere(list, test);
    if (index >= 0) {
        list.RemoveAt(index);
    }
    return index >= 0;
}

/// Ascending and stable. Reading a key may fail, which leaves the list whole.
template <class T, class Key>
void SortBy(const List<T>& list, const Key& key) {
    auto& items = list.Items();
    for (auto next = items.begin(); next != items.end(); ++next) {
        const auto nextKey = key(*next);
        // Most lists come already in order.
        if (next == items.begin() || !(nextKey < key(*(next - 1)))) {
            continue;
        }
        const auto place = std::ranges::upper_bound(items.begin(), next, nextKey, {}, key);
        std::rotate(place, next, next + 1);
    }
}

}  // namespace tactics

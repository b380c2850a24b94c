#include "platform/script/proxy_places.h"

#include <bit>
#include <utility>

namespace tactics {

void NumberMap::Set(uint64_t key, int number) {
    if ((used_ + 1) * 2 > entries_.size()) {
        Grow();
    }
    size_t i = Home(key);
    while (entries_[i].key != key && entries_[i].key != 0) {
        i = (i + 1) & Mask();
    }
    if (entries_[i].key == 0) {
        ++used_;
    }
    entries_[i] = {key, number};
}

// The entries after it that would no longer be found past the gap move into it.
void NumberMap::Erase(uint64_t key, int number) {
    if (entries_.empty()) {
        return;
    }
    size_t gap = Home(key);
    while (entries_[gap].key != key) {
        if (entries_[gap].key == 0) {
            return;
        }
        gap = (gap + 1) & Mask();
    }
    if (entries_[gap].number != number) {
        return;
    }
    for (size_t i = (gap + 1) & Mask(); entries_[i].key != 0; i = (i + 1) & Mask()) {
        const size_t home = Home(entries_[i].key);
        // Whether home lies cyclically after the gap and up to i, where the entry may stay.
        const bool staysPut = gap < i ? gap < home && home <= i : gap < home || home <= i;
        if (!staysPut) {
            entries_[gap] = entries_[i];
            gap = i;
        }
    }
    entries_[gap] = {};
    --used_;
}

void NumberMap::Grow() {
    const size_t size = entries_.empty() ? 1024 : entries_.size() * 2;
    std::vector<Entry> old = std::exchange(entries_, std::vector<Entry>(size));
    shift_ = 64 - std::countr_zero(entries_.size());
    used_ = 0;
    for (const Entry& entry : old) {
        if (entry.key != 0) {
            Set(entry.key, entry.number);
        }
    }
}

int ProxyPlaces::Take(uint64_t key) {
    int place = firstFree_;
    if (place != 0) {
        firstFree_ = static_cast<int>(keys_[place]);
        keys_[place] = key;
    } else {
        place = static_cast<int>(keys_.size());
        keys_.push_back(key);
    }
    byKey_.Set(key, place);
    return place;
}

// The key may have found another place meanwhile, if this one was emptied before its finaliser.
void ProxyPlaces::Give(int place) {
    byKey_.Erase(keys_[place], place);
    keys_[place] = static_cast<uint64_t>(firstFree_);
    firstFree_ = place;
}

}  // namespace tactics

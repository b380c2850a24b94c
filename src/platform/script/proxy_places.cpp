#include "platform/script/proxy_places.h"

#include <atomic>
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

ProxyPlaces::ProxyPlaces() {
    static std::atomic<uint32_t> lastNumber = 0;
    number_ = ++lastNumber;
}

int ProxyPlaces::Take(ProxySlot& slot) {
    int place = firstFree_;
    if (place != 0) {
        firstFree_ = nextFree_[place];
        nextFree_[place] = 0;
    } else {
        place = static_cast<int>(nextFree_.size());
        nextFree_.push_back(0);
    }
    if (slot.owner == 0 || slot.owner == number_) {
        slot.owner = number_;
        slot.place = place;
    } else {
        others_.Set(KeyOf(slot), place);
    }
    return place;
}

// Either the slot still names this place or the map may; a slot that another state took over
// meanwhile leaves the map's entry to be forgotten here.
void ProxyPlaces::Give(int place, ProxySlot& slot) {
    if (slot.owner == number_ && slot.place == place) {
        slot.owner = 0;
        slot.place = 0;
    } else {
        others_.Erase(KeyOf(slot), place);
    }
    nextFree_[place] = firstFree_;
    firstFree_ = place;
}

}  // namespace tactics

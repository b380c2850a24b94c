#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/proxy_slot.h"

// For this folder only.

namespace tactics {

/// Numbers by 64-bit keys, none of which is 0: a table of open addressing, so that a look-up is a
/// multiplication and a probe or two.
class NumberMap {
public:
    /// 0 when the key has none.
    int Find(uint64_t key) const {
        if (entries_.empty()) {
            return 0;
        }
        for (size_t i = Home(key);; i = (i + 1) & Mask()) {
            if (entries_[i].key == key || entries_[i].key == 0) {
                return entries_[i].number;
            }
        }
    }
    void Set(uint64_t key, int number);
    /// Forgets the key if it has that number.
    void Erase(uint64_t key, int number);

private:
    struct Entry {
        uint64_t key = 0;  // 0 for a free entry
        int number = 0;
    };

    size_t Mask() const { return entries_.size() - 1; }
    size_t Home(uint64_t key) const { return (key * 0x9E3779B97F4A7C15u) >> shift_; }
    void Grow();

    std::vector<Entry> entries_;  // a power of two of them, at most half in use
    size_t used_ = 0;
    int shift_ = 64;
};

/// Where the one proxy that scripts have of an entity, record or collection waits: a place (from
/// 1) in the array part of a table whose values are weak. The thing's ProxySlot holds the place for
/// the first state that pushes it, which finds it there at once; another state finds its own by the
/// slot's address, which stays the thing's while any proxy holds it. A place belongs to one proxy
/// from its making until its finaliser gives it back, so a proxy that waits for its finaliser, or
/// that another finaliser brought back, never turns up for anything else: Lua takes it out of the
/// weak table before any finaliser runs, and its place stays taken.
class ProxyPlaces {
public:
    ProxyPlaces();

    /// The place of the thing's proxy; 0 when it has none, though a place may also be empty.
    int Find(const ProxySlot& slot) const {
        return slot.owner == number_ ? slot.place : others_.Find(KeyOf(slot));
    }
    /// A free place, which the slot finds from now on.
    int Take(ProxySlot& slot);
    /// What the proxy's finaliser gives back, with the slot of the thing that the proxy holds. The
    /// slot may have found another place meanwhile, if this one was emptied before its finaliser.
    void Give(int place, ProxySlot& slot);

private:
    static uint64_t KeyOf(const ProxySlot& slot) { return reinterpret_cast<uintptr_t>(&slot); }

    uint32_t number_;   // this state's, in the slots that it holds
    NumberMap others_;  // places of things whose slot another state holds, by the slot's address
    // By place: the next free place after a free one (0 ends the list).
    std::vector<int> nextFree_{0};
    int firstFree_ = 0;
};

}  // namespace tactics

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
    void Erase(uint64_t key);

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

}  // namespace tactics

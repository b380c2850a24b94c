#pragma once

#include <cstddef>
#include <vector>

namespace tactics {

/// An item's membership of a StepList.
struct ListPlace {
    int index = -1;

    bool IsListed() const { return index >= 0; }
};

/// Pointers in order of arrival, for things that come and go while they are being stepped.
/// Adding and removing take constant time; the holes are closed between passes.
template <class T>
class StepList {
public:
    /// `place` belongs to the item and must stay where it is until the item is removed.
    void Add(T& item, ListPlace& place) {
        if (!place.IsListed()) {
            if (holes_ > entries_.size() / 2) {
                CloseHoles();
            }
            place.index = static_cast<int>(entries_.size());
            entries_.push_back({&item, &place});
        }
    }

    void Remove(ListPlace& place) {
        if (place.IsListed()) {
            entries_[place.index] = {};
            place.index = -1;
            ++holes_;
        }
    }

    int Count() const { return static_cast<int>(entries_.size() - holes_); }

    /// Visits the items that were there when the pass began and still are.
    template <class Visit>
    void ForEach(Visit visit) {
        CloseHoles();
        const Pass pass(passes_);
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (T* item = entries_[i].item) {
                visit(*item);
            }
        }
    }

private:
    struct Entry {
        T* item = nullptr;
        ListPlace* place = nullptr;
    };

    struct Pass {
        explicit Pass(int& count) : count(++count) {}
        ~Pass() { --count; }
        int& count;
    };

    void CloseHoles() {
        if (holes_ == 0 || passes_ > 0) {
            return;
        }
        std::erase_if(entries_, [](const Entry& entry) { return entry.item == nullptr; });
        for (size_t i = 0; i < entries_.size(); ++i) {
            entries_[i].place->index = static_cast<int>(i);
        }
        holes_ = 0;
    }

    std::vector<Entry> entries_;
    size_t holes_ = 0;
    int passes_ = 0;
};

}  // namespace tactics

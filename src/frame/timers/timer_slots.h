#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "frame/timers/timer.h"

namespace tactics {

/// Timers by name, each in a numbered slot. They are stepped in slot order, and a newcomer takes
/// the slot that was freed last; scripts see that order.
class TimerSlots {
public:
    struct Slot {
        std::string name;
        Ref<TimerInfo> timer;  // none in a free slot
    };

    /// None when absent.
    Ref<TimerInfo> Find(const std::string& name) const;
    /// The name must be absent.
    void Add(const std::string& name, Ref<TimerInfo> timer);
    void Remove(const std::string& name);
    /// Empties this into `other`, in slot order.
    void MoveInto(TimerSlots& other);

    const std::vector<Slot>& All() const { return slots_; }

private:
    std::vector<Slot> slots_;
    std::vector<size_t> free_;
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace tactics

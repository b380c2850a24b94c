/*
 * Stores timers by name in numbered slots and recycles freed ones, so while names stay unique each
 * slot is either in byName_ or in free_.
 */
#include "frame/timers/timer_slots.h"

namespace tactics {

Ref<TimerInfo> TimerSlots::Find(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : slots_[found->second].timer;
}

void TimerSlots::Add(const std::string& name, Ref<TimerInfo> timer) {
    // With slots 0 and 1 taken, a newcomer gets slot 2; had 0 been freed, it would get 0.
    if (free_.empty()) {
        free_.push_back(slots_.size());
        slots_.emplace_back();
    }
    byName_[name] = free_.back();
    slots_[free_.back()] = {name, std::move(timer)};
    free_.pop_back();
}

void TimerSlots::Remove(const std::string& name) {
    // An unknown name extracts nothing, so no slot is freed twice.
    if (const auto entry = byName_.extract(name)) {
        free_.push_back(entry.mapped());
        slots_[entry.mapped()] = {};
    }
}

void TimerSlots::MoveInto(TimerSlots& other) {
    if (slots_.empty()) {
        return;
    }
    for (Slot& slot : slots_) {
        if (slot.timer) {
            other.Add(slot.name, std::move(slot.timer));
        }
    }
    slots_.clear();
    free_.clear();
    byName_.clear();
}

}  // namespace tactics

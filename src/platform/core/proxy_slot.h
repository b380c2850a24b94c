#pragma once

#include <cstdint>

namespace tactics {

/// Where the one script proxy of an entity, record or collection waits, kept in the thing itself
/// so that finding the proxy reads memory that pushing it touches anyway: the Lua state that holds
/// the slot, by its number, and the proxy's place there. Only the script binding uses it, on the
/// main thread. A copy is another thing, so a copied slot starts empty and assigning leaves it be.
struct ProxySlot {
    ProxySlot() = default;
    ProxySlot(const ProxySlot&) {}
    ProxySlot& operator=(const ProxySlot&) { return *this; }
    ~ProxySlot() = default;

    uint32_t owner = 0;  // the state's number; 0 while no state holds the slot
    int place = 0;
};

}  // namespace tactics

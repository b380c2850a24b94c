#pragma once

#include <cstddef>

// The memory of a Lua state; for this folder only.

namespace tactics {

/// Serves a Lua state's small blocks (strings, tables, closures, proxies) from free lists of a few
/// sizes, carved from large chunks, so that the many short-lived ones cost no trip to malloc.
/// Larger blocks go to malloc. Freed small blocks stay with their size for the state's next ones
/// and are returned all at once when the allocator goes.
class LuaAllocator {
public:
    LuaAllocator() = default;
    LuaAllocator(const LuaAllocator&) = delete;
    LuaAllocator& operator=(const LuaAllocator&) = delete;
    ~LuaAllocator();

    /// A lua_Alloc; `self` is the allocator.
    static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize);

    static constexpr size_t kGrain = 16;          // bytes between size classes; malloc's alignment
    static constexpr size_t kLargestSmall = 256;  // bytes; larger blocks go to malloc
    static constexpr size_t kChunkBytes = 64 * 1024;  // including the link to the one before

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr size_t kClasses = kLargestSmall / kGrain;

    static size_t ClassOf(size_t size) { return (size - 1) / kGrain; }
    /// What Allocate does for all but the commonest calls.
    [[gnu::noinline]] void* Reallocate(void* block, size_t oldSize, size_t newSize);
    void* Take(size_t sizeClass);
    void Give(void* block, size_t sizeClass);
    void Carve(size_t sizeClass);

    FreeBlock* free_[kClasses] = {};
    void* chunks_ = nullptr;  // the newest; each begins with the link to the one before
};

}  // namespace tactics

#include "platform/script/lua_allocator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

// Its macros do nothing without AddressSanitizer.
#include <sanitizer/asan_interface.h>

namespace tactics {

LuaAllocator::~LuaAllocator() {
    while (chunks_) {
        void* before = *static_cast<void**>(chunks_);
        std::free(std::exchange(chunks_, before));
    }
}

// Most calls make a small block or free one, which is done here at once; the rest, and a size
// whose list is empty, go to Reallocate.
void* LuaAllocator::Allocate(void* self, void* block, size_t oldSize, size_t newSize) {
    auto& allocator = *static_cast<LuaAllocator*>(self);
    if (!block) {
        if (newSize - 1 < kLargestSmall && allocator.free_[ClassOf(newSize)]) {
            return allocator.Take(ClassOf(newSize));
        }
    } else if (newSize == 0 && oldSize <= kLargestSmall) {
        allocator.Give(block, ClassOf(oldSize));
        return nullptr;
    }
    return allocator.Reallocate(block, oldSize, newSize);
}

void* LuaAllocator::Reallocate(void* block, size_t oldSize, size_t newSize) {
    // Without a block, Lua passes the kind of object in `oldSize`, not a size.
    const bool wasSmall = block && oldSize <= kLargestSmall;
    if (newSize == 0) {
        if (wasSmall) {
            Give(block, ClassOf(oldSize));
        } else {
            std::free(block);
        }
        return nullptr;
    }
    if (newSize > kLargestSmall) {
        if (!block || !wasSmall) {
            return std::realloc(block, newSize);
        }
        void* moved = std::malloc(newSize);
        if (moved) {
            std::memcpy(moved, block, oldSize);
            Give(block, ClassOf(oldSize));
        }
        return moved;
    }
    const size_t sizeClass = ClassOf(newSize);
    if (wasSmall && ClassOf(oldSize) == sizeClass) {
        return block;
    }
    void* fresh = Take(sizeClass);
    if (!fresh && block && newSize <= oldSize) {
        // Lua takes a shrinking block never to fail. Kept where it is, it is later listed with
        // the smaller size, which it holds.
        return block;
    }
    if (block && fresh) {
        std::memcpy(fresh, block, std::min(oldSize, newSize));
        if (wasSmall) {
            Give(block, ClassOf(oldSize));
        } else {
            std::free(block);
        }
    }
    return fresh;
}

void* LuaAllocator::Take(size_t sizeClass) {
    if (!free_[sizeClass]) {
        Carve(sizeClass);
        if (!free_[sizeClass]) {
            return nullptr;
        }
    }
    FreeBlock* block = free_[sizeClass];
    ASAN_UNPOISON_MEMORY_REGION(block, (sizeClass + 1) * kGrain);
    free_[sizeClass] = block->next;
    // The next block of the size was freed long ago, most likely, and is out of the cache; asked
    // for now, it is there when it is taken.
    __builtin_prefetch(block->next, 1);
    return block;
}

void LuaAllocator::Give(void* block, size_t sizeClass) {
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_[sizeClass];
    free_[sizeClass] = freed;
    ASAN_POISON_MEMORY_REGION(block, (sizeClass + 1) * kGrain);
}

// A failed chunk leaves the list empty, which Lua takes as running out of memory. The blocks
// are listed so that the first taken is the lowest.
void LuaAllocator::Carve(size_t sizeClass) {
    auto* chunk = static_cast<std::byte*>(std::malloc(kChunkBytes));
    if (!chunk) {
        return;
    }
    *reinterpret_cast<void**>(chunk) = std::exchange(chunks_, chunk);
    const size_t blockBytes = (sizeClass + 1) * kGrain;
    std::byte* start = chunk + kGrain;
    for (size_t offset = (kChunkBytes - kGrain) / blockBytes * blockBytes; offset > 0;) {
        offset -= blockBytes;
        Give(start + offset, sizeClass);
    }
}

}  // namespace tactics

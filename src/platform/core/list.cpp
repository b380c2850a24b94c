#include "platform/core/list.h"

// Its macros do nothing without AddressSanitizer.
#include <sanitizer/asan_interface.h>

#include "platform/core/error.h"

namespace tactics {
namespace {

constexpr size_t kStoreGrain = 16;
constexpr size_t kStoreClasses = 16;  // up to 256 bytes; larger stores go to the heap
// On each thread: the stores of ten headless battles' units, which a frame may drop at once.
constexpr size_t kMostKeptBytes = 1 << 20;

struct SpareStore {
    SpareStore* next;
};

/// Plain data, so that it lasts as long as its thread and never needs making.
struct SpareStores {
    SpareStore* first[kStoreClasses];
    size_t keptBytes;
    bool isClosed;  // the thread is ending: whatever is freed now goes back to the heap
    bool hasReaper;
};
constinit thread_local SpareStores spare{};

/// Hands the thread's kept stores back to the heap as the thread ends; whatever is freed after
/// that goes straight to the heap.
struct StoreReaper {
    StoreReaper() = default;
    StoreReaper(const StoreReaper&) = delete;
    StoreReaper& operator=(const StoreReaper&) = delete;
    ~StoreReaper() {
        spare.isClosed = true;
        for (size_t sizeClass = 0; sizeClass < kStoreClasses; ++sizeClass) {
            while (SpareStore* store = spare.first[sizeClass]) {
                ASAN_UNPOISON_MEMORY_REGION(store, (sizeClass + 1) * kStoreGrain);
                spare.first[sizeClass] = store->next;
                ::operator delete(store);
            }
        }
        spare.keptBytes = 0;
    }
};

}  // namespace

void* TakeStore(size_t size) {
    const size_t sizeClass = (size - 1) / kStoreGrain;
    if (size == 0 || sizeClass >= kStoreClasses) {
        return ::operator new(size);
    }
    SpareStore* store = spare.first[sizeClass];
    if (!store) {
        return ::operator new((sizeClass + 1) * kStoreGrain);
    }
    ASAN_UNPOISON_MEMORY_REGION(store, (sizeClass + 1) * kStoreGrain);
    spare.first[sizeClass] = store->next;
    spare.keptBytes -= (sizeClass + 1) * kStoreGrain;
    // The next store of the size was freed long ago, most likely, and is out of the cache; asked
    // for now, it is there when it is taken.
    __builtin_prefetch(store->next, 1);
    return store;
}

void GiveStore(void* store, size_t size) {
    const size_t sizeClass = (size - 1) / kStoreGrain;
    if (size == 0 || sizeClass >= kStoreClasses || spare.isClosed ||
        spare.keptBytes >= kMostKeptBytes) {
        ::operator delete(store);
        return;
    }
    if (!spare.hasReaper) {
        spare.hasReaper = true;
        static thread_local const StoreReaper reaper;
    }
    auto* kept = static_cast<SpareStore*>(store);
    kept->next = spare.first[sizeClass];
    spare.first[sizeClass] = kept;
    spare.keptBytes += (sizeClass + 1) * kStoreGrain;
    // The link stays readable, so that the leak checker can follow the list.
    ASAN_POISON_MEMORY_REGION(kept + 1, (sizeClass + 1) * kStoreGrain - sizeof(SpareStore));
}

void ThrowNoCollection() {
    throw Error("a list or dictionary is needed, but there is none");
}

uint64_t NextRevision() {
    static uint64_t last = 0;
    return ++last;
}

void ThrowBadIndex(int index, int count) {
    throw Error("index {} is outside a list of {}", index, count);
}

}  // namespace tactics

#include "platform/core/list.h"

#include "platform/core/error.h"

namespace tactics {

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

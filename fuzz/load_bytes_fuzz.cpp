// The stored byte-array stream that CMgrRes.LoadBytes reads from the content cache.
#include "client.h"
#include "frame/content/files.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const std::optional<Bytes> bytes = ReadSerializedBytes(fuzz::AsText(data, size))) {
        if (bytes->size() > size) {
            std::abort();
        }
    }
    return 0;
}

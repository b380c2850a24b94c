// A template file, read into its asleep object tree by the object reader.
#include "client.h"
#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/core/error.h"
#include "platform/scene/world.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    const std::string path = "Fuzzed.prefab";
    const Bytes bytes(fuzz::AsText(data, size));
    try {
        const Ref<Asset> loaded = Template::Load({Service<Package>(), path, bytes});
        if (!loaded || !RootOf(loaded.As<Template>())) {
            std::abort();
        }
    } catch (const Error&) {
    }
    World::Current().RunFrame(1.0 / 30);
    fuzz::ExpectNothingUncaught();
    return 0;
}

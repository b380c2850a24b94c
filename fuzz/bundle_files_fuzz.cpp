// The files of a bundle as its loaders get them once the zip is opened: each is loaded as every
// kind that its extension makes, with references among them, and a template is woken as a copy.
#include "client.h"
#include "files.h"
#include "platform/assets/template.h"
#include "platform/render/sprite.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/world.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    {
        fuzz::Files files(fuzz::AsText(data, size), "Fuzzed.prefab");
        for (const std::string& path : files.Paths()) {
            const Ref<Asset> asset = files.Load(path, ClassOf<Asset>());
            files.Load(path, ClassOf<Sprite>());
            if (const Ref<Template> loaded = asset.As<Template>()) {
                Instantiate(*loaded->Root())->Destroy();
            }
        }
    }
    World::Current().RunFrame(1.0 / 30);
    UnloadUnusedAssets();
    fuzz::ExpectNothingUncaught();
    return 0;
}

// A template file, read into its asleep object tree by the object reader, and a copy of it woken.
// Its references resolve among the files that follow it in the input and in a package that holds
// a template, a picture and a text.
#include "client.h"
#include "files.h"
#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/render/texture.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/world.h"

using namespace tactics;

namespace {

void FillPackage() {
    [[maybe_unused]] static const bool filled = [] {
        const std::string app = fuzz::Scratch() + "/app/";
        std::filesystem::create_directories(app + "Props");
        ReplaceFile(app + "Props/Dot.png", New<Texture>(2, 2)->EncodeToPng());
        ReplaceFile(app + "Props/Sign.txt", "hello");
        ReplaceFile(app + "Props/Lamp.prefab", R"({"name": "Lamp", "layer": "UI",
            "components": [{"type": "SpriteRenderer", "sprite": "Dot.png", "color": "#FF0000FF"}],
            "children": [{"name": "Bulb", "scale": 2, "children": [{"name": "Glow"}]}]})");
        return true;
    }();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    FillPackage();
    const std::string path = "Fuzzed.prefab";
    fuzz::Files files(fuzz::AsText(data, size), path);
    const Bytes bytes = files.ReadBytes(path).value_or("");
    try {
        const Ref<Asset> loaded = Template::Load({files, path, bytes});
        if (!loaded || !RootOf(loaded.As<Template>())) {
            std::abort();
        }
        Instantiate(*RootOf(loaded.As<Template>()))->Destroy();
    } catch (const Error&) {
    }
    World::Current().RunFrame(1.0 / 30);
    UnloadUnusedAssets();
    fuzz::ExpectNothingUncaught();
    return 0;
}

// A scene's list of objects, with the files that it refers to in the package beside it: loaded
// beside the running scene, woken, and unloaded again.
#include <filesystem>

#include "client.h"
#include "files.h"
#include "platform/assets/scene_loading.h"
#include "platform/assets/template.h"
#include "platform/core/file.h"
#include "platform/scene/world.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    const std::string package = fuzz::Scratch() + "/app/";
    const fuzz::Files files(fuzz::AsText(data, size), "Scenes/Fuzzed.scene");
    for (const std::string& path : files.Paths()) {
        if (StaysInside(path) && !path.starts_with('/') && !path.empty()) {
            try {
                ReplaceFile(package + path, *files.ReadBytes(path));
            } catch (const std::exception&) {
                // A path that cannot be a file here, such as one below another file's name.
            }
        }
    }
    if (LoadScene("Fuzzed", SceneLoadMode::Add)) {
        World::Current().RunFrame(1.0 / 30);
        World::Current().RunFrame(1.0 / 30);
        UnloadSceneAsync("Fuzzed");
    }
    World::Current().RunFrame(1.0 / 30);
    World::Current().RunFrame(1.0 / 30);
    UnloadUnusedAssets();
    std::filesystem::remove_all(package);
    std::filesystem::create_directories(package);
    fuzz::ExpectNothingUncaught();
    return 0;
}

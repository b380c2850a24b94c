/*
 * Makes assets, bundles and scene operations known to the registry by name, and enters the file
 * types for text and templates. DescribeAssets does both, so FindAssetType knows these extensions
 * only after it has run.
 */
#include "platform/assets/bundle.h"
#include "platform/assets/package.h"
#include "platform/assets/scene_loading.h"
#include "platform/assets/template.h"
#include "platform/bindings.h"
#include "platform/core/file.h"
#include "platform/reflect/registry.h"

namespace tactics {
namespace {

Ref<Asset> LoadText(const AssetFile& file) {
    const Ref<TextAsset> asset = New<TextAsset>();
    // The file's bytes are only borrowed for the time of the load, so the asset needs its own.
    asset->text = file.bytes;
    return asset;
}

}  // namespace

void DescribeAssets(Registry& registry) {
    registry.Class<Asset, Record>("Asset").Property("name", &Asset::name);
    // Both properties show the same stored bytes; only "text" leaves out a byte order mark.
    registry.Record<TextAsset, Asset>("TextAsset")
        .Property("text", [](TextAsset& self) { return WithoutByteOrderMark(self.text); })
        .Property("bytes", [](TextAsset& self) { return std::string_view(self.text); });
    registry.Record<Template, Asset>("Template").Property("root", &Template::Root);
    registry.Record<AssetBundle>("AssetBundle")
        .Method(
            "LoadAsset",
            [](AssetBundle& self, std::string_view name, const ClassInfo* type) {
                // The type comes as a pointer so that it can have a default. A call without one
                // accepts any Asset.
                return self.LoadAsset(name, *type);
            },
            &ClassOf<Asset>())
        .Method("Unload", &AssetBundle::Unload);
    registry.Enum<SceneLoadMode>(
        "SceneLoadMode", {{"Replace", SceneLoadMode::Replace}, {"Add", SceneLoadMode::Add}});
    registry.Class<SceneOperation, Record>("SceneOperation")
        .Property("allowActivation", &SceneOperation::allowActivation)
        .Property("progress", &SceneOperation::Progress)
        .Property("isDone", &SceneOperation::IsDone);
    // The default mode is given again because a function pointer does not carry the default
    // arguments of its declaration.
    registry.Statics("")
        .StaticMethod("LoadScene", &LoadScene, SceneLoadMode::Replace)
        .StaticMethod("LoadSceneAsync", &LoadSceneAsync, SceneLoadMode::Replace)
        .StaticMethod(
            "LoadResource",
            [](std::string_view name, const ClassInfo* type) {
                return Service<Package>().LoadResource(name, *type);
            },
            &ClassOf<Asset>());

    // If another class is entered for one of these extensions, the order of the calls decides
    // which of the two a load for any Asset gets.
    for (const char* extension : {".txt", ".bytes", ".json", ".srt"}) {
        AddAssetType(extension, ClassOf<TextAsset>(), &LoadText);
    }
    AddAssetType(kTemplateExtension, ClassOf<Template>(), &Template::Load);
}

}  // namespace tactics

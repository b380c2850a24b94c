#include "frame/content/paths.h"

#include <filesystem>
#include <span>

#include "platform/assets/bundle.h"
#include "platform/core/file.h"
#include "platform/device/device.h"
#include "platform/scene/world.h"

namespace tactics::Vexo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlatformFolders[] = {"android", "ios"};
constexpr const char* kLanguageFolders[] = {"cn", "tw", "en", "jp"};

std::string FolderOf(std::span<const char* const> folders, int value, std::string_view what) {
    if (value < 0 || value >= std::ssize(folders)) {
        throw Error("{} is no {}", value, what);
    }
    return folders[value];
}

}  // namespace

VexoPath::Folders::Folders()
    : AssetPath(WithForwardSlashes(Service<Device>().packagePath)),
      AssetName(FileName(AssetPath)),
      ProjectPath(fs::path(AssetPath).parent_path()) {}

std::string VexoPath::GetResPath(Platform platform, Language lan) {
    return fmt::format("{}/{}/{}/{}{}", _Remote, GetResPlatformEx(platform), GetResLangEx(lan),
                       _Stamp, _Stamp.empty() ? "" : "/");
}

std::string VexoPath::GetResPlatformEx(Platform platform) {
    return FolderOf(kPlatformFolders, static_cast<int>(platform), "platform");
}

std::string VexoPath::GetResLangEx(Language lan) {
    return FolderOf(kLanguageFolders, static_cast<int>(lan), "language");
}

std::string VexoPath::GetExportFinalPath(Platform platform, Language lan) {
    return JoinPath(VexoConfig::Instance()->AB_Final, GetResPath(platform, lan));
}

std::string VexoPath::GetAssetPath(std::string_view fullPath) {
    return ReplaceAll(fullPath, Service<Folders>().ProjectPath + "/", "");
}

std::string VexoPath::CreateAssetsPath(std::string_view fullPath) {
    const int prefix = CharacterCount(Service<Folders>().AssetName) + 1;
    if (CharacterCount(fullPath) < prefix) {
        throw Error("\"{}\" is shorter than the asset folder's name", fullPath);
    }
    return std::string(Characters(fullPath, prefix));
}

std::string VexoPath::CreateAssetName(std::string_view assetPath) {
    const std::string name = CreateAssetsPath(assetPath);
    return name.ends_with(_Ext) ? name : name + _Ext;
}

void VexoPath::DeleteEmptyDirectory(const std::string& path) {
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        if (entry.is_directory() && !entry.is_symlink()) {
            DeleteEmptyDirectory(entry.path());
        }
    }
    if (fs::is_empty(path)) {
        fs::remove(path);
    }
}

Ref<Asset> VexoPath::LoadMainManifestByPath(const std::string& path) {
    const Ref<AssetBundle> bundle = IsFile(path) ? AssetBundle::FromFile(path) : nullptr;
    return bundle ? bundle->LoadAsset("AssetBundleManifest", ClassOf<Asset>()) : nullptr;
}

}  // namespace tactics::Vexo

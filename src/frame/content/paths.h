#pragma once

#include <string>
#include <string_view>

#include "frame/content/config.h"

namespace tactics::Vexo {

/// The naming scheme that the content cache and the content server share.
class VexoPath {
public:
    using Platform = VexoConfig::EResPlatform;
    using Language = VexoConfig::EResLang;

    // Scripts may overwrite these.
    static inline std::string _Ext = "_ab";
    static inline std::string _Remote = "vexo";
    static inline std::string _Stamp = "ab";
    static inline std::string _Manifest = ".manifest";
    static inline std::string _Dep = "dep";
    static inline std::string _Ver = "ver";
    static inline std::string _Ov = "ov";
    static inline std::string _PatchHash = "patchhash";

    /// Taken from the application package's path on first use.
    struct Folders {
        Folders();

        std::string AssetPath;
        std::string AssetName;    // its last component
        std::string ProjectPath;  // its parent
    };

    /// The relative cache folder; the client always uses "vexo/android/cn/ab/".
    static std::string GetResPath(Platform platform = Platform::Android,
                                  Language lan = Language::Cn);
    static std::string GetResPlatformEx(Platform platform);
    static std::string GetResLangEx(Language lan);
    static std::string GetExportFinalPath(Platform platform, Language lan);

    // For building content; nothing at run time calls these.
    static std::string GetAssetPath(std::string_view fullPath);
    static std::string CreateAssetsPath(std::string_view fullPath);
    static std::string CreateAssetName(std::string_view assetPath);
    /// Deletes the folders at and below `path` that hold no file at any depth.
    static void DeleteEmptyDirectory(const std::string& path);
    /// The asset "AssetBundleManifest" of the bundle at `path`, or none.
    static Ref<Asset> LoadMainManifestByPath(const std::string& path);
};

}  // namespace tactics::Vexo

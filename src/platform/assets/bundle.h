#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset_source.h"

namespace tactics {

/// A zip of assets, held in memory: it keeps no file open, and one file may be loaded twice.
/// While it is loaded, other content can refer to its assets by path.
class AssetBundle : public SharedRecord, public AssetSource {
public:
    /// None, with an error in the log, when the file is missing or damaged.
    static Ref<AssetBundle> FromFile(const std::string& path);
    static Ref<AssetBundle> FromBytes(std::string_view bytes, std::string_view nameForLog);

    explicit AssetBundle(std::map<std::string, Bytes> files);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle() override;

    bool Has(const std::string& path) const override { return files_.contains(path); }
    std::optional<Bytes> ReadBytes(const std::string& path) const override;

    /// By its file name, with or without the extension. None when the bundle lacks it or it cannot
    /// be a `type`.
    Ref<Asset> LoadAsset(std::string_view fileName, const ClassInfo& type);

    /// Empties the bundle. What was made from it stays.
    void Unload();

private:
    std::map<std::string, Bytes> files_;  // by their path in the content
};

/// Which loaded bundle holds which path. A service.
class LoadedBundles {
public:
    /// The one loaded last; null when none holds it.
    AssetBundle* Holding(const std::string& path) const;
    /// The path of the scene with this name; none when no loaded bundle holds one.
    OptionalText ScenePath(const std::string& sceneName) const;

private:
    friend class AssetBundle;

    std::unordered_map<std::string, std::vector<AssetBundle*>> byPath_;
};

}  // namespace tactics

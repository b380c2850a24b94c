/*
 * Unpacks a zip into a map from path to bytes and enters each path in LoadedBundles, through which
 * other content finds the bundle. That service holds plain pointers, so a bundle has to take
 * itself out before it dies; Unload does this, and the destructor calls it. Bundles with the same
 * path are listed in the order of loading, and the last one answers.
 */
#include "platform/assets/bundle.h"

#include "platform/assets/scene_loading.h"
#include "platform/assets/zip_archive.h"
#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

/// Unpacked. It keeps a small hostile file from filling the memory.
constexpr int64_t kMaxBundleBytes = int64_t{512} << 20;

}  // namespace

Ref<AssetBundle> AssetBundle::FromFile(const std::string& path) {
    const std::optional<Bytes> bytes = TryReadFile(path);
    if (!bytes) {
        LogError("the bundle {} cannot be read", path);
        return nullptr;
    }
    return FromBytes(*bytes, path);
}

Ref<AssetBundle> AssetBundle::FromBytes(std::string_view bytes, std::string_view nameForLog) {
    try {
        const ZipReader zip = ZipReader::OpenBytes(bytes);
        std::map<std::string, Bytes> files;
        int64_t room = kMaxBundleBytes;
        for (int i = 0; i < zip.Count(); ++i) {
            const ZipReader::Entry entry = zip.EntryAt(i);
            // The stated size is checked before the entry is unpacked. A negative size is ruled
            // out first, as it would add room. Two entries of 300 MiB leave 212 and then -88,
            // which ends the load.
            if (entry.size < 0 || (room -= entry.size) < 0) {
                throw Error("it is too large");
            }
            // A later entry with the same name replaces the earlier one, though both have used up
            // room.
            files[entry.name] = zip.Read(i);
        }
        return New<AssetBundle>(std::move(files));
    } catch (const Error& error) {
        LogError("the bundle {} is damaged: {}", nameForLog, error.what());
        return nullptr;
    }
}

AssetBundle::AssetBundle(std::map<std::string, Bytes> files) : files_(std::move(files)) {
    for (const auto& [path, bytes] : files_) {
        Service<LoadedBundles>().byPath_[path].push_back(this);
    }
}

AssetBundle::~AssetBundle() {
    // Unload needs a service, so it is left out when there is no World.
    if (World::Exists()) {
        Unload();
    }
}

std::optional<Bytes> AssetBundle::ReadBytes(const std::string& path) const {
    const auto found = files_.find(path);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

Ref<Asset> AssetBundle::LoadAsset(std::string_view fileName, const ClassInfo& type) {
    for (const auto& [path, bytes] : files_) {
        const std::string_view own = FileName(path);
        if (own == fileName || WithoutExtension(own) == fileName) {
            // A match that cannot be loaded as `type` does not end the search. With "icon.json"
            // and "icon.png", a request for "icon" as an image passes over the first. Files are
            // tried in the order of their paths.
            if (Ref<Asset> asset = Load(path, type)) {
                return asset;
            }
        }
    }
    return nullptr;
}

void AssetBundle::Unload() {
    auto& byPath = Service<LoadedBundles>().byPath_;
    for (const auto& [path, bytes] : files_) {
        std::erase(byPath[path], this);
        // An empty list must not stay: Holding calls back() on the list it finds, and ScenePath
        // takes an entry as proof that a bundle has the path.
        if (byPath[path].empty()) {
            byPath.erase(path);
        }
    }
    // With no files left, a second Unload, such as the destructor's, finds nothing to take out.
    files_.clear();
    DropAll();
}

AssetBundle* LoadedBundles::Holding(const std::string& path) const {
    const auto found = byPath_.find(path);
    return found == byPath_.end() ? nullptr : found->second.back();
}

OptionalText LoadedBundles::ScenePath(const std::string& sceneName) const {
    for (const auto& [path, bundles] : byPath_) {
        if (IsSceneFile(path) && WithoutExtension(FileName(path)) == sceneName) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace tactics

/*
 * Turns paths into shared assets. Load picks the asset type by extension, returns the kept asset
 * if it is intact, and otherwise reads the bytes through the subclass and runs the loader. A
 * loader may come back to Load for the files it refers to. Each Error ends at the Load it arose
 * in, as a log entry and a null result.
 */
#include "platform/assets/asset_source.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/log.h"

namespace tactics {
namespace {

/// Marks a file as being loaded, so that files which refer to each other end in an error.
class Loading {
public:
    Loading(const std::string& path, const AssetType* type) {
        constexpr size_t kMaxNesting = 32;
        const std::pair key(path, type);
        // A load inside 32 others throws as well, so a long chain without a repeat also ends.
        if (std::count(stack_.begin(), stack_.end(), key) > 0 || stack_.size() == kMaxNesting) {
            throw Error("it refers to itself");
        }
        // Pushed last, since the destructor does not run when the constructor throws.
        stack_.push_back(key);
    }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    ~Loading() { stack_.pop_back(); }

private:
    static inline std::vector<std::pair<std::string, const AssetType*>> stack_;
};

}  // namespace

Ref<Asset> AssetSource::Load(const std::string& path, const ClassInfo& type) {
    const AssetType* assetType = FindAssetType(Extension(path), type);
    if (!assetType) {
        return nullptr;
    }
    const Key key(path, assetType);
    if (const auto kept = assets_.find(key); kept != assets_.end() && kept->second->IsIntact()) {
        return kept->second;
    }
    try {
        const std::optional<Bytes> bytes = ReadBytes(path);
        if (!bytes) {
            return nullptr;
        }
        const Loading loading(path, assetType);
        Ref<Asset> asset = assetType->loader({*this, path, *bytes});
        asset->name = WithoutExtension(FileName(path));
        // This also replaces a kept asset that is no longer intact.
        return assets_[key] = std::move(asset);
    } catch (const Error& error) {
        LogError("{}: {}", path, error.what());
        return nullptr;
    }
}

bool AssetSource::DropUnused() {
    // Dropping an asset may free another that only it held, so a further call can find more.
    return std::erase_if(assets_, [](const auto& entry) { return entry.second.IsOnlyOwner(); }) > 0;
}

std::vector<std::string> ReferenceCandidates(std::string_view from, std::string_view reference) {
    namespace fs = std::filesystem;
    return {(fs::path(from).parent_path() / reference).lexically_normal(), std::string(reference)};
}

}  // namespace tactics

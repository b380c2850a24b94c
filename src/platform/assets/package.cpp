/*
 * Serves files from the package folder that the Device names. ReadBytes goes through Has, so both
 * accept the same paths. LoadResource has to find the extension first and then uses the common
 * Load.
 */
#include "platform/assets/package.h"

#include <filesystem>
#include <set>

#include "platform/core/file.h"
#include "platform/device/device.h"

namespace tactics {
namespace {

std::string FullPath(std::string_view path) {
    return fmt::format("{}/{}", Service<Device>().packagePath, path);
}

}  // namespace

bool Package::Has(const std::string& path) const {
    // Without a package folder, FullPath would start at the root of the file system, so that case
    // is ruled out first.
    return !Service<Device>().packagePath.empty() && StaysInside(path) && IsFile(FullPath(path));
}

std::optional<Bytes> Package::ReadBytes(const std::string& path) const {
    return Has(path) ? TryReadFile(FullPath(path)) : std::nullopt;
}

Ref<Asset> Package::LoadResource(std::string_view name, const ClassInfo& type) {
    namespace fs = std::filesystem;
    const std::string stem = fmt::format("Resources/{}", name);
    // Sorted, so that the choice does not hang on the folder's own order: ".json" is tried before
    // ".png".
    std::set<std::string> extensions;
    std::error_code noSuchFolder;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    for (const auto& file :
         fs::directory_iterator(fs::path(FullPath(stem)).parent_path(), noSuchFolder)) {
        if (file.path().stem() == FileName(stem)) {
            extensions.insert(file.path().extension());
        }
    }
    for (const std::string& extension : extensions) {
        if (Ref<Asset> asset = Load(stem + extension, type)) {
            return asset;
        }
    }
    return nullptr;
}

}  // namespace tactics

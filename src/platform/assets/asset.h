#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/text.h"
#include "platform/reflect/class_info.h"
#include "platform/reflect/deep_copy.h"

namespace tactics {

class AssetSource;

/// Content that is loaded once and shared. What was made from a bundle outlives the bundle.
class Asset : public SharedRecord {
public:
    /// The file's name without its extension.
    std::string name;

    /// One that is not gets loaded afresh when it is next asked for.
    virtual bool IsIntact() const { return true; }
};

/// A ".txt", ".bytes", ".json" or ".srt" file.
struct TextAsset : Asset {
    Bytes text;
};

/// The file that a loader is to turn into an asset.
struct AssetFile {
    AssetSource& source;
    const std::string& path;
    const Bytes& bytes;
};

/// Throws an Error for a bad file; the caller adds the file's name.
using AssetLoader = Ref<Asset> (*)(const AssetFile& file);

/// Says that files with this extension (".png") can be loaded as a `type`. An extension may serve
/// several types; a load that asks for any asset gets the first. For the life of the process.
void AddAssetType(std::string_view extension, const ClassInfo& type, AssetLoader loader);

struct AssetType {
    std::string extension;
    const ClassInfo* type;
    AssetLoader loader;
};

/// Makes what a reference in content to a missing or broken asset of exactly that type gets in
/// place of none, where none would still show something: an image without a sprite is a plain
/// box, a text without a font takes the default one. The stand-in shows nothing.
using AssetStandIn = Ref<Asset> (*)();
void SetAssetStandIn(const ClassInfo& type, AssetStandIn make);
/// None for a type without one.
Ref<Asset> MakeAssetStandIn(const ClassInfo& type, std::string_view name);

/// Null when no such file can be a `wanted`.
const AssetType* FindAssetType(std::string_view extension, const ClassInfo& wanted);

/// The loader for a JSON file that holds the fields of a described asset class.
Ref<Asset> LoadDescribedAsset(const AssetFile& file, const ClassInfo& type);

template <class T>
void AddDescribedAssetType(std::string_view extension) {
    AddAssetType(extension, ClassOf<T>(),
                 [](const AssetFile& file) { return LoadDescribedAsset(file, ClassOf<T>()); });
}

}  // namespace tactics

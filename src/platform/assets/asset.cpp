#include "platform/assets/asset.h"

#include <deque>

#include "platform/assets/content_reader.h"

namespace tactics {
namespace {

std::deque<AssetType>& AssetTypes() {
    static std::deque<AssetType> types;
    return types;
}

}  // namespace

void AddAssetType(std::string_view extension, const ClassInfo& type, AssetLoader loader) {
    AssetTypes().push_back({std::string(extension), &type, loader});
}

const AssetType* FindAssetType(std::string_view extension, const ClassInfo& wanted) {
    for (const AssetType& candidate : AssetTypes()) {
        if (candidate.extension == extension && candidate.type->IsA(wanted)) {
            return &candidate;
        }
    }
    return nullptr;
}

Ref<Asset> LoadDescribedAsset(const AssetFile& file, const ClassInfo& type) {
    const Json json = Json::Parse(file.bytes);
    Ref<Asset> asset = static_cast<Asset*>(type.makeRecord().GetRecord());
    Object* self = asset.Get();
    if (!type.readJson || !type.readJson(json, self)) {
        ContentReader(file).ReadFields(json, type, self);
    }
    return asset;
}

}  // namespace tactics

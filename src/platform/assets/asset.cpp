#include "platform/assets/asset.h"

#include <deque>
#include <utility>
#include <vector>

#include "platform/assets/content_reader.h"

namespace tactics {
namespace {

std::deque<AssetType>& AssetTypes() {
    // A deque, because FindAssetType hands out pointers to its elements and AssetSource keeps them
    // in its keys. Adding at the end of a deque leaves them valid.
    static std::deque<AssetType> types;
    return types;
}

std::vector<std::pair<const ClassInfo*, AssetStandIn>>& StandIns() {
    static std::vector<std::pair<const ClassInfo*, AssetStandIn>> standIns;
    return standIns;
}

}  // namespace

void AddAssetType(std::string_view extension, const ClassInfo& type, AssetLoader loader) {
    AssetTypes().push_back({std::string(extension), &type, loader});
}

void SetAssetStandIn(const ClassInfo& type, AssetStandIn make) {
    StandIns().emplace_back(&type, make);
}

Ref<Asset> MakeAssetStandIn(const ClassInfo& type, std::string_view name) {
    for (const auto& [standInType, make] : StandIns()) {
        if (standInType == &type) {
            Ref<Asset> standIn = make();
            standIn->name = name;
            return standIn;
        }
    }
    return nullptr;
}

const AssetType* FindAssetType(std::string_view extension, const ClassInfo& wanted) {
    for (const AssetType& candidate : AssetTypes()) {
        // A class derived from `wanted` passes too, but a base of it does not.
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
    // The generic field reader also takes over when the class's own readJson returns false.
    if (!type.readJson || !type.readJson(json, self)) {
        ContentReader(file).ReadFields(json, type, self);
    }
    return asset;
}

}  // namespace tactics

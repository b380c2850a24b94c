#include "frame/content/records.h"

#include "platform/core/number.h"
#include "platform/device/device.h"
#include "platform/scene/world.h"

namespace tactics::Vexo {
namespace {

const std::string& FullNameOf(const VerAssetData& entry) {
    if (!entry.fullName) {
        throw Error("an entry of the version list has no full name");
    }
    return *entry.fullName;
}

const std::string& FullNameOf(const VexoDepData& entry) {
    return entry.fullPath;
}

template <class Entry>
Ref<Entry> FindByFullName(const List<Ref<Entry>>& list,
                          const Dictionary<std::string, Ref<Entry>>& index, IndexStamp& stamp,
                          const std::string& fullName) {
    // Built again after any change of the list, of the index or of a full name, not only when
    // the counts differ: an entry replaced or renamed in place would still be found under the
    // old name, and the new one not at all.
    const auto present = [&] {
        return IndexStamp{list.Revision(), index.Revision(), Entry::renameCount};
    };
    if (stamp != present()) {
        index.Clear();
        for (const Ref<Entry>& entry : list) {
            index.Add(FullNameOf(*entry), entry);
        }
        stamp = present();
    }
    return index.ValueOr(fullName, nullptr);
}

}  // namespace

void VerAssetData::SetFullName(OptionalText name) {
    fullName = std::move(name);
    ++renameCount;
}

void VexoDepData::SetFullPath(std::string path) {
    fullPath = std::move(path);
    ++renameCount;
}

Ref<VerAssetData> VexoVersion::FindByLowName(const OptionalText& lowName) const {
    for (const Ref<VerAssetData>& entry : list.View()) {
        if (entry->lowName == lowName) {
            return entry;
        }
    }
    return nullptr;
}

int VexoVersion::GetVer(const OptionalText& lowName) const {
    const Ref<VerAssetData> entry = FindByLowName(lowName);
    return entry ? entry->ver : 0;
}

OptionalText VexoVersion::GetHash(const OptionalText& lowName) const {
    const Ref<VerAssetData> entry = FindByLowName(lowName);
    return entry ? entry->hash : std::nullopt;
}

Ref<VerAssetData> VexoVersion::GetDataByFullName(const std::string& fullName) {
    return FindByFullName(list, cacheDic, stamp_, fullName);
}

int VexoVersion::GetPlavoAppVersion() const {
    const std::string version = Service<Device>().Version();
    const std::vector<std::string> parts = Split(version, '.');
    if (parts.size() < 3) {
        throw Error("the application's version \"{}\" has fewer than three parts", version);
    }
    return WrapAdd(WrapAdd(WrapMul(ParseInt(parts[0]), 1000), WrapMul(ParseInt(parts[1]), 100)),
                   ParseInt(parts[2]));
}

List<Ref<VexoDepData>> VexoDependent::GetAll(int type) const {
    List<Ref<VexoDepData>> all;
    for (const Ref<VexoDepData>& asset : assets) {
        if (type == 0 || type == static_cast<int>(asset->type)) {
            all.Add(asset);
            for (const Ref<VexoDepData>& dependency : asset->deps) {
                all.Add(dependency);
            }
        }
    }
    return all;
}

Ref<VexoDepData> VexoDependent::GetData(std::string_view lowName) const {
    const auto isWanted = [lowName](const Ref<VexoDepData>& entry) {
        return entry->lowName == lowName;
    };
    for (const Ref<VexoDepData>& asset : assets.View()) {
        if (isWanted(asset) ||
            std::any_of(asset->deps.View().begin(), asset->deps.View().end(), isWanted)) {
            return asset;
        }
    }
    return nullptr;
}

Ref<VexoDepData> VexoDependent::GetDataByFullName(const std::string& fullPath) {
    return FindByFullName(assets, cacheDic, stamp_, fullPath);
}

}  // namespace tactics::Vexo

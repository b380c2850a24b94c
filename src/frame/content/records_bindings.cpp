/*
 * Registers the Vexo content records with the registry under dotted string names, so that their
 * fields and lookups can be reached by name. One entry function describes the version records, the
 * dependency records and the patch record in turn, and a small template adds the file type enum
 * that two of them each declare.
 */
#include "frame/bindings.h"
#include "frame/content/records.h"

namespace tactics {
namespace {

// Fits an enum that has None, AssetBundle and Copy; one that lacks any of them fails to compile
// here. The two Type enums are distinct C++ types, so each needs its own call and its own name.
template <class Type>
void DescribeFileType(Registry& registry, std::string_view name) {
    registry.Enum<Type>(
        name, {{"None", Type::None}, {"AssetBundle", Type::AssetBundle}, {"Copy", Type::Copy}});
}

}  // namespace

void DescribeContentRecords(Registry& registry) {
    using namespace Vexo;
    // Writes to fullName go through SetFullName, while lowName is bound as a plain member, so
    // assigning lowName does not run that setter.
    registry.Record<VerAssetData>("Vexo.VerAssetData")
        .Field(
            "fullName", [](VerAssetData& self) { return self.fullName; },
            &VerAssetData::SetFullName)
        .Field("lowName", &VerAssetData::lowName)
        .Field("hash", &VerAssetData::hash)
        .Field("ver", &VerAssetData::ver)
        .Field("size", &VerAssetData::size)
        .Field("type", &VerAssetData::type);
    DescribeFileType<VerAssetData::Type>(registry, "Vexo.VerAssetData.Type");
    registry.Record<VexoVersion>("Vexo.VexoVersion")
        .Field("ver", &VexoVersion::ver)
        .Field("appver", &VexoVersion::appver)
        .Field("size", &VexoVersion::size)
        .Field("platform", &VexoVersion::platform)
        .Field("lan", &VexoVersion::lan)
        .Field("list", &VexoVersion::list)
        .Property("cacheDic", &VexoVersion::cacheDic)
        .Method("GetVer", &VexoVersion::GetVer)
        .Method("GetHash", &VexoVersion::GetHash)
        .Method("GetDataByFullName", &VexoVersion::GetDataByFullName)
        .Method("GetPlavoAppVersion", &VexoVersion::GetPlavoAppVersion);
    // CMgrRes works from these same members: fullPath keys its bundle cache, lowName names the
    // file to open, hash is compared with fetched bytes, and deps lists what is loaded first.
    // Changing one on a live entry changes later loads.
    registry.Record<VexoDepData>("Vexo.VexoDepData")
        .Field(
            "fullPath", [](VexoDepData& self) { return self.fullPath; }, &VexoDepData::SetFullPath)
        .Field("lowName", &VexoDepData::lowName)
        .Field("hash", &VexoDepData::hash)
        .Field("type", &VexoDepData::type)
        .Field("deps", &VexoDepData::deps)
        .Method("GetAllDep", &VexoDepData::GetAllDep);
    DescribeFileType<VexoDepData::Type>(registry, "Vexo.VexoDepData.Type");
    registry.Record<VexoDependent>("Vexo.VexoDependent")
        .Field("assets", &VexoDependent::assets)
        .Method("GetAll", &VexoDependent::GetAll, 0)
        .Method("GetData", &VexoDependent::GetData)
        .Method("GetDataByFullName", &VexoDependent::GetDataByFullName);
    registry.Record<FirstPatchInfo>("Vexo.FirstPatchInfo")
        .Field("hash", &FirstPatchInfo::hash)
        .Field("size", &FirstPatchInfo::size);
}

}  // namespace tactics

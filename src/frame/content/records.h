#pragma once

#include <string>

#include "platform/core/dictionary.h"
#include "platform/core/record.h"
#include "platform/core/text.h"

// The records that the content server and the cache keep as JSON.

namespace tactics::Vexo {

/// One content file of a version list.
struct VerAssetData : Record {
    enum class Type { None, AssetBundle, Copy };

    /// Counts the times that scripts gave any entry another `fullName`; indexes watch it.
    static inline unsigned renameCount = 0;

    OptionalText fullName;
    OptionalText lowName;
    OptionalText hash;
    int ver = 0;
    int size = 0;
    Type type = Type::None;

    void SetFullName(OptionalText name);
};

/// One asset of the dependency manifest.
struct VexoDepData : Record {
    enum class Type { None, AssetBundle, Copy };

    /// As VerAssetData's, for `fullPath`.
    static inline unsigned renameCount = 0;

    std::string fullPath = "null";  // by which the asset is asked for
    std::string lowName = "null";   // of the bundle that holds it
    std::string hash = "null";      // of that bundle
    Type type = Type::None;
    /// The bundles to load first. Their own `deps` are not followed.
    List<Ref<VexoDepData>> deps;

    void SetFullPath(std::string path);
    List<Ref<VexoDepData>> GetAllDep() const { return deps.Copy(); }
};

/// What an index by full name was built from, to tell in constant time whether it is still true.
struct IndexStamp {
    uint64_t listRevision = 0;
    uint64_t indexRevision = 0;
    unsigned renameCount = 0;

    bool operator==(const IndexStamp&) const = default;
};

/// The version list: "ver" on the server, "localver" in the cache.
class VexoVersion : public Record {
public:
    int ver = 0;
    int appver = 0;
    int size = 0;
    OptionalText platform;
    OptionalText lan;
    List<Ref<VerAssetData>> list;
    Dictionary<std::string, Ref<VerAssetData>> cacheDic;

    /// 0 for a name that is not listed.
    int GetVer(const OptionalText& lowName) const;
    OptionalText GetHash(const OptionalText& lowName) const;
    /// A full name that is listed twice makes every such lookup an error.
    Ref<VerAssetData> GetDataByFullName(const std::string& fullName);
    /// The application's version "a.b.c" as a × 1000 + b × 100 + c.
    int GetPlavoAppVersion() const;

    /// The first entry with that `lowName`, or none.
    Ref<VerAssetData> FindByLowName(const OptionalText& lowName) const;

private:
    IndexStamp stamp_;
};

/// The dependency manifest, "dep".
class VexoDependent : public Record {
public:
    List<Ref<VexoDepData>> assets;

    /// Every asset of that type (0: of any), each followed by its dependencies, repeats and all.
    List<Ref<VexoDepData>> GetAll(int type = 0) const;
    /// The first asset whose own bundle, or one of whose dependencies, is this bundle.
    Ref<VexoDepData> GetData(std::string_view lowName) const;
    /// A full path that is listed twice makes every such lookup an error.
    Ref<VexoDepData> GetDataByFullName(const std::string& fullPath);

private:
    Dictionary<std::string, Ref<VexoDepData>> cacheDic;
    IndexStamp stamp_;
};

/// Describes the first content package.
struct FirstPatchInfo : Record {
    OptionalText hash;
    int size = 0;
};

}  // namespace tactics::Vexo

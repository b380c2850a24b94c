#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/core/list.h"

namespace tactics::Vexo {

struct VexoBuildFilter : Record {
    bool Enbale = true;
    std::string Path;
    /// A file pattern for the content build.
    std::string Filter;
};

/// Where content comes from: the built-in resource "VexoConfig".
struct VexoConfig : Asset {
    enum class EResPlatform { Android, Ios };
    enum class EResLang { Cn, Tw, En, Jp };
    enum class EResChannel { Normal, Brisko };

    /// None when the package has no configuration.
    static Ref<VexoConfig> Instance();

    std::string AB_Final;  // output root of the content build
    std::string AB_Url;
    std::string AB_Url_Test;
    std::string AB_Manifest;  // the file under either address that names the current version
    List<Ref<VexoBuildFilter>> Filters;
    List<Ref<VexoBuildFilter>> SubPackageFilters;
    EResChannel CurChannel = EResChannel::Normal;
};

}  // namespace tactics::Vexo

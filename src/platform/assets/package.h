#pragma once

#include <string>
#include <string_view>

#include "platform/assets/asset_source.h"
#include "platform/scene/world.h"

namespace tactics {

/// The files that ship with the application, by their path in its package. A service.
class Package : public AssetSource {
public:
    bool Has(const std::string& path) const override;
    std::optional<Bytes> ReadBytes(const std::string& path) const override;

    /// A built-in resource by its path below "Resources/" without the extension; none when absent.
    Ref<Asset> LoadResource(std::string_view name, const ClassInfo& type);
};

template <class T>
Ref<T> LoadResource(std::string_view name) {
    return static_cast<T*>(Service<Package>().LoadResource(name, ClassOf<T>()).Get());
}

}  // namespace tactics

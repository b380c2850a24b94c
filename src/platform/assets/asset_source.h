#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace tactics {

/// Files by path, and the assets made from them: a bundle, or the application package.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool Has(const std::string& path) const = 0;
    /// None when there is no such file.
    virtual std::optional<Bytes> ReadBytes(const std::string& path) const = 0;

    /// Made once and then kept. None when there is no such file or it cannot be a `type`; none,
    /// with an error in the log that names the file and the place, when it is bad.
    Ref<Asset> Load(const std::string& path, const ClassInfo& type);

    template <class T>
    Ref<T> Load(const std::string& path) {
        return static_cast<T*>(Load(path, ClassOf<T>()).Get());
    }

    /// Lets go of the kept assets that nothing else holds. Returns whether there were any.
    bool DropUnused();

protected:
    void DropAll() { assets_.clear(); }

private:
    using Key = std::pair<std::string, const AssetType*>;

    std::map<Key, Ref<Asset>> assets_;
};

/// The paths that a reference in the file `from` may mean, in order: the one beside the file, then
/// the one from the top of the content.
std::vector<std::string> ReferenceCandidates(std::string_view from, std::string_view reference);

}  // namespace tactics

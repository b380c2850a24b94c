#pragma once

#include "platform/assets/asset.h"
#include "platform/reflect/json_mapping.h"

namespace tactics {

/// Reads the JSON of a content file, where a text in place of an asset is the path of that asset:
/// beside the file or from the top of the content, in the file's own source, in any loaded bundle
/// or in the application package. An unknown key or a missing asset is a warning.
class ContentReader : public JsonReader {
public:
    explicit ContentReader(const AssetFile& file) : file_(file) {}

protected:
    /// The top object of the template at that path.
    AnyHandle FindEntity(const Json& reference, const ClassInfo& type) override;
    AnyRef FindRecord(const Json& reference, const ClassInfo& type) override;
    void OnUnknownKey(const Json::Member& member, const ClassInfo& type) override;

    void Warn(const Json& place, std::string_view message) const;

private:
    const AssetFile& file_;
};

}  // namespace tactics

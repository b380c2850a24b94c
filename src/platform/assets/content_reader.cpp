#include "platform/assets/content_reader.h"

#include "platform/assets/bundle.h"
#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/core/file.h"
#include "platform/core/log.h"

namespace tactics {

// The result belongs to the shared template itself, not to a copy of it.
AnyHandle ContentReader::FindEntity(const Json& reference, const ClassInfo& type) {
    const AnyRef found = FindRecord(reference, ClassOf<Template>());
    return found ? EntityOfClass(*static_cast<Template*>(found.GetRecord())->Root(), type)
                 : AnyHandle();
}

AnyRef ContentReader::FindRecord(const Json& reference, const ClassInfo& type) {
    // The path is the outer loop, so a file beside this one wins from any source, even the
    // package, over one from the top of the content.
    for (const std::string& path : ReferenceCandidates(file_.path, reference.Text())) {
        for (AssetSource* source : std::initializer_list<AssetSource*>{
                 &file_.source, Service<LoadedBundles>().Holding(path), &Service<Package>()}) {
            if (Ref<Asset> asset = source ? source->Load(path, type) : nullptr) {
                return std::move(asset);
            }
        }
    }
    Warn(reference, fmt::format("there is no {} \"{}\"", type.name, reference.Text()));
    if (Ref<Asset> standIn = MakeAssetStandIn(type, WithoutExtension(FileName(reference.Text())))) {
        return std::move(standIn);
    }
    return {};
}

void ContentReader::OnUnknownKey(const Json::Member& member, const ClassInfo& type) {
    Warn(member.value, fmt::format("{} has no field \"{}\"", type.name, member.key));
}

void ContentReader::Warn(const Json& place, std::string_view message) const {
    LogWarning("{}: line {}: {}", file_.path, place.Line(), message);
}

}  // namespace tactics

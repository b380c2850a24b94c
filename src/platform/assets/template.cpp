#include "platform/assets/template.h"

#include "platform/assets/object_reader.h"
#include "platform/assets/package.h"
#include "platform/core/file.h"

namespace tactics {
namespace {

/// Keeps templates after their bundles have gone.
struct KeptTemplates : std::vector<Ref<Template>> {
    bool DropUnused() {
        std::vector<Handle<SceneObject>> unused;
        std::erase_if(*this, [&unused](const Ref<Template>& kept) {
            if (!kept.IsOnlyOwner() || kept->IsInUse()) {
                return false;
            }
            unused.push_back(kept->Root());
            return true;
        });
        SceneObject::DestroyTogether(unused);
        return !unused.empty();
    }
};

}  // namespace

Ref<Asset> Template::Load(const AssetFile& file) {
    const Json description = Json::Parse(file.bytes);
    Handle<SceneObject> root =
        ObjectReader(file).Build({&description, 1}, Service<Scenes>().Dormant()).front();
    if (!description.Find("name")) {
        root->SetName(std::string(WithoutExtension(FileName(file.path))));
    }
    return Service<KeptTemplates>().emplace_back(New<Template>(std::move(root)));
}

Template::Template(Handle<SceneObject> root)
    : root_(std::move(root)), innerHandles_(CountHandles()) {}

bool Template::IsInUse() const {
    return root_ && CountHandles() > innerHandles_;
}

int Template::CountHandles() const {
    int count = 0;
    root_->FindInTree(Search::IncludeInactive, [&count](const SceneObject& object) {
        count += object.HandleCount();
        for (const auto& component : object.ComponentsInPlace()) {
            count += component->HandleCount();
        }
        return false;
    });
    return count;
}

Handle<SceneObject> RootOf(const Ref<Template>& source) {
    return source ? source->Root() : nullptr;
}

AnyHandle EntityOfClass(SceneObject& object, const ClassInfo& type) {
    if (ClassOf<SceneObject>().IsA(type)) {
        return AnyHandle(&object);
    }
    return object.GetComponentOfClass(type);
}

// A template that only a dropped one referred to goes at the next call, as the memory of a
// destroyed object, and so its handles, lasts until the end of the frame.
void UnloadUnusedAssets() {
    while (Service<Package>().DropUnused() || Service<KeptTemplates>().DropUnused()) {
    }
}

}  // namespace tactics

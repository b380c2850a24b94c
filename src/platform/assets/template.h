#pragma once

#include <string_view>

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

namespace tactics {

constexpr std::string_view kTemplateExtension = ".prefab";

/// An object tree that never wakes and is there to be copied. The game handles it as its top
/// object, which stays for as long as any handle points into the tree.
class Template : public Asset {
public:
    static Ref<Asset> Load(const AssetFile& file);

    explicit Template(Handle<SceneObject> root);

    const Handle<SceneObject>& Root() const { return root_; }
    bool IsIntact() const override { return root_ != nullptr; }
    /// Whether something outside the tree holds a handle into it.
    bool IsInUse() const;

private:
    int CountHandles() const;

    Handle<SceneObject> root_;
    int innerHandles_;
};

/// The template's top object; empty for none.
Handle<SceneObject> RootOf(const Ref<Template>& source);

/// The object itself if it is a `type`, otherwise its component of that class.
AnyHandle EntityOfClass(SceneObject& object, const ClassInfo& type);

/// Frees the templates and built-in resources that nothing refers to any more.
void UnloadUnusedAssets();

}  // namespace tactics

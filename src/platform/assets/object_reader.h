#pragma once

#include <span>
#include <vector>

#include "platform/assets/content_reader.h"
#include "platform/scene/scene.h"

namespace tactics {

/// Builds the object trees of a template or scene file, asleep. docs/content.md has the format.
class ObjectReader : public ContentReader {
public:
    using ContentReader::ContentReader;

    /// One tree a description, at the top of `scene`, which must not be live. A bad file is an
    /// Error and leaves nothing behind.
    std::vector<Handle<SceneObject>> Build(std::span<const Json> descriptions, Scene& scene);

private:
    struct Pending {
        const Json* description = nullptr;
        Handle<Component> component;
    };

    Handle<SceneObject> MakeObject(const Json& description, Scene& scene, SceneObject* parent);
    void Shape(const Json& description, SceneObject& object);
    void ReadLayer(const Json& layer, SceneObject& object);
    void AddComponent(const Json& name, const Json& description, SceneObject& object,
                      size_t inheritedCount);

    AnyHandle FindEntity(const Json& reference, const ClassInfo& type) override;
    void OnUnknownKey(const Json::Member& member, const ClassInfo& type) override;

    std::vector<Handle<SceneObject>> roots_;
    // Fields are read when every object exists, so that they can refer to any.
    std::vector<Pending> pending_;
    SceneObject* reading_ = nullptr;
};

}  // namespace tactics

#pragma once

#include <span>
#include <vector>

#include "platform/assets/content_reader.h"
#include "platform/scene/scene.h"

namespace tactics {

/// Builds the object trees of a template or scene file, asleep. docs/content.md has the format.
class ObjectReader : public ContentReader {
public:
    /// Templates that copy templates multiply at each level, so that a few kilobytes could ask
    /// for millions of objects; a file that makes more than this is bad. The largest screens
    /// make about a thousand, and this many take some 40 MB and a fraction of a second.
    static constexpr size_t kMostMade = 100'000;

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

    /// Adds to what the file has made, which must stay within the bound.
    void Count(const Json& place, size_t made);

    AnyHandle FindEntity(const Json& reference, const ClassInfo& type) override;
    void OnUnknownKey(const Json::Member& member, const ClassInfo& type) override;

    std::vector<Handle<SceneObject>> roots_;
    // Fields are read when every object exists, so that they can refer to any.
    std::vector<Pending> pending_;
    SceneObject* reading_ = nullptr;
    size_t made_ = 0;
};

}  // namespace tactics

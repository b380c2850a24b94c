/*
 * Builds object trees in two passes. MakeObject and Shape first create the objects and components
 * and queue each component's description in pending_. Build then reads the queued fields, when
 * FindEntity can find objects that come later in the file. What is made is counted on the way, and
 * a failure in either pass destroys the roots. The state is not reset, so a reader serves for one
 * Build.
 */
#include "platform/assets/object_reader.h"

#include <algorithm>

#include "platform/assets/template.h"
#include "platform/core/file.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/layers.h"

namespace tactics {
namespace {

/// Objects and components in the tree.
size_t CountInTree(const SceneObject& root) {
    size_t count = 0;
    root.FindInTree(Search::IncludeInactive, [&count](const SceneObject& object) {
        // The object itself counts as one, so an object with three components adds 4.
        count += 1 + object.ComponentsInPlace().size();
        return false;
    });
    return count;
}

}  // namespace

std::vector<Handle<SceneObject>> ObjectReader::Build(std::span<const Json> descriptions,
                                                     Scene& scene) {
    try {
        for (const Json& description : descriptions) {
            // The root is listed before it is shaped, so that an error in Shape finds it there to
            // destroy.
            roots_.push_back(MakeObject(description, scene, nullptr));
            Shape(description, *roots_.back());
        }
        for (const auto& [description, component] : pending_) {
            // Relative paths in the fields start at the component's owner.
            reading_ = &component->Owner();
            ReadFields(*description, *ClassOf(*component), static_cast<Object*>(component.Get()));
        }
    } catch (...) {
        SceneObject::DestroyTogether(roots_);
        throw;
    }
    return std::move(roots_);
}

Handle<SceneObject> ObjectReader::MakeObject(const Json& description, Scene& scene,
                                             SceneObject* parent) {
    const Json* reference = description.Find("template");
    if (!reference) {
        Count(description, 1);
        return parent ? SceneObject::Create("", *parent) : SceneObject::Create("", scene);
    }
    // Names the base class on purpose: the override here would look up a path without the template
    // extension among the objects being built.
    const AnyHandle original = ContentReader::FindEntity(*reference, ClassOf<SceneObject>());
    if (!original) {
        reference->Fail("the template \"{}\" cannot be had", reference->Text());
    }
    const auto& copied = static_cast<const SceneObject&>(*original.GetEntity());
    // Counted before the copy is made. With a template of 60,000 used twice, the count reaches
    // 120,000 and the second copy never comes about.
    Count(*reference, CountInTree(copied));
    SceneObject& copy = CopyAsleep(copied);
    parent ? copy.SetParent(parent, false) : copy.MoveToScene(scene);
    return copy;
}

// Serves new objects and copies of templates alike. Only the keys that are present change
// anything, so a copy keeps the template's other values.
void ObjectReader::Shape(const Json& description, SceneObject& object) {
    for (const auto& [key, value] : description.Members()) {
        if (key == "name") {
            object.SetName(value.Text());
        } else if (key == "active") {
            object.SetActive(value.Bool());
        } else if (key == "layer") {
            ReadLayer(value, object);
        } else if (key == "tag") {
            object.SetTag(value.Text());
        } else if (key == "position") {
            object.SetLocalPosition(Read<Vector3>(value));
        } else if (key == "rotation") {
            object.SetLocalEulerAngles(Read<Vector3>(value));
        } else if (key == "scale") {
            object.SetLocalScale(value.IsNumber() ? Vector3(value.Float()) : Read<Vector3>(value));
        } else if (key != "template" && key != "rect" && key != "components" && key != "children") {
            Warn(value, fmt::format("an object has no \"{}\"", key));
        }
    }
    // What came with a template is changed rather than added again.
    const size_t inheritedComponents = object.ComponentsInPlace().size();
    const int inheritedChildren = object.ChildCount();
    if (const Json* rectangle = description.Find("rect")) {
        // "rect" is a short form for a RectTransform component, and is queued ahead of the listed
        // components.
        AddComponent("RectTransform", *rectangle, object, inheritedComponents);
    }
    for (const Json& component : description.ItemsOf("components")) {
        AddComponent(component["type"], component, object, inheritedComponents);
    }
    for (const Json& child : description.ItemsOf("children")) {
        // Children are matched by name, and only in a copy that brought some. If the template has
        // an "Icon", a child "Icon" changes it, while a child "Badge" that is not found is made
        // anew.
        const Json* name = inheritedChildren > 0 ? child.Find("name") : nullptr;
        const Handle<SceneObject> inherited = name ? object.Find(name->Text()) : nullptr;
        Shape(child, inherited ? *inherited : *MakeObject(child, object.GetScene(), &object));
    }
}

void ObjectReader::ReadLayer(const Json& layer, SceneObject& object) {
    const int number = layer.IsText() ? LayerByName(layer.Text()) : layer.Int();
    // One test covers both forms, a name that is not known and a number out of range.
    if (LayerBit(number) == 0) {
        layer.Fail("there is no layer {}", layer.ToText());
    }
    object.SetLayer(number);
}

void ObjectReader::AddComponent(const Json& name, const Json& description, SceneObject& object,
                                size_t inheritedCount) {
    const ClassInfo* type = FindClass(name.Text());
    // A class that is no component has no makeComponent and is treated like an unknown name: the
    // file still loads without it.
    if (!type || !type->makeComponent) {
        Warn(name, fmt::format("the unknown component \"{}\" is skipped", name.Text()));
        return;
    }
    // Inherited components stand at the front of the list, as those added here come after them.
    const auto first = object.ComponentsInPlace().begin();
    const auto last = first + static_cast<ptrdiff_t>(inheritedCount);
    const auto inherited =
        std::find_if(first, last, [type](const auto& own) { return ClassOf(*own) == type; });
    if (inherited != last) {
        // Only a pointer to the description is kept, so the parsed JSON must last until Build
        // returns. The inherited component is not counted again, as CountInTree has included it.
        pending_.push_back({&description, Handle<Component>(inherited->get())});
        return;
    }
    Count(name, 1);
    pending_.push_back({&description, object.AddComponentOfClass(*type)});
}

void ObjectReader::Count(const Json& place, size_t made) {
    made_ += made;
    // Exactly kMostMade is still allowed.
    if (made_ > kMostMade) {
        place.Fail("the file makes more than {} objects and components", kMostMade);
    }
}

AnyHandle ObjectReader::FindEntity(const Json& reference, const ClassInfo& type) {
    const std::string_view path = reference.Text();
    // The extension alone tells a template file from a path to an object in this file.
    if (Extension(path) == kTemplateExtension) {
        return ContentReader::FindEntity(reference, type);
    }
    Handle<SceneObject> object;
    if (path.starts_with('/')) {
        // For "/Menu/Title/Text", end is 5: the root's name is "Menu" and the rest "Title/Text".
        // For "/Menu" there is no second slash, so end is the size, 5, and the rest is empty. The
        // min calls keep both positions within the text.
        const size_t end = std::min(path.find('/', 1), path.size());
        for (const Handle<SceneObject>& root : roots_) {
            // If several roots share the name, the search goes on until one of them has the rest
            // of the path.
            if (!object && root->Name() == path.substr(1, end - 1)) {
                object = root->Find(path.substr(std::min(end + 1, path.size())));
            }
        }
    } else {
        object = reading_->Find(path);
    }
    AnyHandle found = object ? EntityOfClass(*object, type) : AnyHandle();
    if (!found) {
        Warn(reference, fmt::format("there is no {} at \"{}\"", type.name, path));
    }
    return found;
}

void ObjectReader::OnUnknownKey(const Json::Member& member, const ClassInfo& type) {
    // A component's "type" was already used by Shape to choose the class, so it is not reported as
    // an unknown field.
    if (member.key != "type" || !type.makeComponent) {
        ContentReader::OnUnknownKey(member, type);
    }
}

}  // namespace tactics

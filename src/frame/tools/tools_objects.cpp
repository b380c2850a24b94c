/*
 * Takes packed ids apart and creates, parents, empties, shows, names and re-layers scene objects.
 * The creators that ask for a layer go through CreateGameObject, which refuses an unknown one.
 * Children are cleared either through CMgrPool or by destroying them on the spot. Both layer
 * changers walk the tree with WalkTree, but they differ in which objects they reach, and SetLayer
 * alone notes the earlier layers in PreLayers.
 */
#include "frame/pools/pool_manager.h"
#include "frame/tools/list_template.h"
#include "frame/tools/tools.h"
#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/core/error.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/layers.h"

namespace tactics {

// Returns the top byte, the next byte and the low 16 bits, in that order: 0x01020003 gives 1, 2
// and 3. The cast to unsigned keeps the sign bit from being smeared over the first part, so
// negative input still gives 0 to 255 there.
Array<int64_t> Tools::IDtype(int gameidAndtype) {
    const auto bits = static_cast<uint32_t>(gameidAndtype);
    return List<int64_t>{bits >> 24, (bits >> 16) & 0xFF, bits & 0xFFFF};
}

// Returns the byte in bits 24 to 31 and the low 16 bits; bits 16 to 23 are dropped. Low bits that
// are all ones stand for the time -1, so a time of 65535 cannot be told from it. Id 5 with time -1
// added is 0x04FFFFFF; one more makes 0x05000000, whose id byte is 5 again.
Array<int64_t> Tools::IdTime(int64_t gameidAndtype) {
    const auto bits = static_cast<uint64_t>(gameidAndtype);
    if ((bits & 0xFFFF) == 0xFFFF) {
        // The carry of the one restores the id of a value that carries the time -1.
        return List<int64_t>{static_cast<int64_t>(((bits + 1) >> 24) & 0xFF), -1};
    }
    return List<int64_t>{static_cast<int64_t>((bits >> 24) & 0xFF),
                         static_cast<int64_t>(bits & 0xFFFF)};
}

Handle<SceneObject> Tools::CreateGameObject(const std::string& pName, const std::string& pLayer) {
    const int layer = LayerByName(pLayer);
    // Checked before the object is created, so a wrong layer name leaves no stray object in the
    // scene.
    if (layer < 0) {
        throw Error("there is no layer named \"{}\"", pLayer);
    }
    Handle<SceneObject> object = SceneObject::Create(pName);
    object->SetLayer(layer);
    return object;
}

Handle<SceneObject> Tools::CreateDefaultGameObject(const std::string& pName) {
    return SceneObject::Create(pName);
}

Handle<SceneObject> Tools::CreateUIGameObject(const std::string& pName) {
    return CreateGameObject(pName, "UI");
}

void Tools::SetParentForNormalize(Handle<SceneObject> pParent, Handle<SceneObject> pChild) {
    pChild->SetParent(pParent, false);
    pChild->ResetLocalPlacement();
}

void Tools::SetParentForKeepSelf(Handle<SceneObject> pParent, Handle<SceneObject> pChild) {
    pChild->SetParent(pParent, false);
}

void Tools::SetParentForKeepWorld(Handle<SceneObject> pParent, Handle<SceneObject> pChild) {
    pChild->SetParent(pParent, true);
}

void Tools::ClearAllChild(Handle<SceneObject> pParent) {
    CMgrPool& pool = CMgrPool::Instance();
    // Over a copy: each child leaves at once, and a hook it runs may add or move others.
    for (const Handle<SceneObject>& child : pParent->Children()) {
        // An earlier child's hook may have destroyed this one or moved it to another parent; then
        // it is no longer ours to clear.
        if (child && child->Parent() == pParent) {
            pool.PushToDestory(child, 0);
        }
    }
}

// Destroys the children within the call instead of handing them to the pool. The test skips a
// child that has already gone together with an earlier one.
void Tools::ClearAllChildImmediate(Handle<SceneObject> pParent) {
    for (const Handle<SceneObject>& child : pParent->Children()) {
        if (child) {
            child->DestroyNow();
        }
    }
}

void Tools::InstantiateVFXObjByResourcesLoad(const std::string& _path, Handle<SceneObject> _root) {
    const Handle<SceneObject> original = RootOf(LoadResource<Template>(_path));
    if (original) {
        Instantiate(*original, _root, false);
    }
}

// Flips the state, judged by the whole hierarchy but written to the object's own flag. Under an
// inactive parent it therefore sets true, and the object stays hidden until the parent is shown.
void Tools::ObjSetActive(Handle<SceneObject> obj) {
    obj->SetActive(!obj->IsActiveInHierarchy());
}

void Tools::ObjSetLastSibling(Handle<SceneObject> obj) {
    obj->SetAsLastSibling();
}

void Tools::SetObjRectScale(Handle<SceneObject> _obj, float _scale) {
    if (_obj) {
        _obj->SetLocalScale(Vector3(_scale));
    }
}

// Builds the path from below pParent down to pChild: for Button in Panel in pParent it is
// "Panel/Button". If pParent is not above pChild, the path starts at the topmost object. A
// ListTemplateMark on an object strictly between the two makes it fail with an empty pPath; the
// two ends are not tested for one.
bool Tools::GetPathNoneTemplate(Handle<SceneObject> pParent, Handle<SceneObject> pChild,
                                std::string& pPath) {
    if (pParent == pChild.Get()) {
        pPath = "/";
        return true;
    }
    std::string path = pChild->Name();
    for (Handle<SceneObject> above = pChild->Parent(); above && above != pParent.Get();
         above = above->Parent()) {
        if (above->FindComponent<ListTemplateMark>()) {
            pPath.clear();
            return false;
        }
        // The slash goes in first and the name before it, so "Button" becomes "/Button" and then
        // "Panel/Button".
        path.insert(0, "/").insert(0, above->Name());
    }
    pPath = std::move(path);
    return true;
}

// Drops the folders and the last extension: "ui/a.b/star.min.png" gives "star.min". The folders go
// first, so a dot in a folder name cuts nothing. A path that ends in a slash gives an empty name,
// and so does ".cfg".
std::string Tools::GetFileName(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
    }
    const size_t dot = path.rfind('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

namespace {

// Visits an object before its children. The starting object is visited whatever its state; with
// ActiveOnly, a child that is switched off is left out with everything below it.
template <class Visit>
void WalkTree(SceneObject& object, Search search, const Visit& visit) {
    visit(object);
    for (const Handle<SceneObject>& child : object.Children()) {
        if (child && (search == Search::IncludeInactive || child->IsActiveSelf())) {
            WalkTree(*child, search, visit);
        }
    }
}

}  // namespace

void Tools::SetLayer(Handle<SceneObject> pGo, int pLayer, bool pSelf) {
    CheckedLayer(pLayer);
    WalkTree(*pGo, Search::IncludeInactive, [&](SceneObject& object) {
        // Leaving the visitor early skips the starting object alone; the walk still goes on to its
        // children.
        if (&object == pGo.Get() && !pSelf) {
            return;
        }
        // The earlier record stays: it holds the layer from before the first change.
        PreLayers.Items().try_emplace(Handle<SceneObject>(object), object.Layer());
        object.SetLayer(pLayer);
    });
}

// Includes the object itself, skips branches that are switched off and does nothing if the object
// is not active in the hierarchy. PreLayers gets no entry, so the former layers are not kept.
void Tools::SetChildrenLayer(Handle<SceneObject> obj, int layer) {
    CheckedLayer(layer);
    if (!obj->IsActiveInHierarchy()) {
        return;
    }
    WalkTree(*obj, Search::ActiveOnly, [&](SceneObject& object) { object.SetLayer(layer); });
}

}  // namespace tactics

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/dictionary.h"
#include "platform/core/handle.h"
#include "platform/core/list.h"
#include "platform/scene/scene_object.h"

namespace tactics {

/// The helpers that the scripts and the managers share. Nearly all are class-level; the scripts
/// make an instance for the few that are not. An instance holds nothing.
class Tools {
public:
    // Class-wide state, kept for the life of the application.

    /// Held for the scripts; no compiled code reads it.
    static inline bool IsPanorama = false;
    /// The layer each object had before SetLayer first changed it. The scripts read it to
    /// restore layers, and may replace it.
    static inline Dictionary<Handle<SceneObject>, int> PreLayers;

    // Packed ids.

    /// {bits 24 to 31, bits 16 to 23, bits 0 to 15}, each read unsigned.
    static Array<int64_t> IDtype(int gameidAndtype);
    /// {id, time}: the id in bits 24 to 31, the time in bits 0 to 15; a time of -1 is carried as
    /// id * 2^24 - 1.
    static Array<int64_t> IdTime(int64_t gameidAndtype);

    // Objects, parenting and clearing.

    /// Empty and active, at the top of the active scene. An unknown layer name is an error.
    static Handle<SceneObject> CreateGameObject(const std::string& pName,
                                                const std::string& pLayer);
    static Handle<SceneObject> CreateDefaultGameObject(const std::string& pName);
    static Handle<SceneObject> CreateUIGameObject(const std::string& pName);
    /// The child ends at the parent's origin, unturned and unscaled.
    static void SetParentForNormalize(Handle<SceneObject> pParent, Handle<SceneObject> pChild);
    /// The child keeps its local placement, so its world placement follows the new parent.
    static void SetParentForKeepSelf(Handle<SceneObject> pParent, Handle<SceneObject> pChild);
    static void SetParentForKeepWorld(Handle<SceneObject> pParent, Handle<SceneObject> pChild);
    /// The children leave at once for the pools' destroy queue, which destroys them later.
    static void ClearAllChild(Handle<SceneObject> pParent);
    static void ClearAllChildImmediate(Handle<SceneObject> pParent);
    /// A copy of a built-in template below `_root`; nothing when there is no such template.
    static void InstantiateVFXObjByResourcesLoad(const std::string& _path,
                                                 Handle<SceneObject> _root);
    /// Active when it is not active in the hierarchy, otherwise inactive.
    static void ObjSetActive(Handle<SceneObject> obj);
    static void ObjSetLastSibling(Handle<SceneObject> obj);
    /// Nothing for none.
    static void SetObjRectScale(Handle<SceneObject> _obj, float _scale);

    // Component and path lookups.

    /// Added when missing.
    template <class T>
    static Handle<T> GetOrCreateCompment(Handle<SceneObject> pObj) {
        return pObj->GetOrAddComponent<T>();
    }
    /// On the object itself or its nearest ancestor that has one; empty when none has.
    template <class T>
    static Handle<T> GetObjParentAndReturnT(Handle<SceneObject> obj) {
        return obj->GetComponentInParent<T>();
    }
    /// On the nearest ancestor that has one, starting at the parent. `pPath` gets the names of
    /// the objects between that ancestor and the child, from the top down, joined with "/";
    /// when none has one, the names of all ancestors, each followed by "/".
    template <class T>
    static Handle<T> GetParent(Handle<SceneObject> pChild, std::string& pPath) {
        pPath.clear();
        for (Handle<SceneObject> above = pChild->Parent(); above; above = above->Parent()) {
            if (T* found = above->FindComponent<T>()) {
                if (!pPath.empty()) {
                    pPath.pop_back();
                }
                return found;
            }
            pPath = above->Name() + "/" + pPath;
        }
        return nullptr;
    }
    /// "/" for the object itself. False and "" when a list template lies between the two.
    static bool GetPathNoneTemplate(Handle<SceneObject> pParent, Handle<SceneObject> pChild,
                                    std::string& pPath);
    /// Without folders and extension.
    static std::string GetFileName(std::string_view path);

    // Layers.

    /// The whole subtree, inactive objects included, and `pGo` itself only with `pSelf`. Each
    /// changed object's layer before its first change stays in PreLayers.
    static void SetLayer(Handle<SceneObject> pGo, int pLayer, bool pSelf);
    /// Active objects only; records nothing.
    static void SetChildrenLayer(Handle<SceneObject> obj, int layer);
};

}  // namespace tactics

/*
 * Registers the Tools class for scripts: its shared state, then the helpers for packed ids,
 * objects, paths and layers. The fields and functions are class-level and go through the static
 * variants, which take plain pointers, not member pointers.
 */
#include "frame/bindings.h"
#include "frame/tools/tools.h"

namespace tactics {

void DescribeTools(Registry& registry) {
    // The constructor is registered although the entries below need no instance, because scripts
    // do create one. GetOrCreateCompment and the other templates have no address until a type is
    // chosen, so they cannot be listed by name alone.
    registry.Class<Tools>("Tools")
        .Constructor<>()
        .StaticField("IsPanorama", &Tools::IsPanorama)
        .StaticField("PreLayers", &Tools::PreLayers)
        .StaticMethod("IDtype", &Tools::IDtype)
        .StaticMethod("IdTime", &Tools::IdTime)
        .StaticMethod("CreateGameObject", &Tools::CreateGameObject)
        .StaticMethod("CreateDefaultGameObject", &Tools::CreateDefaultGameObject)
        .StaticMethod("CreateUIGameObject", &Tools::CreateUIGameObject)
        .StaticMethod("SetParentForNormalize", &Tools::SetParentForNormalize)
        .StaticMethod("SetParentForKeepSelf", &Tools::SetParentForKeepSelf)
        .StaticMethod("SetParentForKeepWorld", &Tools::SetParentForKeepWorld)
        .StaticMethod("ClearAllChild", &Tools::ClearAllChild)
        .StaticMethod("ClearAllChildImmediate", &Tools::ClearAllChildImmediate)
        .StaticMethod("InstantiateVFXObjByResourcesLoad", &Tools::InstantiateVFXObjByResourcesLoad)
        .StaticMethod("ObjSetActive", &Tools::ObjSetActive)
        .StaticMethod("ObjSetLastSibling", &Tools::ObjSetLastSibling)
        .StaticMethod("SetObjRectScale", &Tools::SetObjRectScale)
        .StaticMethod("GetPathNoneTemplate", &Tools::GetPathNoneTemplate)
        .StaticMethod("GetFileName", &Tools::GetFileName)
        .StaticMethod("SetLayer", &Tools::SetLayer)
        .StaticMethod("SetChildrenLayer", &Tools::SetChildrenLayer);
}

}  // namespace tactics

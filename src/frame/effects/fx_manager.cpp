/*
 * Shows effects by name and drops them from the live list once they finish. The named ShowFx and
 * ShowUIFx get their object from TakeOrCopy, which asks the pool first and otherwise copies the
 * inactive template that loadPrefab caches; they then attach and Init an FxComponent. ShowFx
 * throws for a missing template, while the basic ShowUIFx returns null and its placing overloads
 * turn that into an error. Pool, template cache and FxName all use the full path as their key, so
 * the three must stay in step.
 */
#include "frame/effects/fx_manager.h"

#include "frame/content/resources.h"
#include "frame/pools/pool_manager.h"
#include "frame/tools/tools.h"
#include "frame/ui/ui_manager.h"
#include "frame/ui/ui_services.h"
#include "platform/core/log.h"
#include "platform/scene/instantiate.h"

namespace tactics {

void CMgrFx::OnFixedStep() {
    // The index moves on only past an effect that stays, because a removal brings the next one
    // into the same slot.
    for (int i = 0; i < _ListFx.Count();) {
        const Handle<FxComponent> fx = _ListFx[i];
        if (!fx) {
            _ListFx.RemoveAt(i);
        } else if (fx->IsFinish()) {
            fx->DisposeSelf();
            // The list may have changed during DisposeSelf, so the slot is compared again. With A,
            // B, C and A already taken out, slot 0 holds B, and a blind RemoveAt would drop a live
            // effect.
            if (i < _ListFx.Count() && _ListFx[i] == fx) {
                _ListFx.RemoveAt(i);
            } else {
                _ListFx.Remove(fx);
            }
        } else {
            ++i;
        }
    }
    // The detach records come after the effects, so one added while an effect was being disposed
    // is looked at in this same step.
    fixedUpdateTrailDelay();
    fixedUpdateParticleSystemDelay();
}

void CMgrFx::initGame() {
    const Handle<SceneObject> object = SceneObject::Create("EmptyFx");
    EmptyFx = object->AddComponent<FxComponent>();
    EmptyFx->Init("EmptyFx");
    EmptyFx->Life = 0.1f;
    EmptyFx->SetEnabled(false);
    object->SetActive(false);
}

void CMgrFx::Clear() {
    CMgrPool& pool = CMgrPool::Instance();
    for (const auto& [path, copy] : prefabCacheDict) {
        if (copy) {
            pool.PushToDestory(copy);
        }
    }
    prefabCacheDict.Clear();
    for (const Handle<FxComponent>& fx : _ListFx) {
        if (fx) {
            fx->DisposeSelf();
        }
    }
    _ListFx.Clear();
    if (EmptyFx) {
        pool.PushToDestory(EmptyFx->Owner());
    }
    // The pool is emptied last, so that effects which went back to it during the disposals above
    // are cleared as well.
    pool.ClearCache(CMgrPool::POOL_CACHE_FX);
}

Handle<SceneObject> CMgrFx::loadPrefab(const std::string& name) {
    const std::string fullPath = FullPath(name);
    // A copy that went with its scene counts as absent, and is made again: kept, it would make
    // every later show of that effect fail as if the content had no such template.
    if (const Handle<SceneObject>* cached = prefabCacheDict.Find(fullPath); cached && *cached) {
        return *cached;
    }
    Handle<SceneObject> copy;
    // The callback writes to a local and the result is read right after the call, so it has to run
    // before LoadPrefab returns. If it does not run, nothing is cached and the next request tries
    // again.
    CMgrRes::Instance().LoadPrefab(fullPath, [&copy](Handle<SceneObject> original) {
        copy = Instantiate(*original);
        copy->SetActive(false);
    });
    if (copy) {
        prefabCacheDict.Set(fullPath, copy);
    }
    return copy;
}

// The parent goes only to the pool lookup; a new copy comes back without one, and the callers
// attach it.
Handle<SceneObject> CMgrFx::TakeOrCopy(const std::string& name, Handle<SceneObject> parent) {
    if (Handle<SceneObject> pooled =
            CMgrPool::Instance().GetCache(CMgrPool::POOL_CACHE_FX, FullPath(name), parent)) {
        return pooled;
    }
    const Handle<SceneObject> original = loadPrefab(name);
    if (!original) {
        return nullptr;
    }
    const Handle<SceneObject> object = Instantiate(*original);
    // The template is kept inactive, so its copy has to be switched on.
    object->SetActive(true);
    return object;
}

Handle<FxComponent> CMgrFx::ShowFx(const std::string& pName, Vector3 p_pos) {
    const Handle<FxComponent> fx = ShowFx(pName, Handle<SceneObject>());
    // Only an empty name gets here, since a missing template has already thrown in the other
    // overload.
    if (!fx) {
        throw Error("no effect to place: the name is empty");
    }
    fx->Owner().SetPosition(p_pos);
    return fx;
}

Handle<FxComponent> CMgrFx::ShowFx(const std::string& pName, Handle<SceneObject> pParent) {
    if (pName.empty()) {
        return nullptr;
    }
    const std::string fullPath = FullPath(pName);
    const Handle<SceneObject> object = TakeOrCopy(pName, pParent);
    if (!object) {
        throw Error("there is no effect template \"{}\"", fullPath);
    }
    object->SetParent(pParent ? pParent : Handle<SceneObject>(Owner()), true);
    object->SetActive(true);
    const Handle<FxComponent> fx = Tools::GetOrCreateCompment<FxComponent>(object);
    // The effect is told the parent that was asked for, which stays null when the object hangs
    // under the manager's own object.
    fx->SetFxParent(pParent);
    fx->Init(fullPath);
    return fx;
}

// There is no SetParent or SetActive call here, unlike in the named overload, so the caller has
// the object attached and active beforehand.
Handle<FxComponent> CMgrFx::ShowFx(Handle<SceneObject> go, Handle<SceneObject> pParent) {
    const Handle<FxComponent> fx = Tools::GetOrCreateCompment<FxComponent>(go);
    fx->SetFxParent(pParent);
    fx->Init(fx->FxName);
    return fx;
}

Handle<FxComponent> CMgrFx::ShowFxCheckView(const std::string& pName, Vector3 p_pos,
                                            bool /*NoCheckView*/) {
    return ShowFx(pName, p_pos);
}

// A missing template gives null silently, while an Error thrown on the way is logged and also
// gives null. An empty name has no special case and is looked up like any other.
Handle<FxComponent> CMgrFx::ShowUIFx(const std::string& pName, Handle<SceneObject> pParent) {
    try {
        const std::string fullPath = FullPath(pName);
        const Handle<SceneObject> object = TakeOrCopy(pName, nullptr);
        if (!object) {
            return nullptr;
        }
        const Handle<FxComponent> fx = Tools::GetOrCreateCompment<FxComponent>(object);
        fx->Init(fullPath);
        if (pParent) {
            object->SetParent(pParent, true);
            // A pooled object may still carry the offset and scale of its last use.
            object->SetLocalPosition(Vector3(0));
            object->SetLocalScale(Vector3(1));
        } else {
            CMgrUI::Instance().SetUIRoot(object, true);
        }
        return fx;
    } catch (const Error& error) {
        LogWarning("the UI effect \"{}\" could not be shown: {}", pName, error.what());
        return nullptr;
    }
}

Handle<FxComponent> CMgrFx::ShowUIFx(const std::string& pName, const std::string& pText,
                                     Handle<SceneObject> pParent) {
    const Handle<FxComponent> fx = ShowUIFx(pName, pParent);
    // An effect without a DynamicText is still shown, and the text is dropped.
    if (fx && fx->DynamicText) {
        fx->DynamicText->text = pText;
    }
    return fx;
}

Handle<FxComponent> CMgrFx::ShowUIFx(const std::string& pName, Handle<SceneObject> pParent,
                                     Vector3 p_position) {
    const Handle<FxComponent> fx = ShowUIFx(pName, pParent);
    if (!fx) {
        throw Error("there is no UI effect \"{}\" to place", FullPath(pName));
    }
    fx->Owner().SetPosition(p_position);
    return fx;
}

// The canvas must exist, as it is read unchecked. A canvas at order 10 puts the effect at 11.
Handle<FxComponent> CMgrFx::ShowUIFx(const std::string& pName, Handle<SceneObject> pParent,
                                     Vector3 p_position, Handle<Canvas> beforeCanvas) {
    const Handle<FxComponent> fx = ShowUIFx(pName, pParent, p_position);
    const Handle<UIDepth> depth = Tools::GetOrCreateCompment<UIDepth>(fx->Owner());
    depth->SortingOrder = beforeCanvas->sortingOrder + 1;
    // A reused effect has run its depth once already, when it first started; left to that, it
    // would be drawn at its old order, under the canvas it is meant to cover.
    depth->SetDepth();
    return fx;
}

// Fills the pool ahead of use under the key that TakeOrCopy looks up. With pNum at 0 it still
// loads and caches the template.
void CMgrFx::PushFxPool(const std::string& pName, int pNum) {
    const Handle<SceneObject> original = loadPrefab(pName);
    if (!original) {
        throw Error("there is no effect template \"{}\"", FullPath(pName));
    }
    for (int i = 0; i < pNum; ++i) {
        CMgrPool::Instance().PushToCache(Instantiate(*original), FullPath(pName),
                                         CMgrPool::POOL_CACHE_FX);
    }
}

void CMgrFx::SetFxSpeed(const std::string& pGroup, float pSpeed) {
    if (pGroup.empty()) {
        return;
    }
    for (const Handle<FxComponent>& fx : _ListFx) {
        // The group is matched as a prefix, so "ui" also reaches "ui_hit". Every string starts
        // with the empty one, so without the check above an empty group would change all live
        // effects.
        if (fx && fx->Group.starts_with(pGroup)) {
            fx->_Speed = pSpeed;
        }
    }
}

// Takes the full path, not the short name: with the default Path_Fx, "hit" is found as
// "ABOriginal/Fx/Prefab/hit.prefab".
bool CMgrFx::Exist(const std::string& pFxName) const {
    for (const Handle<FxComponent>& fx : _ListFx) {
        if (fx && fx->FxName == pFxName) {
            return true;
        }
    }
    return false;
}

}  // namespace tactics

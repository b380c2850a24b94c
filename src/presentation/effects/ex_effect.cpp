#include "battle_stage/globe/ui_bridge.h"
#include "battle_stage/stage/battle_manager.h"
#include "platform/animation/followers.h"
#include "platform/animation/timeline.h"
#include "platform/core/log.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/routine.h"
#include "presentation/effects/effect_instance.h"
#include "presentation/effects/effect_table.h"
#include "presentation/ex/mirror_flip_camera.h"

// An EX attack's 3D effect: a copy of a timeline-driven template with its own camera and anchors.

namespace tactics {
namespace {

/// By a path from the object, or else the first descendant of that name, depth first.
Handle<SceneObject> FindInCopy(SceneObject& copy, const std::string& name) {
    if (name.empty() || name == "0") {
        return nullptr;
    }
    if (const Handle<SceneObject> found = copy.Find(name)) {
        return found;
    }
    return CKQUIMgr::GetSunUseName(Handle<SceneObject>(&copy), name);
}

}  // namespace

Handle<CKQEffectShow> CKQEffectShow::InitEXEffect(
    bool _NeedFlip, float _KillTime, std::string _Q3dEffName, const std::string& _RotCamera,
    const std::string& _AtkPos, const std::string& _HitPos, Handle<EffectUnitView> _AtkAni,
    float /*_AniDelayTime*/, int Ex_ShowBG, Vector3 q3dPrefabPosition) {
    const Handle<SceneObject>* cached =
        CKQEffectShowMgr::Instance ? CKQEffectShowMgr::Instance->Dic_Name_Go.Find(_Q3dEffName)
                                   : nullptr;
    if (!cached || !*cached) {
        LogError("预制体有没有{}|", _Q3dEffName);
        return nullptr;
    }
    MyGameObject = Instantiate(**cached, q3dPrefabPosition, Quaternion(1, 0, 0, 0));
    MyGameObject->SetActive(true);
    SceneObject& copy = *MyGameObject;

    // The movie player's flag rules; the caller hands in the same one.
    const StageMovie* movie = StageMovie::Current();
    const bool mirrored = movie ? movie->NeedFlip() : _NeedFlip;
    // A path below the copy; an empty one names no camera (Find would answer the copy itself).
    const Handle<SceneObject> cameraObject = _RotCamera.empty() ? nullptr : copy.Find(_RotCamera);
    if (mirrored && cameraObject) {
        cameraObject->AddComponent<MirrorFlipCamera>();
    } else if (mirrored) {
        copy.SetEulerAngles({0, 180, 0});
    } else if (!cameraObject && Ex_ShowBG == 0 && _AtkAni) {
        if (_AtkAni->MyAnimation) {
            if (const Handle<Billboard> facing =
                    _AtkAni->MyAnimation->Owner().GetComponent<Billboard>()) {
                facing->SetEnabled(false);
            }
        }
        if (!_AtkAni->IsWorldBoss) {
            _AtkAni->SetHid(false);
        }
        BringOnStage(*_AtkAni, Ex_ShowBG);
    }

    MyGameObject->Destroy(_KillTime);
    Owner().Destroy(_KillTime);

    if (const Handle<SceneObject> anchor = FindInCopy(copy, _HitPos)) {
        if (mirrored) {
            Vector3 scale = anchor->LocalScale();
            scale.x = -scale.x;
            anchor->SetLocalScale(scale);
        }
        if (const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance()) {
            stage->Q3dEffHitPos = anchor;
        }
        StartRoutine(ReleaseHitAnchor(anchor, _KillTime - 0.1f));
    }

    if (FindInCopy(copy, _AtkPos) && _AtkAni && _AtkAni->IsWorldBoss) {
        _AtkAni->SetHid(false);
        BringOnStage(*_AtkAni, Ex_ShowBG);
    }
    return Handle<CKQEffectShow>(this);
}

/// Plays the EX pose, then idles, and shows the background unless the row keeps it.
void CKQEffectShow::BringOnStage(EffectUnitView& attacker, int showBackground) {
    attacker.LuaSetAni(0, "ex", true);
    attacker.LuaSetAni(attacker.GetAniTime("ex"), "dj", true);
    if (showBackground == 0 && CKQBattleMgr::BGRoot) {
        CKQBattleMgr::BGRoot->SetActive(true);
    }
}

Routine CKQEffectShow::ReleaseHitAnchor(Handle<SceneObject> anchor, float seconds) {
    co_await Seconds(seconds);
    // Hit effects running on the anchor outlive the copy.
    if (anchor) {
        for (const Handle<SceneObject>& child : anchor->Children()) {
            if (child) {
                child->SetParent(nullptr);
            }
        }
    }
}

void CKQEffectShow::HidePlay2() {
    if (MyGameObject) {
        MyGameObject->SetActive(false);
    }
}

void CKQEffectShow::ShowPlay2(float time) {
    if (!MyGameObject) {
        return;
    }
    if (const Handle<TimelinePlayer> timeline = MyGameObject->GetComponent<TimelinePlayer>()) {
        timeline->initialTime = time;
    }
    MyGameObject->SetActive(true);
}

}  // namespace tactics

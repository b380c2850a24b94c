/*
 * Gives the rules access to the stage and the camera of the scene. The stage is searched for by
 * object name and its handle kept for later calls, while the camera is taken from Current, which
 * its own class sets.
 */
#include "battle_rules/shows/screen.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace tactics {

Handle<BattleStage> BattleStage::Find() {
    // A failed search is not remembered, so each later call searches and logs again.
    if (!found_) {
        if (const Handle<SceneObject> object = FindObject("KQMgr")) {
            found_ = object->GetComponent<BattleStage>();
        }
    }
    if (!found_) {
        LogError("还未在KQMgr下添加CKQBattleMgr脚本，请检查");
    }
    return found_;
}

BattleCamera& BattleCamera::Get() {
    // Current is a Component handle and BattleCamera does not derive from Component, so only a
    // dynamic_cast can cross to it.
    auto* camera = dynamic_cast<BattleCamera*>(Current.Get());
    if (!camera) {
        throw Error("there is no battle camera");
    }
    return *camera;
}

bool BattleCamera::IsInTestMode() {
    // Testing Current first makes a battle without a camera answer false instead of reaching the
    // throw in Get.
    return Current && Get().IsTestModl;
}

}  // namespace tactics

/*
 * Prepares the scene's virtual cameras, switches between them and turns the outline effect on and
 * off. VirCamerasInit has to run first: it adds the brain that ChangeBlendTime needs and sets
 * fromCamera, without which SwitchTo throws. The Move and Back methods and CameraLookAt go through
 * StartSwitch and a routine, which can take up a delay from AddDelay; the Fight methods call
 * SwitchTo directly. SwitchTo keeps TargetCamera and fromCamera on the camera that is now on.
 */
#include <fmt/format.h>

#include "battle_rules/constants.h"
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/camera/part_stroke.h"
#include "battle_stage/stage/battle_manager.h"
#include "platform/camera/virtual_camera.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace tactics {

Handle<SceneObject> CMgrCamera::VirtualCameraRoot() {
    const std::vector<Handle<SceneObject>> tagged = FindObjectsWithTag("VirtualCameras");
    if (tagged.empty()) {
        throw Error("the scene has no object tagged \"VirtualCameras\"");
    }
    // If several objects carry the tag, the first one found serves as the root.
    return tagged.front();
}

// Leaves child 0 as the starting camera and hides the other children, so that one camera leads at
// the start. A delay still pending from AddDelay is dropped.
void CMgrCamera::VirCamerasInit(Array<Array<float>> /*paras*/) {
    Fight().Owner().GetOrAddComponent<CameraBrain>();
    const int role = LayerByName("Role");
    for (int i = 0; i < VirtualCameraRoot()->ChildCount(); ++i) {
        const Handle<SceneObject> child = VirtualCameraRoot()->Child(i);
        child->SetLayer(CheckedLayer(role));
        // Type -1 sets a blend of 0, so the changes made here cut instead of gliding.
        ChangeBlendTime(-1);
        if (i == 0) {
            fromCamera = child;
        } else {
            child->SetActive(false);
        }
    }
    needDelay = false;
    delayTime = 0;
}

// Sets how long the following switches blend, until it is called again. Types -1 to 2 pick entries
// 0 to 3, so 2 picks blends[3], timeToDefault; another type leaves the blend as it is.
void CMgrCamera::ChangeBlendTime(int type) {
    const float blends[] = {0, timeToCharacter, timeToEnemy, timeToDefault};
    if (type < -1 || type > 2) {
        return;
    }
    const Handle<CameraBrain> brain = Fight().Owner().GetComponent<CameraBrain>();
    if (!brain) {
        throw Error("the fight camera has no camera brain: VirCamerasInit adds it");
    }
    brain->defaultBlend = blends[type + 1];
}

// Holds for one switch only: the next IeSwitch to begin takes it and clears the flag. A second
// call before that replaces the time and does not add to it.
void CMgrCamera::AddDelay(float time) {
    needDelay = true;
    delayTime = time;
}

void CMgrCamera::StartSwitch(SwitchTarget target) {
    StartRoutine(IeSwitch(target));
}

Routine CMgrCamera::IeSwitch(SwitchTarget target) {
    if (std::exchange(needDelay, false)) {
        co_await Seconds(delayTime);
    } else {
        // Without a delay the switch still goes through an await, unlike the Fight methods, which
        // have switched by the time they return.
        co_await Seconds(0);
    }
    SwitchTo(target);
}

void CMgrCamera::SwitchTo(const SwitchTarget& target) {
    const Handle<SceneObject> root = VirtualCameraRoot();
    Handle<SceneObject> camera;
    // An index of 0 or more names a child by position; -1 means the camera is found by name from
    // side, y and x.
    if (target.index >= 0) {
        if (target.index >= root->ChildCount()) {
            throw Error("there is no virtual camera {}", target.index);
        }
        camera = root->Child(target.index);
    } else {
        // The name holds y before x: x 2 and y 1 on the left give "CM_Left[1,0,2]".
        const std::string name =
            fmt::format("CM_{}[{},0,{}]", target.isLeft ? "Left" : "Right", target.y, target.x);
        camera = root->Find(name);
        if (!camera) {
            throw Error("there is no virtual camera \"{}\"", name);
        }
    }
    // Asking for the current target again changes nothing, and this test comes before the one for
    // preparation.
    if (camera == TargetCamera) {
        return;
    }
    if (!fromCamera) {
        throw Error("the virtual cameras are not prepared: VirCamerasInit does that");
    }
    // The new camera goes on before the old one goes off, so there is no moment with both hidden.
    camera->SetActive(true);
    TargetCamera = camera;
    // The first switch may be to the camera that is on already (child 0, before any target):
    // hiding it would leave the fight camera with no live virtual camera to follow or blend to.
    if (fromCamera != camera) {
        fromCamera->SetActive(false);
    }
    fromCamera = camera;
}

void CMgrCamera::MoveToCharacter(int x, int y, bool isLeft) {
    StartSwitch({-1, x, y, isLeft});
}

void CMgrCamera::FightCharacter2Character(int x, int y, bool isLeft) {
    SwitchTo({-1, x, y, isLeft});
}

void CMgrCamera::MoveToCamera(int index) {
    StartSwitch({index});
}

void CMgrCamera::FightCamera2Camera(int index) {
    SwitchTo({index});
}

void CMgrCamera::CameraLookAt(int index, Handle<StageUnitView> role) {
    const Handle<SceneObject> root = VirtualCameraRoot();
    if (index < 0 || index >= root->ChildCount()) {
        throw Error("there is no virtual camera {}", index);
    }
    const Handle<VirtualCamera> camera = root->Child(index)->GetComponent<VirtualCamera>();
    if (!camera) {
        throw Error("the child {} of the virtual cameras is no virtual camera", index);
    }
    // The aim is set at once, before the switch. It therefore takes effect even if this camera is
    // already the target and SwitchTo returns early.
    camera->lookAt = &role->Owner();
    StartSwitch({index});
}

void CMgrCamera::BackToDefaultPosition() {
    // The blend has to be set before the switch that uses it: here timeToDefault, in
    // BackToRoundEndPosition timeToEnemy.
    ChangeBlendTime(2);
    StartSwitch({2});
}

void CMgrCamera::BackToRoundEndPosition() {
    ChangeBlendTime(1);
    StartSwitch({1});
}

void CMgrCamera::StartStrokeCamera(int _r, int _g, int _b) {
    if (!M_PartStroke) {
        throw Error("the fight camera has no outline effect");
    }
    M_PartStroke->SetEnabled(true);
    // Channels from 0 to 255 become 0 to 1, so (255, 51, 0) gives (1, 0.2, 0) with full alpha.
    // PartStroke reads the colour at its next render.
    M_PartStroke->colorStroke = {_r / 255.0f, _g / 255.0f, _b / 255.0f, 1};
}

void CMgrCamera::CloseStrokeCamera() {
    if (!M_PartStroke) {
        throw Error("the fight camera has no outline effect");
    }
    M_PartStroke->SetEnabled(false);
    if (BloomCamera) {
        BloomCamera->Owner().SetActive(false);
    }
    // Ends the stroke on the direct children of both sides' roots, passing over a root that is not
    // set and children without a UnitView.
    for (const Handle<SceneObject>* root : {&CKQBattleMgr::LeftRoot, &CKQBattleMgr::RightRoot}) {
        if (!*root) {
            continue;
        }
        for (const Handle<SceneObject>& child : (*root)->Children()) {
            if (const Handle<UnitView> view = child ? child->GetComponent<UnitView>() : nullptr) {
                view->EndStroke();
            }
        }
    }
}

void CMgrCamera::Es(float _delay, Handle<StageUnitView> _CAnimation) {
    StartRoutine(IeEs(_delay, _CAnimation));
}

Routine CMgrCamera::IeEs(float delay, Handle<StageUnitView> view) {
    // The camera move is asked for before the wait and the stroke follows after it, so the view is
    // needed at the start but may be gone by the time of the stroke.
    CameraScale(CreatCameraScale_Parameter(0, CBattleData::LookAt_AtkTime, view,
                                           CaeraMoveType::LookAt, 0, 0, 0, view->roleData, nullptr,
                                           Units()));
    co_await Seconds(delay);
    if (view) {
        view->SetStroke();
    }
}

}  // namespace tactics

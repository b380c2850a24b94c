/*
 * Sets up the battle scene, lays the two tile grids and takes everything down again. The init
 * method finds the scene's roots once, ClearData empties the effects and lays 18 new tiles a side,
 * and CelarRoot removes tiles, units, effects and background. CelarRoot_Onlydata is the lighter
 * teardown, which destroys only what hangs below the unit and effect roots. The static methods
 * look the stage up through Instance and have to cope with there being none.
 */
#include "battle_stage/stage/battle_manager.h"

#include "battle_rules/loop/battle_loop.h"
#include "battle_stage/camera/camera_manager.h"
#include "frame/sound/sound_lane.h"
#include "frame/sound/sound_manager.h"
#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace tactics {
namespace {

// A null parent is allowed, so callers need not test roots that may not have been found or made.
// The parent itself stays.
void DestroyChildren(const Handle<SceneObject>& parent) {
    if (parent) {
        for (const Handle<SceneObject>& child : parent->Children()) {
            if (child) {
                child->Destroy();
            }
        }
    }
}

}  // namespace

Handle<CKQBattleMgr> CKQBattleMgr::Instance() {
    return BattleStage::Find().As<CKQBattleMgr>();
}

void CKQBattleMgr::SetFightState(int _state) {
    if (const Handle<CKQBattleMgr> stage = Instance()) {
        // The pause is lifted for each state passed in; only states 3 and 1 go on to change the
        // camera.
        stage->IsPause = false;
    }
    CMgrCamera& camera = CMgrCamera::Instance();
    if (_state == 3) {
        camera.SetNomal();
        camera.StartStrokeCamera(0, 17, 236);
    } else if (_state == 1) {
        camera.ReCameraScale(0.2f);
        camera.SetDown();
    }
}

void CKQBattleMgr::SetGameSpeed(float speed) {
    // The speed is remembered even outside a fight, but time and sound change only during one.
    gameSpeed = speed;
    if (CKQBattleLoop::getIsFight()) {
        Time::SetScale(gameSpeed);
        CMgrAudio::SetSpeed(speed);
    }
}

void CKQBattleMgr::ActiveBuildings() {
    const Handle<CKQBattleMgr> stage = Instance();
    if (stage && stage->buildings) {
        stage->buildings->SetActive(true);
    }
}

void CKQBattleMgr::SetLocalRotateZero(Handle<SceneObject> obj) {
    obj->SetLocalRotation(Quaternion());
}

void CKQBattleMgr::OnWake() {
    const Vector2 screen = Service<Screen>().Size();
    screen_W = screen.x;
    screen_H = screen.y;
    if (buildings) {
        buildings->SetActive(false);
    }
}

void CKQBattleMgr::init() {
    // The exchange reads the flag and clears it in one step, so only the first call goes on and
    // later calls return at once.
    if (!std::exchange(IsFirts, false)) {
        return;
    }
    BefFightEffRoot = SceneObject::Create("BefFightEffRoot");
    const Handle<SceneObject> white = FindObject("WhiteScene");
    if (!white) {
        throw Error("the battle scene has no object \"WhiteScene\"");
    }
    M_WhiteScene = white->GetComponent<SpriteRenderer>();
    // The renderer's handle has been kept, so the hidden object need not be looked up by name
    // again.
    white->SetActive(false);
    const Handle<SceneObject> effects = FindObject("EffectRoot");
    EffectRoot = effects;
    M_UIRoot = FindObject("UI_Full");
    SceneObject& self = Owner();
    if (self.ChildCount() < 2) {
        throw Error("\"KQMgr\" needs the left and the right unit roots as its first children");
    }
    // The unit roots are taken by position, not by name, so the first two children of this object
    // have to stay left and right, in that order.
    LeftRoot = self.Child(0);
    RightRoot = self.Child(1);
    FloorRoot = self.Find("FloorRoot");
}

void CKQBattleMgr::ClearData() {
    DestroyChildren(EffectRoot);
    CFloor::CreatEff_All();
    if (StageEffects* effects = StageEffects::Current()) {
        effects->ClearAll();
    }
    // Both roots are tested before either is used, so a missing one stops the method before any
    // tile is made.
    if (!FloorRoot_Left || !FloorRoot_Right) {
        throw Error("the stage has no FloorRoot_Left or FloorRoot_Right");
    }
    FloorRoot_Left->SetActive(true);
    FloorRoot_Right->SetActive(true);
    // Each side gets a new array with room for 3 rows of 6 columns.
    LeftUIgrounds = Array<Handle<CFloor>>::OfLength(18);
    RightUIgrounds = Array<Handle<CFloor>>::OfLength(18);
    LogInfo("生成 地板");
    const Handle<SceneObject> floor = RootOf(LoadResource<Template>("PreGameObj/FloorInput"));
    if (!floor) {
        throw Error("there is no tile template \"PreGameObj/FloorInput\"");
    }
    // Columns and rows count from 1 here, and GridCellIndex turns each pair into the tile's index
    // in its side's array.
    for (const bool isLeft : {true, false}) {
        const Array<Handle<CFloor>> tiles = Side(isLeft);
        for (int row = 1; row <= 3; ++row) {
            for (int column = 1; column <= 6; ++column) {
                const Handle<SceneObject> tile =
                    Instantiate(*floor, isLeft ? FloorRoot_Left : FloorRoot_Right, false);
                tile->SetLocalPosition(getPos(isLeft, column, row));
                const Handle<CFloor> cell = tile->GetComponent<CFloor>();
                if (!cell) {
                    throw Error("the tile template \"PreGameObj/FloorInput\" has no CFloor");
                }
                // The tile learns its column, row and side before it is entered in the array, so
                // code that finds it there meets a tile that knows its place.
                cell->Init(column, row, isLeft);
                tiles[GridCellIndex(column, row)] = cell;
            }
        }
    }
}

void CKQBattleMgr::ClearBef() {
    DestroyChildren(BefFightEffRoot);
}

void CKQBattleMgr::CelarRoot() {
    const Handle<CKQBattleMgr> stage = Instance();
    if (stage && stage->M_UIRoot) {
        if (const Handle<SceneObject> warning = stage->M_UIRoot->Find("Ui_TX_0019(Clone)")) {
            warning->DestroyNow();
        }
    }
    CFloor::ShowImg = false;
    if (stage) {
        stage->ClearBef();
    }
    // From here on SetGameSpeed only remembers the speed and no longer touches time or sound while
    // the stage is taken down.
    CKQBattleLoop::setIsFight(false);
    CMgrCamera::Instance().ClearAll();
    CMgrAudio::Instance().StopBGM("", true);
    if (StageEffects* effects = StageEffects::Current()) {
        effects->ClearAll();
    }
    // The arrays are dropped before the tiles below are destroyed, so no one reaches a dying tile
    // through them.
    LeftUIgrounds = nullptr;
    RightUIgrounds = nullptr;
    if (StageMovie* movie = StageMovie::Current()) {
        movie->EndMirrorFlip();
    }
    // Only the tiles go. The grid roots stay, because ClearData needs both of them to lay the next
    // grid.
    DestroyChildren(FloorRoot_Left);
    DestroyChildren(FloorRoot_Right);
    // ClearAllAni uses its parent without a test, so the roots have to be tested here.
    if (LeftRoot) {
        ClearAllAni(LeftRoot);
    }
    if (RightRoot) {
        ClearAllAni(RightRoot);
    }
    DestroyChildren(EffectRoot);
    LeftUIgrounds = nullptr;
    RightUIgrounds = nullptr;
    if (BGRoot) {
        BGRoot->Destroy();
    }
}

void CKQBattleMgr::CelarRoot_Onlydata() {
    if (StageEffects* effects = StageEffects::Current()) {
        effects->ClearAll();
    }
    SetAllFloorHid();
    LogError("  public void CelarRoot()");
    for (const Handle<SceneObject>* root : {&LeftRoot, &RightRoot, &EffectRoot}) {
        // A missing root is an error here, while CelarRoot passes over it. Roots earlier in the
        // list have been emptied by then.
        if (!*root) {
            throw Error("the stage's unit and effect roots are missing");
        }
        DestroyChildren(*root);
    }
}

void CKQBattleMgr::ClearAllAni(Handle<SceneObject> parent) {
    // Works in two passes: the first stops the routines of all views and destroys the children
    // that have none, the second destroys the views. In this way no unit's routine is still
    // running when another unit is taken away.
    std::vector<Handle<UnitView>> views;
    for (const Handle<SceneObject>& child : parent->Children()) {
        if (!child) {
            continue;
        }
        if (const Handle<UnitView> view = child->GetComponent<UnitView>()) {
            view->StopAllRoutines();
            views.push_back(view);
        } else {
            child->DestroyNow();
        }
    }
    for (const Handle<UnitView>& view : views) {
        // Destroying one unit may take another view with it, so each handle is tested again.
        if (view) {
            view->StopAllRoutines();
            // The object is reached through its view, so its handle has to be taken before the
            // view is destroyed.
            const Handle<SceneObject> object = &view->Owner();
            view->DestroyNow();
            if (object) {
                object->DestroyNow();
            }
        }
    }
}

void CKQBattleMgr::ClearAllSun(Handle<SceneObject> parent) {
    DestroyChildren(parent);
}

void CKQBattleMgr::RegisterSpine(SpineCallback callback) {
    // The first callback stays; later ones are dropped without a message for as long as it is set.
    if (!spineCell) {
        spineCell = std::move(callback);
    }
}

void CKQBattleMgr::CallSpineCell(const std::string& aniName, const std::string& eName, int gameid) {
    if (spineCell) {
        // A copy, since the callback may register or tear down anything.
        const SpineCallback callback = spineCell;
        callback(aniName, eName, gameid);
    }
}

void ConnectBattleStage() {
    // The stage is looked up each time `find` is called, so the sound host gets the stage of that
    // moment and not the one present when this was connected.
    Service<DelayedSoundHost>().find = [] { return Handle<Component>(CKQBattleMgr::Instance()); };
}

}  // namespace tactics

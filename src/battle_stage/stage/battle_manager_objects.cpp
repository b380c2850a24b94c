/*
 * Finds unit views by id, moves attack-order badges between units, loads and places objects for
 * the scripts, and stages the player-versus-player views and the boss warning. The id lookups
 * mostly walk the children of the side roots, so init must have found those roots first;
 * IdToAniObj_All2 asks the battle state instead. Badge colour is state shared between calls:
 * IdToGameObj dims a badge, and Exchange or SetLop makes it white again.
 */
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/stage/battle_manager.h"
#include "battle_stage/turn_strip/turn_strip.h"
#include "frame/content/resources.h"
#include "frame/tools/tools.h"
#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/layers.h"

namespace tactics {
namespace {

constexpr Color kDimmedBadge{1, 1, 1, 0.5f};

void SetBadgeColor(const Handle<StageUnitView>& view, Color color) {
    // A unit may have no badge, or a badge without an image; then there is nothing to colour.
    if (view->MyOrder && view->MyOrder->BgImg) {
        view->MyOrder->BgImg->color = color;
    }
}

// Walks down the whole tree, because setting the layer on the top object alone would leave its
// descendants on their old ones.
void SetLayerInTree(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const Handle<SceneObject>& child : object.Children()) {
        if (child) {
            SetLayerInTree(*child, layer);
        }
    }
}

}  // namespace

// Looks at direct children only, and the first match wins. A missing root throws while an unknown
// id returns null, so a caller can tell a stage that is not set up from a unit that is not there.
Handle<StageUnitView> CKQBattleMgr::ViewUnder(const Handle<SceneObject>& root, int id) const {
    if (!root) {
        throw Error("the stage has no unit roots: init finds them");
    }
    for (const Handle<SceneObject>& child : root->Children()) {
        if (!child) {
            continue;
        }
        const Handle<StageUnitView> view = child->GetComponent<StageUnitView>();
        if (view && view->GameID == id) {
            return view;
        }
    }
    return nullptr;
}

// Returns the unit's badge object, not the unit, and dims the badge to half alpha on the way.
// Searches the left side only, and a miss is silent.
Handle<SceneObject> CKQBattleMgr::IdToGameObj(int _Id) {
    const Handle<StageUnitView> view = ViewUnder(LeftRoot, _Id);
    if (!view) {
        return nullptr;
    }
    SetBadgeColor(view, kDimmedBadge);
    return view->MyorderObj;
}

Handle<SceneObject> CKQBattleMgr::IdToAniObj(int _Id) {
    const Handle<StageUnitView> view = ViewUnder(LeftRoot, _Id);
    if (!view) {
        LogError("没找到 ");
        return nullptr;
    }
    return &view->Owner();
}

Handle<StageUnitView> CKQBattleMgr::IdToAniObj_All(int _Id) {
    // The right side is searched only when the left has no match, so the left unit wins if both
    // sides hold the id.
    Handle<StageUnitView> view = ViewUnder(LeftRoot, _Id);
    if (!view) {
        view = ViewUnder(RightRoot, _Id);
    }
    if (!view) {
        LogError("没找到 _Id{}", _Id);
    }
    return view;
}

// Goes through the battle's table of units instead of the scene tree, so it also finds a view that
// no longer hangs under its side root, such as one that IeGrab has moved to the hit anchor.
Handle<StageUnitView> CKQBattleMgr::IdToAniObj_All2(int _Id) {
    const Handle<CKQBattleLoop>& battle = CKQBattleLoop::Instance;
    if (!battle) {
        throw Error("there is no battle state");
    }
    const Handle<Unit> unit = battle->AllRole.ValueOr(_Id, nullptr);
    // An id that is not in the table and a unit without a stage view end the same way: an error
    // line and null.
    const Handle<StageUnitView> view = unit ? StageViewOf(unit->MyAni) : nullptr;
    if (!view) {
        LogError("场上所有角色中，未包含该id角色：{}", _Id);
    }
    return view;
}

void CKQBattleMgr::Exchange(int _id1, int _id2) {
    if (!LeftRoot) {
        throw Error("the stage has no unit roots: init finds them");
    }
    Handle<StageUnitView> first, second;
    for (const Handle<SceneObject>& child : LeftRoot->Children()) {
        const Handle<StageUnitView> view = child ? child->GetComponent<StageUnitView>() : nullptr;
        if (!view) {
            continue;
        }
        // Whitens every badge on the left side, not just the two being swapped, which ends any
        // dimming left by IdToGameObj.
        SetBadgeColor(view, kWhite);
        if (view->GameID == _id1) {
            first = view;
        }
        if (view->GameID == _id2) {
            second = view;
        }
    }
    // An id that is not found swaps nothing; the colours are reset all the same.
    if (!first || !second) {
        return;
    }
    // Either badge may be missing. If unit 3 has one and unit 5 has none, the badge moves to 5,
    // and the swaps below leave 3 without one.
    const Handle<SceneObject> firstBadge = first->MyorderObj, secondBadge = second->MyorderObj;
    if (firstBadge) {
        firstBadge->SetParent(&second->Owner(), false);
        firstBadge->SetLocalPosition(Vector3(0));
    }
    if (secondBadge) {
        secondBadge->SetParent(&first->Owner(), false);
        secondBadge->SetLocalPosition(Vector3(0));
    }
    std::swap(first->MyorderObj, second->MyorderObj);
    // The badge's component goes with it: a view left holding the other badge's component would
    // number, dim and move the badge under the other unit.
    std::swap(first->MyOrder, second->MyOrder);
}

// `go` must be the badge object itself, as IdToGameObj returns it; the move also ends its dimming.
void CKQBattleMgr::SetLop(Handle<SceneObject> go, float _x, float _y, float _z) {
    const Handle<CUIAtkOrder> badge = go->GetComponent<CUIAtkOrder>();
    if (!badge) {
        throw Error("\"{}\" is no attack-order badge", go->Name());
    }
    if (badge->BgImg) {
        badge->BgImg->color = kWhite;
    }
    go->SetLocalPosition({_x, _y, _z});
}

// An empty handle is accepted and leaves only a log line.
void CKQBattleMgr::DesObj(Handle<SceneObject> go) {
    if (!go) {
        LogInfo("====================");
        return;
    }
    go->Destroy();
}

// Makes a new object with each call, and null when the name loads nothing; the caller owns the
// copy and has to destroy it.
Handle<SceneObject> CKQBattleMgr::GetGameObj(const std::string& name) {
    const Handle<SceneObject> original = GetResourecesGo(name);
    return original ? Instantiate(*original) : nullptr;
}

// Returns the root of the loaded template itself, not a copy. Changing it would change what later
// copies start from, so use GetGameObj for an object to place in the scene.
Handle<SceneObject> CKQBattleMgr::GetResourecesGo(const std::string& name) {
    return RootOf(LoadResource<Template>(name));
}

Ref<Sprite> CKQBattleMgr::GetSprite(const std::string& PicName) {
    return LoadResource<Sprite>(PicName);
}

void CKQBattleMgr::SetPic(Handle<SceneObject> go, const std::string& PicName) {
    // An object without an Image is left alone, and the sprite is not even loaded.
    if (const Handle<Image> image = go->GetComponent<Image>()) {
        image->sprite = GetSprite(PicName);
    }
}

// Resets position and scale under the new parent but not the rotation, which `sun` keeps as its
// local one.
void CKQBattleMgr::SetPandS(Handle<SceneObject> parent, Handle<SceneObject> sun) {
    sun->SetParent(parent, false);
    sun->SetLocalPosition(Vector3(0));
    sun->SetLocalScale(Vector3(1));
}

void CKQBattleMgr::SetPandS_2(Handle<SceneObject> parent, Handle<SceneObject> sun) {
    Tools::SetParentForKeepSelf(parent, sun);
}

void CKQBattleMgr::DestroySunIndex(Handle<SceneObject> parent, int index) {
    // Index 1 is Child(0). With three children, 3 removes the last one, while 0 and 4 do nothing.
    if (index >= 1 && index - 1 < parent->ChildCount()) {
        parent->Child(index - 1)->Destroy();
    }
}

void CKQBattleMgr::SetObj(Handle<SceneObject> go, float _localScale, float _posx, float _posy) {
    // A scale below -1000 is a marker for "set to 1". Any other value multiplies the present
    // scale, so two calls with 2 leave an object four times its size.
    go->SetLocalScale(_localScale < -1000 ? Vector3(1) : go->LocalScale() * _localScale);
    go->SetLocalPosition({_posx, _posy, 0});
}

void CKQBattleMgr::SetObjWithoutSize(Handle<SceneObject> go, float _posx, float _posy) {
    go->SetLocalScale(Vector3(1));
    go->SetLocalPosition({_posx, _posy, 0});
}

void CKQBattleMgr::SetObjAndDelay(Handle<SceneObject> go, float _localScale, float _posx,
                                  float _posy, float _posz, float _delayTime) {
    // Multiplies the present scale as well, but without SetObj's marker value.
    go->SetLocalScale(go->LocalScale() * _localScale);
    go->SetLocalPosition({_posx, _posy, _posz});
    // A delay of zero or less means the object stays until someone else destroys it.
    if (_delayTime > 0) {
        go->Destroy(_delayTime);
    }
}

void CKQBattleMgr::SetLopOffset(Handle<SceneObject> go, float _x, float _y, float _z,
                                bool _IsOffest) {
    const Vector3 value{_x, _y, _z};
    // With the flag set the values add to the present position, so repeated calls accumulate;
    // without it they replace it.
    go->SetLocalPosition(_IsOffest ? go->LocalPosition() + value : value);
}

void CKQBattleMgr::SetLayer(Handle<SceneObject> _Go, const std::string& _Layer) {
    const int layer = LayerByName(_Layer);
    // An unknown name is caught before the walk, so no object is left on an invalid layer.
    if (layer < 0) {
        throw Error("there is no layer \"{}\"", _Layer);
    }
    SetLayerInTree(*_Go, layer);
}

void CKQBattleMgr::MyLookAt(Handle<SceneObject> go, Handle<SceneObject> mubiao) {
    StartRoutine(IeLookAt(go, mubiao));
}

// Looks twice because either object may move in the first 0.8 s. Both must exist at the start;
// after the wait either may be gone, and the second look is then skipped.
Routine CKQBattleMgr::IeLookAt(Handle<SceneObject> go, Handle<SceneObject> mubiao) {
    go->LookAt(mubiao->Position());
    co_await Seconds(0.8f);
    if (go && mubiao) {
        go->LookAt(mubiao->Position());
    }
}

void CKQBattleMgr::ShowWg() {
    if (MyCBG) {
        MyCBG->SetShowWG();
    }
}

void CKQBattleMgr::HidWg() {
    if (MyCBG) {
        MyCBG->SetHidWG();
    }
}

// Switches the background's WGRoot directly instead of going through its show and hide calls.
// Unlike ShowWg and HidWg it needs a background to be set.
void CKQBattleMgr::SetWgShow(bool IsShow) {
    MyCBG->WGRoot->SetActive(IsShow);
}

// The arguments alternate between camera and background: (10, 4, 2, 1) moves the camera by (10, 2)
// and the background by (4, 1). Both get the same duration so that they move together. The right
// tiles stay hidden until EndPvPRead.
void CKQBattleMgr::StartPvPRead(float _CameraX, float _BgX, float _CameraY, float _BgY,
                                float _duration) {
    CMgrCamera::Instance().StartPvpR(_CameraX, _CameraY, _duration);
    MyCBG->StartPvpR(_BgX, _BgY, _duration);
    FloorRoot_Right->SetActive(false);
}

void CKQBattleMgr::EndPvPRead(float _duration) {
    CMgrCamera::Instance().EndPvpR(_duration);
    MyCBG->EndPvpR(_duration);
    FloorRoot_Right->SetActive(true);
}

// The camera goes back as in EndPvPRead, but the background takes its main form and the right
// tiles stay hidden.
void CKQBattleMgr::ReadToPvPMain(float _duration) {
    CMgrCamera::Instance().EndPvpR(_duration);
    MyCBG->GoPvPMainForm(_duration);
    FloorRoot_Right->SetActive(false);
}

// Puts the background in its starting place with no offset and no duration, and leaves the camera
// alone.
void CKQBattleMgr::StartPvpReady() {
    MyCBG->StartPvpR(0, 0, 0);
    FloorRoot_Right->SetActive(false);
}

void CKQBattleMgr::SetBossWarning(const std::string& path) {
    // The warning is parented to the UI root, so the roots must be there first; init does its work
    // only once, so calling it again here costs nothing.
    init();
    // The callback holds a handle instead of `this`, because the load may finish after the stage
    // is gone; it then does nothing.
    const Handle<CKQBattleMgr> self(this);
    CMgrRes::Instance().LoadPrefab(path, [self](Handle<SceneObject> loaded) {
        if (!self || !loaded) {
            return;
        }
        // What was loaded is the shared original, so only the copy is placed and later destroyed.
        const Handle<SceneObject> warning = Instantiate(*loaded, self->M_UIRoot, false);
        warning->SetLocalScale(Vector3(1));
        warning->SetLocalPosition(Vector3(0));
        warning->Destroy(3.8f);
    });
}

}  // namespace tactics

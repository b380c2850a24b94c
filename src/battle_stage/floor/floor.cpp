/*
 * Shows the state of one floor tile by placing a marker box on it or by its ground sprite.
 * CreatEff_All loads the box templates into DicFloorEff, from which the tiles make their boxes, so
 * it has to run before boxes are shown. SetType, SetType_Move and ShowFloor choose the box, and
 * HideMark takes it away or brings the occupation back. GoOcc is the tile's current box, while the
 * pools, the templates and List_LineFloor are shared by all tiles.
 */
#include "battle_stage/floor/floor.h"

#include "battle_stage/stage/battle_manager.h"
#include "frame/content/resources.h"
#include "platform/core/log.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/physics.h"

namespace tactics {
namespace {

/// Where parked boxes and loaded templates wait: the stage's effect root, or the top of the scene
/// before the stage has found it.
const Handle<SceneObject>& ParkingRoot() {
    return CKQBattleMgr::EffectRoot;
}

Handle<SceneObject> TemplateNamed(const std::string& name) {
    return CFloor::DicFloorEff.ValueOr(name, nullptr);
}

}  // namespace

void CFloor::CreatEff_All() {
    ClearEff_Line();
    CMgrRes& resources = CMgrRes::Instance();
    for (const std::string* name :
         {&box_xuanzhong, &line_red, &box_red, &dot_red, &line_yellow, &box_yellow, &dot_yellow,
          &box_fangwei, &box_gongji, &box_huoli, &box_zhiyuan}) {
        // The callback keeps its own copy of the key, since it may run after this loop has ended.
        const std::string key = *name;
        resources.LoadPrefab(line_path + key + ".prefab", [key](Handle<SceneObject> loaded) {
            const Handle<SceneObject> copy = Instantiate(*loaded, ParkingRoot(), false);
            DicFloorEff.Items()[key] = copy;
            copy->SetActive(false);
        });
    }
}

// Forgets the boxes and templates without destroying the objects. Until templates are loaded
// again, ShowPooledBox throws when it needs a new box, while CreatOcc and CreatSle place none.
void CFloor::ClearEff_Line() {
    for (const List<Handle<SceneObject>>* pool :
         {&box_yellow_Go, &box_red_Go, &box_fangwei_Go, &box_gongji_Go, &box_huoli_Go,
          &box_zhiyuan_Go, &box_xuanzhong_Go}) {
        pool->Clear();
    }
    DicFloorEff.Clear();
}

void CFloor::EndSleLine() {
    // Goes through a copy, so that a change to the list during ThisEndLine cannot upset the loop.
    for (const Handle<CFloor>& tile : List_LineFloor.Copy()) {
        if (tile) {
            tile->ThisEndLine();
        }
    }
    List_LineFloor.Clear();
}

void CFloor::Init(int _x, int _y, bool _IsLeft) {
    x = _x;
    y = _y;
    IsLeft = _IsLeft;
    GameId = 0;
    // The collider is resized only for rows 1 to 3; other rows keep the one they have.
    if (_y >= 1 && _y <= 3) {
        if (const Handle<BoxCollider> box = Owner().GetComponent<BoxCollider>()) {
            box->center = Vector3(0);
            box->size = {1.6f, 1.7f, 1};
        }
    }
}

// Stores the type in OccType as well, which is what HidFloor shows again during a fight.
// SetType_Move only shows it.
void CFloor::SetType(int type) {
    ShowOccupation(type, true);
}

void CFloor::SetType_Move(int type) {
    ShowOccupation(type, false);
}

// A tile with `dele` set ignores the call entirely. An unknown type draws nothing new, yet is
// still stored when `stores` is set.
void CFloor::ShowOccupation(int type, bool stores) {
    if (dele) {
        return;
    }
    ShowFloor_sle = false;
    if (stores) {
        OccType = type;
    }
    switch (type) {
        case 0:
            MyGziType = GziType::Normol;
            ShowGround();
            break;
        case 1:
            // Stored, the first occupation keeps the state shown before.
            if (!stores) {
                MyGziType = GziType::Occ1;
            }
            CreatOcc_1(box_gongji);
            break;
        case 2:
            MyGziType = GziType::Occ2;
            CreatOcc_2(box_fangwei);
            break;
        case 3:
            MyGziType = GziType::Occ3;
            CreatOcc_3(box_huoli);
            break;
        case 4:
            MyGziType = GziType::Occ4;
            CreatOcc_4(box_zhiyuan);
            break;
        case 5:
            MyGziType = GziType::Sle2;
            CreatSle_2(box_yellow);
            break;
        default:
            break;
    }
}

void CFloor::ShowFloor(int floorName, float _time) {
    // Added before the checks, so a tile that shows nothing is still reached by EndSleLine.
    List_LineFloor.Add(this);
    const Handle<SceneObject> root = Owner().Parent();
    if (dele || (root && !root->IsActiveInHierarchy())) {
        return;
    }
    ShowFloor_sle = true;
    time = _time;
    SetGroundAlpha(1);
    switch (floorName) {
        case 1:
            MyGziType = GziType::Sle1;
            CreatSle_1(box_red);
            break;
        case 2:
            MyGziType = GziType::Sle2;
            CreatSle_2(box_yellow);
            break;
        case 3:
            MyGziType = GziType::Sle1;
            CreatSle_3(box_xuanzhong);
            break;
        default:
            break;
    }
    // A time of 0 or less sets no timer, and the mark stays until something else hides it.
    if (time > 0) {
        StartRoutine(IeAutoHide(time));
    }
}

Routine CFloor::IeAutoHide(float seconds) {
    co_await Seconds(seconds);
    HidFloor();
}

void CFloor::HidFloor() {
    HideMark(Hide::Occupation);
}

void CFloor::HidFloor2() {
    HideMark(Hide::Plain);
}

// A tile with IsLine set keeps its mark. Otherwise the whole line is ended first, even if this
// tile then stops at `dele`.
void CFloor::HideMark(Hide hide) {
    if (IsLine) {
        return;
    }
    EndSleLine();
    if (dele) {
        return;
    }
    // During a fight HidFloor goes back to the stored type: with OccType 2 the tile shows
    // box_fangwei again. HidFloor2 skips this and clears the tile.
    if (hide == Hide::Occupation && CKQBattleMgr::FightState == 1) {
        SetType(OccType);
        return;
    }
    MyGziType = GziType::Normol;
    // At once, so that no pool hands the box out again in this frame.
    if (GoOcc) {
        // A pool may still list the destroyed box, which is why ShowPooledBox tests each handle
        // before using it.
        GoOcc->DestroyNow();
    }
    SetGroundAlpha(0);
}

void CFloor::ShowGround() {
    SetGroundAlpha(ShowImg ? 1 : 0);
    ParkShownBox();
}

void CFloor::SetGroundAlpha(float alpha) {
    if (GroundSprite) {
        GroundSprite->color = {1, 1, 1, alpha};
    }
}

// Hides the box under the parking root, where ShowPooledBox can find it as free, and empties
// GoOcc.
void CFloor::ParkShownBox() {
    if (GoOcc) {
        GoOcc->SetParent(ParkingRoot(), false);
        GoOcc->SetActive(false);
    }
    GoOcc = nullptr;
}

void CFloor::ShowPooledBox(const std::string& name, const List<Handle<SceneObject>>& pool,
                           bool takesParked) {
    SetGroundAlpha(0);
    // Has to come before the search: it frees this tile's own box for reuse and empties GoOcc,
    // whose emptiness afterwards means that no free box was found.
    ParkShownBox();
    for (const Handle<SceneObject>& box : pool) {
        // Free means inactive or, with takesParked, lying under the parking root even while
        // active.
        if (box && (!box->IsActiveSelf() || (takesParked && box->Parent() == ParkingRoot()))) {
            GoOcc = box;
            break;
        }
    }
    if (!GoOcc) {
        const Handle<SceneObject> original = TemplateNamed(name);
        if (!original) {
            throw Error("the box template \"{}\" was not loaded", name);
        }
        GoOcc = Instantiate(*original, nullptr, false);
        // Kept in the pool, so that a later call can use it once it is parked.
        pool.Add(GoOcc);
    }
    GoOcc->SetActive(true);
    GoOcc->SetParent(&Owner(), false);
    // Set after the parent, since local values count from it: the box ends up exactly on the tile,
    // wherever it was before.
    GoOcc->SetLocalPosition(Vector3(0));
    GoOcc->SetLocalRotation(Quaternion());
}

// Makes a new copy each time and uses no pool. If the template is not loaded, the tile is left
// without a box instead of throwing as ShowPooledBox does.
void CFloor::CreatOcc(const std::string& name) {
    SetGroundAlpha(0);
    ParkShownBox();
    if (const Handle<SceneObject> original = TemplateNamed(name)) {
        GoOcc = Instantiate(*original, &Owner(), false);
        GoOcc->SetActive(true);
        GoOcc->SetLocalPosition(Vector3(0));
        GoOcc->SetLocalRotation(Quaternion());
    }
}

void CFloor::CreatSle(const std::string& name) {
    SetGroundAlpha(0);
    // Without a loaded template only the ground is hidden, and GoOcc stays as it was.
    if (const Handle<SceneObject> original = TemplateNamed(name)) {
        GoOcc = Instantiate(*original, &Owner(), false);
        GoOcc->SetActive(true);
        GoOcc->SetLocalPosition(Vector3(0));
        GoOcc->SetLocalRotation(Quaternion());
    }
}

}  // namespace tactics

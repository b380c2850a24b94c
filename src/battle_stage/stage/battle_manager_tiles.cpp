/*
 * Maps cells of the battle stage's two grids to tiles and positions, and marks, hides and picks
 * those tiles. Access by slot index throws for a cell off the grid, while a search by the
 * coordinates stored on the tiles gives null when none matches. A selection line marks tiles in
 * two passes, one for each side, that share one countdown. Picking casts a ray from the fight
 * camera onto the tile layer and reads the tile it meets, and several of these methods also move
 * an object there. Access and marking need the tile arrays to exist; the hiding methods return
 * early without them.
 */
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/stage/battle_manager.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace tactics {
namespace {

// Columns and rows count from 1: (6, 3) passes, and (0, 1) throws before an index is made from it.
void CheckCell(int column, int row) {
    if (column < 1 || column > 6 || row < 1 || row > 3) {
        throw Error("the cell ({}, {}) is off the grid of 6 columns and 3 rows", column, row);
    }
}

bool IsAtCell(const Handle<CFloor>& tile, int x, int y) {
    return tile && tile->x == x && tile->y == y;
}

Handle<CFloor> TileHit(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->Owner().GetComponent<CFloor>() : nullptr;
}

}  // namespace

// Until the map positions are set up the answer is Vector3(1) for whatever cell is asked, even one
// off the grid; the range is checked only after that.
Vector3 CKQBattleMgr::getPos(bool IsLeft, int posX, int PosY) const {
    if (!CFloor::IsMapNodeInfoInit) {
        return Vector3(1);
    }
    CheckCell(posX, PosY);
    return (IsLeft ? CFloor::_LeftVector3List : CFloor::_RightVector3List)
        .At(GridCellIndex(posX, PosY));
}

// Finds the tile by its slot, so the array must hold its tiles in GridCellIndex order with each
// slot filled; the tile's own x and y are not consulted.
CFloor& CKQBattleMgr::TileInSlot(bool isLeft, int x, int y) const {
    CheckCell(x, y);
    const Array<Handle<CFloor>> tiles = Side(isLeft);
    if (!tiles) {
        throw Error("the stage has no tiles: ClearData makes them");
    }
    return *tiles.At(GridCellIndex(x, y));
}

// Goes by the x and y stored on the tiles, not by their order, and passes over empty slots. A cell
// that no tile has is no error here, but a missing array is.
CFloor* CKQBattleMgr::TileAt(const Array<Handle<CFloor>>& tiles, int x, int y) {
    if (!tiles) {
        throw Error("the stage has no tiles: ClearData makes them");
    }
    for (const Handle<CFloor>& tile : tiles) {
        if (IsAtCell(tile, x, y)) {
            return tile.Get();
        }
    }
    return nullptr;
}

// A cell off the grid throws here and in SetPos_Right, as both use TileInSlot; SetID and SetCFloor
// ignore a cell they cannot find.
void CKQBattleMgr::SetPos2(int posx, int posy, int roleid, int occtype) {
    CFloor& tile = TileInSlot(true, posx, posy);
    tile.GameId = roleid;
    tile.OccType = occtype;
}

void CKQBattleMgr::SetPos_Right(int posx, int posy, int roleid, int occtype) {
    CFloor& tile = TileInSlot(false, posx, posy);
    tile.GameId = roleid;
    tile.OccType = occtype;
}

void CKQBattleMgr::SetID(bool isleft, int id, int _x, int _y) {
    if (CFloor* tile = TileAt(Side(isleft), _x, _y)) {
        tile->GameId = id;
    }
}

// Searches the left side only. The tile takes the id and type even when there is no object to
// place on it.
void CKQBattleMgr::SetCFloor(Handle<SceneObject> go, int _px, int _py, int id, int occtype) {
    CFloor* tile = TileAt(LeftUIgrounds, _px, _py);
    if (!tile) {
        return;
    }
    tile->GameId = id;
    tile->OccType = occtype;
    if (go) {
        go->SetPosition(tile->Owner().Position());
    }
}

void CKQBattleMgr::SetFloorStata(bool isleft, int posx, int posy, int floorName, float time) {
    CFloor* tile = TileAt(Side(isleft), posx, posy);
    if (!tile) {
        return;
    }
    // Above 9 only the last digit counts and the time is unused: 23 becomes SetType_Move(3), and
    // 10 becomes SetType_Move(0).
    if (floorName > 9) {
        tile->SetType_Move(floorName % 10);
    } else {
        tile->ShowFloor(floorName, time);
    }
}

void CKQBattleMgr::SetFloorSleLine(bool isleft, int posx, int posy, Handle<StageUnitView> _MbAni,
                                   bool _IsRed, Array<bool> _IsLeft, Array<int> _Posx,
                                   Array<int> _Posy, Array<int> _Occ) {
    // Each entry is read across the four arrays: one shorter than the others would fail part of
    // the way through, with a line drawn and some tiles marked, so the call is refused whole.
    const int count = _IsLeft.Count();
    if (_Posx.Count() != count || _Posy.Count() != count || _Occ.Count() != count) {
        throw Error("SetFloorSleLine needs four arrays of one length");
    }
    // Without a tile at the start cell no line begins, yet the entries below are still marked.
    if (CFloor* start = TileAt(Side(isleft), posx, posy)) {
        start->StartSleLine(_MbAni, _IsRed);
    }
    // Passed by reference through both passes: once the first has marked every entry, the second
    // returns at once.
    int remaining = count;
    MarkSleLineSide(isleft, true, _IsLeft, _Posx, _Posy, _Occ, remaining);
    MarkSleLineSide(isleft, false, _IsLeft, _Posx, _Posy, _Occ, remaining);
}

void CKQBattleMgr::MarkSleLineSide(bool isleft, bool ownSide, const Array<bool>& sides,
                                   const Array<int>& columns, const Array<int>& rows,
                                   const Array<int>& kinds, int& remaining) {
    if (remaining <= 0) {
        return;
    }
    const bool side = ownSide ? isleft : !isleft;
    const Array<Handle<CFloor>> tiles = Side(side);
    if (!tiles) {
        throw Error("the stage has no tiles: ClearData makes them");
    }
    for (const Handle<CFloor>& tile : tiles) {
        if (!tile) {
            continue;
        }
        for (int j = 0; j < sides.Count(); ++j) {
            if (sides.At(j) != side || columns.At(j) != tile->x || rows.At(j) != tile->y) {
                continue;
            }
            // The second entry always shows the selection box.
            const int kind = kinds.At(j);
            // From 10 up the last digit is used, in the second entry too: 12 gives
            // SetType_Move(2). Below 10 the second entry's own kind gives way to 3.
            if (kind >= 10) {
                tile->SetType_Move(kind % 10);
            } else {
                tile->ShowFloor(j == 1 ? 3 : kind, -1);
            }
            if (--remaining == 0) {
                return;
            }
            // A tile takes only its first matching entry. A repeated cell is therefore never
            // counted, and remaining stays above 0 until both sides have been scanned to the end.
            break;
        }
    }
}

// Looks only at the first tile of the left array, so loops over the right side still need OrEmpty.
bool CKQBattleMgr::HasTiles() const {
    return LeftUIgrounds && LeftUIgrounds.Count() > 0 && LeftUIgrounds.At(0);
}

void CKQBattleMgr::SetAllFloorHid() {
    if (!HasTiles()) {
        return;
    }
    for (const Handle<CFloor>& tile : LeftUIgrounds) {
        if (tile) {
            tile->HidFloor();
        }
    }
    for (const Handle<CFloor>& tile : RightUIgrounds.OrEmpty()) {
        if (tile) {
            worldBossBattle ? tile->HidFloor2() : tile->HidFloor();
        }
    }
}

void CKQBattleMgr::SetAllEmptyFloorHid() {
    if (!HasTiles()) {
        return;
    }
    for (const Array<Handle<CFloor>>* side : {&LeftUIgrounds, &RightUIgrounds}) {
        for (const Handle<CFloor>& tile : side->OrEmpty()) {
            if (tile) {
                tile->HidEmptyFloor();
            }
        }
    }
}

void CKQBattleMgr::SetRightFloorHid() {
    if (!HasTiles()) {
        return;
    }
    for (const Handle<CFloor>& tile : LeftUIgrounds) {
        if (tile) {
            tile->HidFloor();
        }
    }
}

// The line's state is static in CFloor, so this ends the line whichever tile began it.
void CKQBattleMgr::EndLine() {
    CFloor::IsLine = false;
    CFloor::EndSleLine();
    if (CFloor::EndAni) {
        CFloor::EndAni->EndStroke();
    }
    SetAllFloorHid();
}

// A missing camera throws, while a ray that meets nothing gives nullopt, so callers have only the
// hit to test.
std::optional<RaycastHit> CKQBattleMgr::PointerRay() const {
    const Handle<Camera>& camera = CMgrCamera::Instance().FightCamera;
    if (!camera) {
        throw Error("the camera manager has no fight camera: CMgrCamera.Init takes it");
    }
    return Raycast(camera->ScreenPointToRay(Service<Input>().MousePosition()), kRayLength,
                   kTileLayerMask);
}

// Uses the given screen point, not the pointer, and accepts a tile of either side. No tile gives
// -1, where RayGetId gives 0.
int CKQBattleMgr::RayGetxy(float _px, float _py) {
    const Handle<Camera>& camera = CMgrCamera::Instance().FightCamera;
    if (!camera) {
        throw Error("the camera manager has no fight camera: CMgrCamera.Init takes it");
    }
    const Handle<CFloor> tile =
        TileHit(Raycast(camera->ScreenPointToRay({_px, _py}), kRayLength, kTileLayerMask));
    return tile ? tile->GameId : -1;
}

// Works on the member reuIntArr: when the ray meets no left tile, entries 1 and 2 keep what they
// held before. Entry 0 is not set here.
Array<int> CKQBattleMgr::RayAndSetGo(Handle<SceneObject> go) {
    const std::optional<RaycastHit> hit = PointerRay();
    if (!hit) {
        return reuIntArr;
    }
    if (const Handle<CFloor> tile = TileHit(hit); tile && tile->IsLeft) {
        reuIntArr[1] = tile->x;
        reuIntArr[2] = tile->y;
    }
    if (go) {
        // Keeps z at least 200 above the camera's local z: with the camera at -500, a hit at -350
        // moves to -300 and one at 100 stays.
        const float nearest = CMgrCamera::Instance().FightCamera->Owner().LocalPosition().z + 200;
        go->SetPosition({hit->point.x, hit->point.y, std::max(hit->point.z, nearest)});
    }
    return reuIntArr;
}

Array<int> CKQBattleMgr::RayGoInFloor(Handle<SceneObject> go, float, float, int, int) {
    const Array<int> result(List<int>{-1, 0, 0});
    if (!go) {
        LogError("传入的物体为空");
        return result;
    }
    const std::optional<RaycastHit> hit = PointerRay();
    if (!hit) {
        return result;
    }
    if (const Handle<CFloor> tile = TileHit(hit); tile && tile->IsLeft) {
        // A negative id becomes 0, which leaves -1 to mean that no left tile was hit.
        result[0] = std::max(tile->GameId, 0);
        result[1] = tile->x;
        result[2] = tile->y;
        go->SetPosition(tile->Owner().Position());
    } else {
        go->SetPosition({hit->point.x, hit->point.y, 400});
    }
    return result;
}

// The parameters are ignored, as the ray follows the pointer. A result of 0 can mean a miss or a
// tile whose GameId is 0.
int CKQBattleMgr::RayGetId(float, float) {
    const std::optional<RaycastHit> hit = PointerRay();
    if (!hit) {
        return 0;
    }
    LogInfo("{}", hit->collider->Owner().Name());
    const Handle<CFloor> tile = TileHit(hit);
    return tile ? tile->GameId : 0;
}

int CKQBattleMgr::RayAndSetGo2(Handle<SceneObject> go, float, float) {
    if (!go) {
        LogError("传入的物体为空");
        return 0;
    }
    const std::optional<RaycastHit> hit = PointerRay();
    if (!hit) {
        return 0;
    }
    // Only a left tile snaps the object to itself and gives its id; over a right tile the object
    // follows the hit point and the result is 0.
    if (const Handle<CFloor> tile = TileHit(hit); tile && tile->IsLeft) {
        go->SetPosition(tile->Owner().Position());
        return tile->GameId;
    }
    go->SetPosition(hit->point);
    return 0;
}

}  // namespace tactics

#pragma once

#include <functional>
#include <string>

#include "battle_stage/floor/floor.h"
#include "battle_stage/links.h"
#include "battle_stage/stage/background.h"
#include "platform/render/sprite.h"
#include "platform/scene/physics.h"

namespace tactics {

/// The stage of a battle scene, on the object "KQMgr": its roots, the two grids of tiles, picking,
/// marks, teardown, small object helpers for the scripts, and the host of routines that others
/// start (delayed sound plays, the globe's turns, the cut-in steps).
class CKQBattleMgr : public BattleStage {
public:
    using SpineCallback = std::function<void(std::string, std::string, int)>;

    static inline int FightState = 1;  // written by the scripts; tiles read it
    bool IsPause = false;              // while set, an EX sequence waits
    // gameSpeed is the base's.
    static inline bool NoEx = false;
    bool worldBossBattle = false;
    static inline float AllRoleScal = 20;      // of unit figures
    static inline float AllQ3dEffectScal = 6;  // of 3D effect offsets and attack distances
    Handle<SceneObject> preUI, preUISkillIcon, PreRole_foot, buildings;  // set in the scene
    Handle<SceneObject> M_UIRoot;
    Handle<SceneObject> BefFightEffRoot;
    Handle<SpriteRenderer> M_WhiteScene;
    static inline Handle<SceneObject> BGRoot;
    Handle<CKQBgSpr> MyCBG;

    // Layout values for the scripts; positions come from the node lists through getPos.
    static inline float LOriginX = -164.1f, LOriginY = -65, LOriginZ = 174.1f;
    static inline float ROriginX = 165.1f, ROriginY = -65, ROriginZ = 174.1f;
    static inline float LOffset = 6.2f;
    static inline float LIntervalX = 27, LIntervalY = 26, LIntervalZ = 3;
    static inline float RIntervalX = -27, RIntervalY = 26, RIntervalZ = 3;
    static inline float OffsetY3 = 6;
    static inline float SceneSize = 1;

    static inline Handle<SceneObject> LeftRoot, RightRoot, EffectRoot, FloorRoot;
    Handle<SceneObject> FloorRoot_Left, FloorRoot_Right;  // set in the scene
    /// Slot GridCellIndex; 18 empty slots until ClearData, none after CelarRoot.
    Array<Handle<CFloor>> LeftUIgrounds = Array<Handle<CFloor>>::OfLength(18);
    Array<Handle<CFloor>> RightUIgrounds = Array<Handle<CFloor>>::OfLength(18);
    int MaskLAy = 11;  // for the scripts; picking always uses layer 11 alone
    bool IsLine = false;
    Handle<SceneObject> Q3dEffHitPos;  // the cut-in's hit anchor
    List<Handle<StageUnitView>> List_delayRecovery;

    static constexpr int kTileLayerMask = 1 << 11;
    static constexpr float kRayLength = 3000;

    /// The one on "KQMgr"; none, with an error line, when the scene lacks it.
    static Handle<CKQBattleMgr> Instance();
    static void SetFightState(int _state);
    static void SetGameSpeed(float speed);
    static void RoundAddOne() { StageTurnStrip::Get().RoundAddOne(); }
    static void SetRoundUI() { StageTurnStrip::Get().ShowRound(); }
    static void SetRoundUIZore() { StageTurnStrip::Get().SetZore(); }
    static void ActiveBuildings();
    static void SetLocalRotateZero(Handle<SceneObject> obj);

    void OnWake() override;

    // Set-up and teardown.

    /// Finds and makes the roots, once.
    void init();
    /// Builds both grids of 18 tiles from the node lists.
    void ClearData();
    void ClearBef() override;
    /// After a battle with views.
    void CelarRoot();
    /// After a battle without views.
    void CelarRoot_Onlydata();
    /// Destroys every child at once; unit views first lose their routines.
    void ClearAllAni(Handle<SceneObject> parent);
    void ClearAllSun(Handle<SceneObject> parent);
    /// The background is set through BGRoot and MyCBG instead.
    void SetBG(const OptionalText& /*Bgname*/, bool /*_IsBoss*/, bool /*_IsPvP*/) {}

    // Grid and tiles. A cell is a column 1..6 and a row 1..3.

    /// (1, 1, 1) while the node lists are not set; a cell off the grid is an error.
    Vector3 getPos(bool IsLeft, int posX, int PosY) const;
    void SetPos2(int posx, int posy, int roleid, int occtype);
    void SetPos_Right(int posx, int posy, int roleid, int occtype);
    void SetID(bool isleft, int id, int _x, int _y);
    /// A cell off the grid does nothing.
    void SetCFloor(Handle<SceneObject> go, int _px, int _py, int id, int occtype);
    /// A kind above 9 shows that occupation; any other is a highlight for `time` seconds.
    void SetFloorStata(bool isleft, int posx, int posy, int floorName, float time) override;
    void SetFloorSleLine(bool isleft, int posx, int posy, Handle<StageUnitView> _MbAni, bool _IsRed,
                         Array<bool> _IsLeft, Array<int> _Posx, Array<int> _Posy, Array<int> _Occ);
    void SetAllFloorHid();
    void SetAllEmptyFloorHid();
    /// Hides the left side despite its name; the battle scripts call it for that.
    void SetRightFloorHid();
    void EndLine();
    void SetFloorShowImg(bool ShowImg) { CFloor::ShowImg = ShowImg; }

    // Picking, with rays from the fight camera that hit only tiles.

    int RayGetxy(float _px, float _py);
    /// Always the same array: -1, then the column and row of a left tile hit.
    Array<int> RayAndSetGo(Handle<SceneObject> go);
    Array<int> RayGoInFloor(Handle<SceneObject> go, float _px, float _py, int id, int occtype);
    int RayGetId(float _px, float _py);
    int RayAndSetGo2(Handle<SceneObject> go, float _px, float _py);

    // Units and their attack-order badges.

    Handle<SceneObject> IdToGameObj(int _Id);
    Handle<SceneObject> IdToAniObj(int _Id);
    Handle<StageUnitView> IdToAniObj_All(int _Id);
    Handle<StageUnitView> IdToAniObj_All2(int _Id);
    void Exchange(int _id1, int _id2);
    void SetLop(Handle<SceneObject> go, float _x, float _y, float _z);

    // Object helpers for the scripts.

    void DesObj(Handle<SceneObject> go);
    Handle<SceneObject> GetGameObj(const std::string& name);
    Handle<SceneObject> GetResourecesGo(const std::string& name);
    Ref<Sprite> GetSprite(const std::string& PicName);
    void SetPic(Handle<SceneObject> go, const std::string& PicName);
    void SetPandS(Handle<SceneObject> parent, Handle<SceneObject> sun);
    void SetPandS_2(Handle<SceneObject> parent, Handle<SceneObject> sun);
    /// 1-based; below 1 or past the last child, nothing.
    void DestroySunIndex(Handle<SceneObject> parent, int index);
    void SetObj(Handle<SceneObject> go, float _localScale, float _posx, float _posy);
    void SetObjWithoutSize(Handle<SceneObject> go, float _posx, float _posy);
    void SetObjAndDelay(Handle<SceneObject> go, float _localScale, float _posx, float _posy,
                        float _posz, float _delayTime);
    void SetLopOffset(Handle<SceneObject> go, float _x, float _y, float _z, bool _IsOffest);
    void SetLayer(Handle<SceneObject> _Go, const std::string& _Layer);
    /// Turns `go` to face `mubiao` now and again 0.8 s later.
    void MyLookAt(Handle<SceneObject> go, Handle<SceneObject> mubiao);

    // Background, world-boss warning and player-versus-player staging.

    void ShowWg();
    void HidWg();
    void SetWgShow(bool IsShow);
    void StartPvPRead(float _CameraX, float _BgX, float _CameraY, float _BgY, float _duration);
    void EndPvPRead(float _duration);
    void ReadToPvPMain(float _duration);
    void StartPvpReady();
    /// Shows the warning template at `path` over the UI for 3.8 s.
    void SetBossWarning(const std::string& path);

    // The EX cut-in: what it hides, where it puts the main target, and how it all comes back.
    // An effect name of "0" means a cut-in without its 3D effect, which hides nothing.

    void SetExHideUI();
    void SetExShowUI();
    void HidAll(const std::string& EffectName);
    /// Reads the effect name from the movie player's current effect row.
    void SetBGHid();
    void New_SetBGHid(const std::string& EffectName);
    /// Fades every unit out but `_go`; reads the effect name from the movie player.
    void SetRoleHid(Handle<StageUnitView> _go);
    void New_SetRoleUI(Handle<StageUnitView> _go, const std::string& EffectName);
    void ShowAll();
    /// Only waits; not started.
    Routine IeShowAll(float _delay, Handle<SceneObject> _go);
    /// Starts a new list of views to show again after `_delay` seconds.
    void DelayShow(float _delay, Handle<StageUnitView> _go);
    void DelayShow(Handle<StageUnitView> _go);
    void RealDelayShow();
    void Clear_delayRecovery(float _delayRecoveryTime) override;
    void AdddelayRecovery(Handle<UnitView> _go) override;
    void RealRecovery();
    /// Stores the request that RealGrab carries out: the point is in percent of the screen.
    void Grab(float _delay, Handle<StageUnitView> _go, float _pos_x, float _pos_y, float _time);
    void RealGrab();
    /// Flashes the screen white.
    void BlackScreen(float _DelayTime, float _InTime, float _ContinuedTime, float _OutTime,
                     int _EaseType);
    /// Darkens the background while an attack plays.
    void SetBgColor(float _delayTime, float _BlackTime, float _ContinuedTime, float _RecoveryTime);

    // Skeletal-animation events of the unit views.

    /// Only the first registration counts.
    void RegisterSpine(SpineCallback callback);
    void CallSpineCell(const std::string& aniName, const std::string& eName, int gameid);

private:
    friend class StageTests;

    Array<Handle<CFloor>> Side(bool isLeft) const {
        return isLeft ? LeftUIgrounds : RightUIgrounds;
    }
    /// The first tile of that side at the cell; null when none is.
    static CFloor* TileAt(const Array<Handle<CFloor>>& tiles, int x, int y);
    /// The tile in the slot of a cell; a cell off the grid is an error.
    CFloor& TileInSlot(bool isLeft, int x, int y) const;
    bool HasTiles() const;
    void MarkSleLineSide(bool isleft, bool ownSide, const Array<bool>& sides,
                         const Array<int>& columns, const Array<int>& rows, const Array<int>& kinds,
                         int& remaining);
    std::optional<RaycastHit> PointerRay() const;
    Handle<StageUnitView> ViewUnder(const Handle<SceneObject>& root, int id) const;
    Routine IeLookAt(Handle<SceneObject> go, Handle<SceneObject> mubiao);
    Routine IeGrab(Handle<StageUnitView> view, float delay, float x, float y);
    Routine IeDelayShow(float delay);
    Routine IeRecovery(float delay);
    Routine IeBlackScreen(float delay, float in, float hold, float out, int ease);
    Routine IeBgColor(float delay, float darken, float hold, float recover);

    float screen_W = 0, screen_H = 0;
    bool IsFirts = true;
    Array<int> reuIntArr = Array<int>({-1, 0, 0});
    float Grab_delay = 0, _pos_x = 0, _pos_y = 0, _time = 0;
    Handle<StageUnitView> Grab_Go;
    List<Handle<StageUnitView>> List_delayShow;
    float DelayShow_delay = 0;
    float delayRecoveryTime = 0;
    Color BlackColor{0.37f, 0.37f, 0.37f, 1};
    SpineCallback spineCell;
};

/// Lets the sound lanes wait out their delayed plays on the stage.
void ConnectBattleStage();

}  // namespace tactics

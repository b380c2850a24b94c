#pragma once

#include <string>

#include "battle_stage/links.h"
#include "platform/core/dictionary.h"
#include "platform/core/list.h"
#include "platform/render/basic_renderers.h"

namespace tactics {

/// The slot of column x (1..6) and row y (1..3) in a side's tile array and node list.
constexpr int GridCellIndex(int x, int y) {
    return (y - 1) * 6 + (x - 1);
}

/// One floor tile of a battle grid: its cell, the unit on it, at most one box, and the target line
/// drawn from it. The class-level part is what all tiles share.
class CFloor : public Component {
public:
    enum class GziType { Normol = 1, Occ1, Occ2, Occ3, Occ4, Sle1, Sle2 };

    bool dele = false;          // when set, marks and hides leave the tile alone
    Handle<SceneObject> GoOcc;  // the box shown now
    int x = 0, y = 0;           // column 1..6, row 1..3
    bool IsLeft = false;
    Handle<SpriteRenderer> GroundSprite;  // only its alpha changes
    int GameId = -1;                      // of the unit on it; 0 after Init
    int OccType = 0;  // 0 none, 1..4 occupations, 5 yellow: what hides and line ends restore
    Handle<SceneObject> SleLine_part1, SleLine_part2, SleLine_part3;  // start dot, line, end dot
    float SleLine_Speed = 0.25f;                                      // seconds of growth
    Routine Coroutine_SleLine;
    Handle<StageUnitView> LastCAnimation;
    bool LineCoroutineIng = false;
    float time = 0;  // seconds until a ShowFloor mark hides itself; 0 or less: never
    bool ShowFloor_sle = false;
    GziType MyGziType = GziType::Normol;

    // Class-level. The first two template names are crossed, and the boxes rely on that.
    static inline std::string box_gongji = "box_fangwei", box_fangwei = "box_gongji",
                              box_huoli = "box_huoli", box_zhiyuan = "box_zhiyuan";
    static inline List<Handle<CFloor>> List_LineFloor;  // tiles with a line or mark; repeats
    static inline bool IsLine = false;                  // while set, hides do nothing
    static inline List<Vector3> _LeftVector3List, _RightVector3List;
    /// Both node lists hold a complete parse; false from their emptying until then.
    static inline bool IsMapNodeInfoInit = false;
    static inline std::string line_path = "VFX/Prefab/UI_Prefab/";
    static inline std::string line_red = "line_red", box_red = "box_red", dot_red = "dot_red",
                              box_xuanzhong = "box_xuanzhong", line_yellow = "line_yellow",
                              box_yellow = "box_yellow", dot_yellow = "dot_yellow";
    static inline Dictionary<std::string, Handle<SceneObject>> DicFloorEff;
    static inline List<Handle<SceneObject>> box_yellow_Go, box_red_Go, box_fangwei_Go,
        box_gongji_Go, box_huoli_Go, box_zhiyuan_Go, box_xuanzhong_Go;
    static inline Handle<StageUnitView> EndAni;  // the target of the latest line
    static inline bool ShowImg = false;          // tiles in ground state show their ground

    /// From two node texts: "x_y_z" nodes joined by "#", node k the cell of GridCellIndex k.
    static void InitFloorRootNode(const OptionalText& _StrLeft, const OptionalText& _StrRight);
    static void InitFloorRootNode2(const Array<Array<float>>& _Left,
                                   const Array<Array<float>>& _Right);
    /// Empties the pools and loads the box, line and dot templates under the effect root.
    static void CreatEff_All();
    static void ClearEff_Line();
    static void EndSleLine();

    void Init(int _x, int _y, bool _IsLeft);
    void SetType(int type);
    void SetType_Move(int type);
    void ShowFloor(int floorName, float _time);
    void HidFloor();
    /// As HidFloor, without bringing the occupation box back in fight state 1.
    void HidFloor2();
    void HidEmptyFloor() { HidFloor(); }
    void ShowGround();
    void StartSleLine(Handle<StageUnitView> _MbAni, bool _IsRed);
    void ThisEndLine();

    void CreatOcc_1(const std::string& name) { ShowPooledBox(name, box_gongji_Go, true); }
    void CreatOcc_2(const std::string& name) { ShowPooledBox(name, box_fangwei_Go, true); }
    void CreatOcc_3(const std::string& name) { ShowPooledBox(name, box_huoli_Go, true); }
    void CreatOcc_4(const std::string& name) { ShowPooledBox(name, box_zhiyuan_Go, true); }
    void CreatSle_1(const std::string& name) { ShowPooledBox(name, box_red_Go, false); }
    void CreatSle_2(const std::string& name) { ShowPooledBox(name, box_yellow_Go, false); }
    void CreatSle_3(const std::string& name) { ShowPooledBox(name, box_xuanzhong_Go, false); }
    /// A fresh box outside the pools, in place of the one shown.
    void CreatOcc(const std::string& name);
    /// A fresh box outside the pools; the one shown before stays where it is.
    void CreatSle(const std::string& name);

private:
    enum class Hide { Occupation, Plain };

    void ShowOccupation(int type, bool stores);
    void ShowPooledBox(const std::string& name, const List<Handle<SceneObject>>& pool,
                       bool takesParked);
    void SetGroundAlpha(float alpha);
    void ParkShownBox();
    void HideMark(Hide hide);
    Routine IeAutoHide(float seconds);
    Routine IeSleLine(bool isRed);
};

/// Three components of the floor that only mark objects.
class CGroundInput : public Component {};
class CreatMapMaterial : public Component {};
class FloorRoot : public Component {
public:
    List<Vector3> vector3s_left, vector3s_Right;
};

}  // namespace tactics

#pragma once

#include <functional>
#include <string>

#include "battle_stage/hud/head_up_display.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/script/lua_value.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/video/movie_player.h"

namespace tactics {

/// The battle screens' side of the scripts, on the object "KQMgr": the chapter globe with its
/// markers, small UI moves and fades, the attribute panel's callbacks, and two hand-offs to the
/// battle. Its timed steps run on the stage manager, and end with it.
class CKQUIMgr : public Component {
public:
    // The chapter globe, set up by SetGlobe.
    static inline Handle<SceneObject> Globe;  // "Terrestrial Globe (1)"
    static inline Handle<Camera> GlobeCamera;
    static inline Handle<SceneObject> ChapterPrefab;  // the marker template
    static inline Routine _SetLine;                   // the last line routine begun
    static inline Handle<MoviePlayer> FullScreenVideoPlayer;
    static inline bool IsBackMenu = false;  // for the scripts

    bool SetLeftHpOne = false, SetRightHpOne = false;  // every unit of that side to 1 HP
    List<Handle<SceneObject>> ChapterGos;              // for the scripts

    static constexpr float kGlobeRadius = 1.7f;
    static constexpr float kMarkerScale = 0.05f;

    /// The one on "KQMgr"; none, with an error line, when the scene lacks it. Reading it keeps
    /// "KQMgr" across scene loads.
    static Handle<CKQUIMgr> Instance();

    void OnStart() override;
    void OnStep() override;

    // Hand-offs to the battle.

    static void InitBattleMapNodePosList(const OptionalText& _str1, const OptionalText& _str2);
    static void InitBattleMapNodePosList2(const Array<Array<float>>& _str1,
                                          const Array<Array<float>>& _str2);

    // The chapter globe.

    /// Finds the globe's objects and renders its camera into `_diQiu`.
    static void SetGlobe(Handle<RawImage> _diQiu);
    static void StopGlobeInit();
    /// A marker at a latitude and longitude in degrees, facing the globe's middle.
    static Handle<SceneObject> CreatChapterGo(const std::string& _id, float _pos_x, float _pos_y,
                                              const LuaValue& _Chapter);
    static void ClearChapterGo();
    /// The number that names the marker under the pointer, "0" when there is none or its name
    /// is no number.
    static std::string ClickGlobe();
    /// Draws `_LineImg` from where it stands to the picked marker.
    static void SetLine(Handle<RectTransform> _LineImg, float _LineWidth, float _Start_X,
                        float _Start_Y, float _End_X, float _End_Y);
    static void SetLookAt(float Look_Z, float FixedTime, int EaseType);
    static void SetGlobeCamera(float Look_X, float Look_Y, float Look_Z, float _time, int _ease);
    static void SetGlobe_Z(float _OffSet_Z);
    static void SetGlobe_Z_Dt(float _OffSet_Z, float _FixedTime);
    static void SetGlobe_X(float _OffSet_X);
    static void SetGlobe_X_Dt(float _OffSet_X, float _FixedTime);
    static void SetGlobeRot_X(float _RotX, float _time);
    /// Where `go` is on the screen, through the UI camera.
    static Vector2 GetScenePos(Handle<SceneObject> go);
    static int GetScene_X();
    static int GetScene_Y();

    // Small UI helpers. Positions are anchored positions with the local z.

    static void SetUIMove(Handle<RectTransform> _Rect, float _pos_x, float _pos_y, float _pos_z,
                          float _time, int EaseType, float _dealy);
    static void SetUIMove_EndPos(Handle<RectTransform> _Rect, float _pos_x, float _pos_y,
                                 float _pos_z, float _time, int EaseType, float _dealy);
    static void SetUIPos(Handle<RectTransform> _Rect, float x, float y, float z);
    static void SetUIPos_X(Handle<RectTransform> _Rect, float x);
    static void SetUIPos_Y(Handle<RectTransform> _Rect, float y);
    static void SetGoLocalPosZero(Handle<SceneObject> go);
    static void CanvasGroupDofade(Handle<SceneObject> go, float StartAlpha, float EndAlpha,
                                  float time);
    static void SetUIDoScale(Handle<SceneObject> go, float _dealy, float _time, int type,
                             float _Start_X, float _Start_Y, float _End_X, float _End_Y);
    static void SetUIDoScaleXYZ(Handle<SceneObject> go, float _dealy, float _time, int type,
                                float _Start_X, float _Start_Y, float _Start_Z, float _End_X,
                                float _End_Y, float _End_Z, bool isDestory);
    static void SetDelayHid(Handle<SceneObject> go, float delay);
    /// Hides `go` now, and shows it again after `delay`, a frame at the least.
    static void SetDelayShow(Handle<SceneObject> go, float delay);
    /// Fades the image out and destroys its object; nothing when `t` is not positive.
    static void DelayDoFade(float t, Handle<RectTransform> rect);
    /// Depth first: each child before the children below it.
    static Handle<SceneObject> GetSunUseName(Handle<SceneObject> _Go, const std::string& _Name);
    static Handle<SceneObject> CreatGo(Handle<SceneObject> go, Handle<SceneObject> parent);
    /// Adds a listener; earlier ones stay.
    static void LuaAddListening(const LuaFunction& sliderListening, Handle<SceneObject> sliderGo);

    // The selected unit's attribute panel, which the scripts draw. Calling one of these before
    // its function is set is an error.

    static void SetFuc_UpdataTopValue(
        std::function<void(int, int, int, float, float, float, float)> _fuc);
    static void SetFuc_UpdataTopValue_Base(
        std::function<void(int, Array<std::string>, Array<int>, Array<int>, int)> _fuc);
    static void SetFuc_TopIconAdd(std::function<void(int, std::string, int)> _fuc);
    static void SetFuc_TopIconDel(std::function<void(int)> _fuc);
    static void SetFuc_IconTime(std::function<void()> _fuc);
    static void UpdataTopValue(int _HP, int _HPMAX, int _AtkOrSup, float _Def, float _Cirt,
                               float _CirtDmg, float _Agi);
    static void UpdataTopValue_AtkOrSup_Base(int _AtkOrSup_Base, Array<std::string> _List_BuffName,
                                             Array<int> _List_Turn, Array<int> _List_TopIndex,
                                             int _Len);
    static void TopIconAdd(int _Index, const std::string& _IconName, int _Turn);
    static void TopIconDel(int _Index);
    static void IconTime();
    /// Selects the unit whose values the panel shows, and sends them all.
    static void SetUiTop(int _GameId);

private:
    friend class GlobeTests;

    static Routine IeGlobeInit();
    static Routine IeLine(Handle<RectTransform> line, float width, Vector2 start, Vector2 end);
    static Routine IeUIDoScale(Handle<SceneObject> go, float delay, float seconds, int ease,
                               Vector3 start, Vector3 end, bool destroys);
    static Routine IeSetActive(Handle<SceneObject> go, float delay, bool active);

    static inline Handle<CKQUIMgr> _Instance;
    static inline Handle<SceneObject> GlobeRot, GlobeRot_X;
    static inline Ref<RenderTexture> Globe_TR;
    static inline Handle<SceneObject> SleGo;  // the last picked marker
    static inline Tween Globe_Z_Dt, Globe_X_Dt;
    static inline Vector2 TempLinePOS;
    static inline Routine globeInit_;
    static inline Handle<CRoleUI> LastRoleUI;
};

}  // namespace tactics

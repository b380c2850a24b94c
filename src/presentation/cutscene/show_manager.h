#pragma once

#include <string>

#include "frame/manager.h"
#include "platform/animation/animator.h"
#include "platform/core/dictionary.h"
#include "platform/script/lua_value.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace tactics {

class AttackAnimation;
class LiHuiAnimation;

/// The root objects of a scene, each with its own active flag as it was recorded.
class SceneRootActive : public Record {
public:
    Dictionary<Handle<SceneObject>, bool> GoActives;

    void Init() {}
    /// Replaces an earlier record of the object.
    void AddGo(Handle<SceneObject> go);
    /// Destroys every recorded object.
    void Dispose();
};

/// The staged cut-scene of two war machines: one exchange shown as a short 3D scene of its own in
/// place of the battle, from a show string of 29 fields. The scripts hand over the scenes and
/// templates first, and are called back when it ends.
class GorvandelShowManager : public MgrBase<GorvandelShowManager> {
public:
    enum class StrikeType { AoYi = 1, PuTong = 2 };
    enum class CutType { ZhuJue = 1, ZaBing = 2 };
    enum class AttackType { AoYi = 1, PuTong = 2 };

    static constexpr int kShowFieldCount = 29;

    /// Templates by content path; used in place, except the UI root and the cameras.
    Dictionary<std::string, Handle<SceneObject>> _CachePrefabs;
    Dictionary<std::string, Ref<Scene>> _CacheScene;
    Dictionary<std::string, Ref<SceneRootActive>> _CacheSceneGoActives;
    /// The scene that the first show hid.
    std::string isMapScene;
    std::string rolePath = "ABOriginal/Battle/Role/";
    Handle<tactics::AttackAnimation> AttackAnimation;
    Handle<tactics::LiHuiAnimation> LiHuiAnimation;
    Handle<TweenAnimation> fadeinAni;
    Handle<TweenAnimation> fadeoutAni;
    /// A show is playing: from the delayed start to the end.
    bool HasInit = false;
    /// Set from the first end on.
    bool IsEnd = false;
    Handle<Animator> UIAni;
    /// The stage.
    Handle<SceneObject> _scene;
    LuaFunction _OnFinish;
    /// Never called.
    LuaFunction _OnChange;
    LuaFunction _OnSkip;
    /// "Mgr_Story" and "Mgr_UI/UI_Root", hidden while a show runs.
    Handle<SceneObject> m_h1;
    Handle<SceneObject> m_h2;
    /// The cached templates themselves.
    Handle<SceneObject> m_GorvandelAttacker;
    Handle<SceneObject> gorvandelRival;
    Handle<SceneObject> lhPos;
    Handle<SceneObject> lhGo;
    /// The defender's anchor on the attacker; the attacker's start point in the stage.
    Handle<SceneObject> rolePos2;
    Handle<SceneObject> rolePos1;
    Handle<SceneObject> atk_camera;
    Handle<SceneObject> def_camera;
    /// The attacker's animated camera bone, which carries both cameras.
    Handle<SceneObject> camera_parent;
    Handle<SceneObject> skipBox;
    Handle<SceneObject> battleShow_uiRoot;
    Ref<Scene> curScene;

    Handle<Text> own_TextHp;
    Handle<Image> own_ImgHp;
    Handle<Image> own_ReduceHp;
    Handle<Text> enemy_TextHp;
    Handle<Image> enemy_ImgHp;
    Handle<Image> enemy_ReduceHp;
    Handle<Image> own_pilotIcon;
    Handle<Image> own_robotIcon;
    Handle<Image> enemy_pilotIcon;
    Handle<Image> enemy_robotIcon;
    Handle<Image> fade_in;
    Handle<Image> fade_out;
    Handle<Image> directionR;
    Handle<SceneObject> wayR;
    Handle<Image> directionL;
    Handle<SceneObject> wayL;
    Handle<Button> btn_skip;
    Handle<Button> skip_click;
    Handle<Button> skip_cancel;
    Handle<SceneObject> own_dead1s;
    Handle<SceneObject> enemy_dead1s;

    StrikeType strikeType{};
    CutType cutType{};
    AttackType attackType{};
    /// The last show string.
    std::string needPath;

    // The show string's fields, in its order.
    std::string robotAtkPath;
    std::string pilotAtkPath;
    std::string robotDefPath;
    /// 1: the end shows the hidden scene and objects again.
    int atkIndex = 0;
    int atkdmg = 0;
    /// Only above 0 does a hit land.
    int defdmg = 0;
    float atkMaxHp = 0;
    float defMaxHp = 0;
    std::string robotAtkName;
    std::string pilotAtkName;
    std::string robotDefName;
    std::string pilotDefName;
    /// The attacker is the player's: the HUD's sides, and no mirroring.
    bool isPlayer = false;
    /// HP before the exchange.
    float atkcurMaxHp = 0;
    float defcurMaxHp = 0;
    /// 1: the portrait plays first; for a normal strike 1 and 2 also choose the portrait.
    int lhStage = 0;
    std::string robotAtkIcon;
    std::string pilotAtkIcon;
    std::string robotDefIcon;
    std::string pilotDefIcon;
    std::string atkperformanceScene;
    std::string defperformanceScene;
    /// 1 attack, 2 chase, 3 counter-fire.
    int atkWay = 0;
    int atkMoveType = 0;
    bool IsCapitulate = false;
    std::string atkCamera;
    std::string defCamera;
    bool IsAtkFly = false;
    bool IsDefFly = false;

    std::string skipEvent = "Event.Go(EID.OnSkipCutsceneEvent)";
    /// The delayed start of a show.
    SignalRef<> Delay_load = New<Signal<>>();

    std::string GetName() const override { return "Mgr_Cutscene"; }
    /// Ends a show.
    void Dispose() override;

    void Ready(LuaFunction pFunc, const std::string& pScene, LuaFunction pFunc2,
               LuaFunction pFunc3);
    void AddCacheScene(const std::string& path, const std::string& name);
    /// Hides the object; a key that holds a live object keeps it.
    void AddCachePrefab(const std::string& path, Handle<SceneObject> go);
    void SetActiveScene(const std::string& pSceneName, bool pActive);
    /// A malformed show string is logged and ends the show before anything changes.
    void Show(int pStrikeType, int pCutType, int pAttackType, const std::string& pNeedPath,
              const std::string& sceName);
    void SkipCutscene();
    void UnLoad();
    void DisposePreload();

    void ReduceHpAnimation();
    void BloodChange();
    /// The delayed start; runs once a show.
    void LoadPrefab();

private:
    struct BuildFailure;

    bool ParseShowString(const std::string& text);
    void Build();
    void BuildAttacker();
    void BuildPortrait();
    void BuildDefender();
    void FindUIElements();
    void ShowHud();
    void StartDelayed();
    Handle<SceneObject> CachedTemplate(const std::string& key) const;
    /// A failure that the scripts hear of through the skip event, and that ends the show.
    [[noreturn]] void FailWithSkipEvent(const std::string& what);
    /// A failure that only calls _OnFinish: what was hidden or built so far stays as it is, for
    /// the scripts to put right.
    [[noreturn]] void FailToFinish(const std::string& what);

    void AttackAnimation_OnLeavePhase1();
    void AttackAnimation_OnLeavePhase2();
    void AttackAnimation_OnLeavePhase3();
    void ShowEndHp();
    /// Both sides' HP texts and bars from the current values.
    void RefreshHp();
    void PlayerDead();
    void EnemyDead();
    void EndAfterFailure();
    void RunSkipEvent();
    void CallFinish();
    void SetMirror(Handle<SceneObject> holder, bool flip);

    int phase1Listener_ = 0;
    int phase3Listener_ = 0;
    int phase2Listener_ = 0;
    Handle<tactics::AttackAnimation> phase1Driver_;
    Handle<tactics::LiHuiAnimation> phase2Driver_;
};

}  // namespace tactics

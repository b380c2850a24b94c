#pragma once

#include <string>

#include "battle_rules/shows/unit_view.h"
#include "platform/core/list.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace tactics {

class UI_IconShow;
class UIBuffIconShow;

/// The motion of one floating number. Speeds are in units a second.
class HpMove : public Record {
public:
    Handle<SceneObject> MyGo;
    float LifeTime = 1.5f;  // seconds left on screen
    float speedx = 150, speedy = 300, speedz = 0;
    float speedy_add = -100, speedx_add1 = -100, speedx_add2 = 0, speedy_chushi = 200;
    float Mod2time = 1;
    bool Mod2Wait = false;   // the first burst is over and the number drifts
    float Mod1time = 0.05f;  // seconds of the first burst
    int addNumber = 0;       // how many newer numbers have pushed it
    float timeSpeed = 1;

    /// A number on a boss display lives twice as long and moves at half the speed.
    void Init(bool _thisisleft, bool IsUp, bool _IsBossMode);
    /// Pushed by a newer number: each push moves it faster.
    void SetSpeed();
    void MoveUpdate();
};

/// A floating number that waits to appear.
class HpMove_delay : public Record {
public:
    int _Dmg = 0;
    AtkNumberType _Skilltype = AtkNumberType::Skill;
    int _Crit = 0;
    bool _thisisleft = false;
    float _dealy = 0;  // seconds left
    bool IsGray = false;
    int _blockedDamage = 0;
};

/// The head-up display of one battle unit (CRoleUI): HP bar with its delayed damage bar, shield
/// bar, HP text, the long strip of a world boss, floating numbers and buff icons, and the values
/// that feed the attribute panel while its unit is the selected one. The bars draw with a material
/// whose "_xuetiao" is the filled part (0..1; the shield's may pass 1), "_xuetiaoYanchi" the
/// delayed part and "_TopColor" the colour of the fill.
class CRoleUI : public UnitDisplay {
public:
    // Offsets of the numbers from the template's text, and their colours.
    static inline float Atk_Offset_X = -100, Atk_Offset_Y = -20;
    static inline float Skill_Offset_X = -100, Skill_Offset_Y = -20;
    static constexpr Color Color32_HpW{1, 1, 1, 1};
    static constexpr Color Color32_HpGary{171 / 255.0f, 171 / 255.0f, 171 / 255.0f, 1};
    static constexpr Color Color32_HpGreen{56 / 255.0f, 1, 248 / 255.0f, 1};
    static constexpr Color Color32_HpSh{124 / 255.0f, 247 / 255.0f, 254 / 255.0f, 1};
    /// Of the number template, to the text that shows the value.
    static constexpr std::string_view kNumberTextPath = "SS/root/Hit_Ui_Root/HpText1";

    // Set in the display's template.
    Handle<SceneObject> AllRoot, HpbarRoot;  // the view shows and hides them with the display
    bool IsWorldBoss = false;                // a long strip and no side bars
    Handle<Image> BuffIcon;
    Handle<SceneObject> BuffText_Left, BuffText_Right;  // buff widget templates
    Handle<Image> Right_HpbarBG;                        // rides on the world boss's strip
    Handle<SceneObject> Hpbar, Hpbar2;                  // the left and the right side's HP bar
    Handle<SceneObject> HpBarBg;  // the bar's background; the strip of a world boss
    Handle<SceneObject> Shield_Hpbar, Shield_HpBg;
    Handle<Text> Hptext;
    Handle<Image> HpNumber_BG_Left;
    Handle<SceneObject> Prefab_HitHp;    // the floating-number template
    Handle<SceneObject> Prefab_Root;     // parent of the buff widgets
    Handle<SceneObject> HitNumber_Root;  // parent of the floating numbers
    Handle<UnitView> MyAni;              // set by the unit's view

    // Made by init.
    Ref<Material> Mat_Hpbar, Mat_HpBarBg, Mat_Shield;
    Color original_Mat_Hpbar_Color = kWhite;

    bool Isleft = false;
    int HP = 0, Hpmax = 0;  // HP follows the applied changes, never below 0

    List<Ref<HpMove>> List_Hp_Up;        // on screen, oldest first
    List<Ref<HpMove_delay>> List_Delay;  // waiting to appear
    Vector3 Pos{0};                      // offset of the last number's text
    float offsetZ = -1;                  // depth step of older numbers
    int Cout_Skill = 0, Cout_Atk = 0;    // numbers in flight, which spread the next ones
    float YCout = 1.5f, XCout = 0.5f;

    // Buff icons and the panel.
    List<Ref<UI_IconShow>> Bufftexts;      // every entry, in creation order
    List<Ref<UI_IconShow>> WaitShowIcons;  // the queue
    bool IsShowIcon = false;               // the queue runs
    float ShowTimer = 0;
    float ShowEndTime = 0.8f;           // seconds that an icon has to itself
    float Speed = 1;                    // of the queue
    Ref<UI_IconShow> ShowIconGo;        // shown last
    bool ShowToDel = false;             // of the widget shown last
    Ref<UI_IconShow> Near_UI_IconShow;  // made last
    Handle<UIBuffIconShow> buffText;    // made last
    int TopIconIndex = 0;               // the next index in the panel
    int ShowNumber = 0;                 // entries in the panel
    bool IsSleUp = false;               // this is the selected unit's display

    void OnEnable() override;
    void OnStep() override;

    void init(int _HP, int _MaxHP, bool _isleft);
    /// Shows a number now, after `_Delay` seconds or, when grey, two turn times later; applies the
    /// value unless `HitTimes` is 0. Nothing on an inactive or disabled display.
    void SetHpDown(int _Dmg, AtkNumberType _Skilltype, int _Crit, float _Delay, float _Time,
                   int HitTimes, bool Gary, int _blockedDamage);
    /// Shows the number and leaves the shown HP at `hp`.
    void SetHPNew(int hp, AtkNumberType _Skilltype, int _Crit);
    void SetHPWithoutNumber(int hp);
    /// Changes the maximum by `hp`: a rise raises the shown HP, a fall keeps it within the new one.
    void SetHPMax(int hp, AtkNumberType _Skilltype);
    void SetHpStrip() override;
    void InitUIdata(Unit& _AtkRole) override;
    /// Takes the values of the turn's end as the shown ones, without a redraw.
    void ShowEndHp();
    void SetEndHpStrip() override { SetHpStrip(); }
    void SetHideHpBar() { ShowBars(false); }
    void SetShowHpBar() { ShowBars(true); }
    void InitBossHPStrip(int _HP, int _MaxHP);
    /// The pending and the shown numbers' step; run every frame.
    void UpData_HpMove();
    /// Makes one floating number at once.
    void AddHpDown(int _Dmg, AtkNumberType _Skilltype, int _Crit, bool _thisisleft, bool IsGray,
                   int _blockedDamage);

    // Buff icons.

    /// None for the icon "0" or without the side's widget template.
    Ref<UI_IconShow> NewShowSkillIcon(int id, const std::string& _IconName, int _Truns,
                                      bool _IsLeft, const std::string& _BuffName);
    /// The first entry of that buff and turn count.
    void NewShowRemoveSkillIcon(int id, int _Truns);
    void ShowRemoveSkillIcon(Ref<UI_IconShow> _text);
    void ShowSkillTurn(Ref<UI_IconShow> _text, int _turnNumber);
    void Add_WaitShowIcons(Ref<UI_IconShow> entry);
    /// Takes the first entry off the queue.
    void Remove_WaitShowIcons();
    Routine RealShowSkillIcon(Ref<UI_IconShow> go);

    // The attribute panel, which only the selected display feeds.

    void UpdataTop();
    void UpdataTop_First();
    void UpdataTop_Add(Ref<UI_IconShow> _uI_Icon);
    void UpdataTop_Del(Ref<UI_IconShow> _uI_Icon);
    void UpdataTop_Time() override;

private:
    bool IsDead() const;
    /// The unit's, or the shown one while there is no unit.
    int UnitShield() const;
    void ShowText(int hp);
    void DrawBars(float fill);
    void DrawBossStrip(float fill);
    void ShowBars(bool shown);
    Routine ApplyHit(int dmg, AtkNumberType kind, int hitTimes, float seconds);
    void ShowNextIcon();
    void HideShownIcon();

    List<Ref<UI_IconShow>> inPanel_;  // the entries that the panel shows
    List<Ref<UI_IconShow>> marked_;   // a removal came before their showing; they leave after it
};

/// Gives the object's renderer or graphic its own copy of its material and returns it; none when
/// the object is none or has neither.
Ref<Material> OwnMaterialOf(const Handle<SceneObject>& object);

}  // namespace tactics

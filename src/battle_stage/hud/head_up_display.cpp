/*
 * Draws one unit's health display from the shown values, the Uidata_ members. The setters and
 * ApplyHit change those values and then call SetHpStrip, which limits them, draws either the boss
 * strip or the side bars, and refreshes the panel last. The side bars need the materials that init
 * makes; without them DrawBars skips the drawing. HP is a separate running total that init sets
 * and ApplyHit moves. OnStep advances the floating numbers and the queue of buff icons.
 */
#include "battle_stage/hud/head_up_display.h"

#include <algorithm>

#include "battle_rules/constants.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/hud/buff_icons.h"
#include "battle_stage/hud/shown.h"
#include "platform/core/number.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace tactics {
namespace {

constexpr std::string_view kFill = "_xuetiao";
constexpr std::string_view kDelayedFill = "_xuetiaoYanchi";
constexpr std::string_view kTopColor = "_TopColor";
constexpr float kDelayedBarSeconds = 1;

/// The HP fraction, 0 while there is no maximum.
float FillOf(int hp, int maxHp) {
    // The casts keep the fraction: 50 of 100 gives 0.5, where whole-number division would give 0.
    return maxHp == 0 ? 0 : static_cast<float>(hp) / static_cast<float>(maxHp);
}

}  // namespace

Ref<Material> OwnMaterialOf(const Handle<SceneObject>& object) {
    if (!object) {
        return nullptr;
    }
    if (const Handle<Renderer> renderer = object->GetComponent<Renderer>()) {
        return renderer->GetMaterial();
    }
    if (const Handle<Graphic> graphic = object->GetComponent<Graphic>()) {
        // The copy has to be assigned back, because the graphic would otherwise go on drawing with
        // the old material and ignore later fills.
        graphic->material = graphic->GetMaterial()->Copy();
        return graphic->material;
    }
    return nullptr;
}

// Sets HP and Hpmax but not the Uidata_ values, which InitUIdata fills. A world boss gets no
// materials here.
void CRoleUI::init(int _HP, int _MaxHP, bool _isleft) {
    if (!IsWorldBoss) {
        const Handle<SceneObject>& bar = _isleft ? Hpbar : Hpbar2;
        SetShown(bar, true);
        Mat_Hpbar = OwnMaterialOf(bar);
        Mat_HpBarBg = OwnMaterialOf(HpBarBg);
        Mat_Shield = OwnMaterialOf(Shield_Hpbar);
        if (Mat_Hpbar) {
            // Kept because DrawBars writes this colour back on every redraw.
            original_Mat_Hpbar_Color = Mat_Hpbar->GetColor(kTopColor);
        }
    }
    Isleft = _isleft;
    if (IsWorldBoss && !_isleft) {
        InitBossHPStrip(_HP, _MaxHP);
    } else {
        if (HitNumber_Root) {
            HitNumber_Root->SetLocalPosition({0, 10, 0});
        }
        SetShown(Hpbar, _isleft);
        SetShown(Hpbar2, !_isleft);
        SetShown(HpBarBg, true);
        SetShown(Shield_Hpbar, true);
    }
    HP = _HP;
    Hpmax = _MaxHP;
    if (Hptext) {
        Hptext->text = _MaxHP == 0 ? "0" : std::to_string(_HP);
    }
    if (Mat_Shield) {
        Mat_Shield->SetFloat(kFill, 0);
        SetShown(Shield_HpBg, false);
    }
}

// A display without a view counts as alive and is drawn from its shown values.
bool CRoleUI::IsDead() const {
    return MyAni && MyAni->Dead;
}

// While a unit is bound, the shield bar follows the unit's own value and not Uidata_Shield.
int CRoleUI::UnitShield() const {
    if (MyAni && MyAni->roleData) {
        return MyAni->roleData->Shield_Value;
    }
    return Uidata_Shield;
}

void CRoleUI::ShowText(int hp) {
    if (Hptext) {
        Hptext->text = Uidata_HpMax == 0 ? "0" : std::to_string(hp);
    }
}

void CRoleUI::SetHpStrip() {
    // Death overrides whatever was set before, so a heal that lands late still reads 0.
    if (IsDead()) {
        Uidata_Hp = 0;
        Uidata_Shield = 0;
        ShowText(0);
        if (Shield_Hpbar) {
            if (IsWorldBoss) {
                DrawBossStrip(0);
            } else {
                if (Mat_Shield) {
                    Mat_Shield->SetFloat(kFill, 0);
                }
                SetShown(Shield_HpBg, false);
            }
        }
    } else {
        // The limited value is stored, so any excess is lost: with a maximum of 100, healing 30 at
        // 90 stores 100, and a hit of 20 then leaves 80.
        Uidata_Hp = Clamp(Uidata_Hp, 0, Uidata_HpMax);
        ShowText(Uidata_Hp);
        if (IsWorldBoss) {
            DrawBossStrip(FillOf(Uidata_Hp, Uidata_HpMax));
        } else {
            DrawBars(FillOf(Uidata_Hp, Uidata_HpMax));
        }
    }
    // Comes last so that the panel is refreshed after the values are limited or zeroed.
    UpdataTop();
}

void CRoleUI::DrawBars(float fill) {
    const int shield = UnitShield();
    if (Mat_Hpbar) {
        // Tweens bound to the material stop first, or they could overwrite the colour and fill set
        // next.
        KillTweens(*Mat_Hpbar);
        Mat_Hpbar->SetColor(kTopColor, original_Mat_Hpbar_Color);
        Mat_Hpbar->SetFloat(kFill, fill);
        // Under a shield no new delayed tween starts; the next redraw without one starts from
        // wherever the delayed bar stands.
        if (shield <= 0) {
            // The delayed bar follows the real one. It belongs to the display, so that the
            // bar's next change does not stop it.
            const Ref<Material> bar = Mat_Hpbar;
            TweenNumber(
                *this, bar->GetFloat(kDelayedFill), fill, kDelayedBarSeconds,
                [material = bar.Get()](float value) { material->SetFloat(kDelayedFill, value); });
        }
    }
    if (!Mat_Shield) {
        return;
    }
    if (shield <= 0) {
        Mat_Shield->SetFloat(kFill, 0);
        SetShown(Shield_HpBg, false);
    } else {
        // Against half the maximum, in whole numbers; a maximum of 1 halves to 0, which would
        // make the fill infinite, so it counts as 1.
        const int divisor = std::max(Uidata_HpMax / 2, 1);
        // With a maximum of 1000 the divisor is 500: a shield of 250 fills 0.5, one of 600 fills
        // 1.2, and one of 50 is raised from 0.1 to 0.2 so that it stays visible.
        Mat_Shield->SetFloat(
            kFill, std::max(static_cast<float>(shield) / static_cast<float>(divisor), 0.2f));
        SetShown(Shield_HpBg, true);
    }
}

void CRoleUI::DrawBossStrip(float fill) {
    if (HpBarBg) {
        if (const Handle<Image> strip = HpBarBg->GetComponent<Image>()) {
            strip->SetFillAmount(fill);
        }
    }
    if (Right_HpbarBG) {
        Right_HpbarBG->Owner().SetLocalScale({1, 1, 1});
        // The image rides on the strip's end: x is 300.5 at full, -40.5 at half and -381.5 at
        // empty.
        Right_HpbarBG->Rectangle().SetAnchoredPosition({fill * 682 - 381.5f, 461.5f});
    }
}

void CRoleUI::InitBossHPStrip(int _HP, int _MaxHP) {
    DrawBossStrip(FillOf(_HP, _MaxHP));
}

void CRoleUI::InitUIdata(Unit& _AtkRole) {
    Uidata_Hp = _AtkRole.m_HP;
    Uidata_HpMax = _AtkRole.m_HPmax;
    // Support units show their support value instead of attack. Attack is rounded down, so a ratio
    // of 1.5 on 101 shows 151.
    Uidata_AtkOrSup = _AtkRole.IsSupport()
                          ? _AtkRole.m_Suppart
                          : FloorToInt(_AtkRole.m_RealAtkRatio * _AtkRole.m_RealAtk);
    Uidata_Def = _AtkRole.m_RealDef;
    Uidata_Cirt = _AtkRole.RealCrit;
    Uidata_CirtDmg = _AtkRole.RealCritDmg;
    Uidata_Agi = _AtkRole.m_RealAgile;
    Uidata_Shield = _AtkRole.Shield_Value;
    SetHpStrip();
}

// The caller redraws afterwards, for example through SetEndHpStrip, which also limits the HP.
void CRoleUI::ShowEndHp() {
    Uidata_Hp = End_Hp;
    Uidata_HpMax = End_HpMax;
    Uidata_Shield = End_Shield;
    Uidata_AtkOrSup = End_AtkOrSup;
    Uidata_Def = End_Def;
    Uidata_Cirt = End_Cirt;
    Uidata_CirtDmg = End_CirtDmg;
    Uidata_Agi = End_Agi;
}

void CRoleUI::SetHpDown(int _Dmg, AtkNumberType _Skilltype, int _Crit, float _Delay, float _Time,
                        int HitTimes, bool Gary, int _blockedDamage) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The delay holds back only the floating number; ApplyHit is started below without waiting for
    // it.
    if (_Delay > 0.01f || Gary) {
        const Ref<HpMove_delay> pending = New<HpMove_delay>();
        pending->_Dmg = _Dmg;
        pending->_Skilltype = _Skilltype;
        pending->_Crit = _Crit;
        pending->_thisisleft = Isleft;
        // A grey number keeps a real delay if it has one; two turn times are the fallback.
        pending->_dealy = _Delay > 0.01f ? _Delay : 2 * CBattleData::m_Battle_TurnTime;
        pending->IsGray = Gary;
        pending->_blockedDamage = _blockedDamage;
        List_Delay.Add(pending);
    } else {
        AddHpDown(_Dmg, _Skilltype, _Crit, Isleft, false, _blockedDamage);
    }
    if (Prefab_HitHp) {
        StartRoutine(ApplyHit(_Dmg, _Skilltype, HitTimes, _Time));
    }
}

// The change is signed: -30 takes a shown 100 to 70. With hitTimes at 0 the shown value stays, but
// HP still moves.
Routine CRoleUI::ApplyHit(int dmg, AtkNumberType kind, int hitTimes, float seconds) {
    if (kind == AtkNumberType::AddHp) {
        co_await Seconds(0.3f);
    }
    if (hitTimes != 0) {
        int& shown = kind == AtkNumberType::Shield ? Uidata_Shield : Uidata_Hp;
        shown = WrapAdd(shown, dmg);
        SetHpStrip();
    }
    HP = std::max(0, WrapAdd(HP, dmg));
    co_await Seconds(seconds);
    // After the wait the number no longer counts as in flight. Shield numbers share the skill
    // counter; kinds not named here touch neither.
    if (kind == AtkNumberType::Skill || kind == AtkNumberType::Shield) {
        Cout_Skill = WrapSub(Cout_Skill, 1);
    } else if (kind == AtkNumberType::NorAtk) {
        Cout_Atk = WrapSub(Cout_Atk, 1);
    }
}

void CRoleUI::SetHPNew(int hp, AtkNumberType _Skilltype, int _Crit) {
    // A heal would be applied 0.3 s later, on top of the value set here: show its number only.
    Uidata_Hp = 0;
    SetHpDown(hp, _Skilltype, _Crit, 0, 0, _Skilltype == AtkNumberType::AddHp ? 0 : 1, false, 0);
    // Needed even after the call above, which returns early on an inactive display and would leave
    // the shown HP at 0.
    Uidata_Hp = hp;
    SetHpStrip();
}

void CRoleUI::SetHPWithoutNumber(int hp) {
    Uidata_Hp = hp;
    SetHpStrip();
}

void CRoleUI::SetHPMax(int hp, AtkNumberType _Skilltype) {
    // A fall only shows its number, so that the shown HP is kept whatever the kind of number and
    // whether or not the display is active.
    Uidata_HpMax = WrapAdd(Uidata_HpMax, hp);
    // The maximum is raised before this call, because SetHpStrip limits the HP to it: a rise of 20
    // at 100 of 100 would otherwise stay at 100 instead of reaching 120.
    SetHpDown(hp, _Skilltype, 0, 0, 0, hp <= 0 ? 0 : 1, false, 0);
    // A fall of 20 at 90 of 100 gives a maximum of 80 and cuts the shown HP to 80.
    Uidata_Hp = std::min(Uidata_Hp, Uidata_HpMax);
    SetHpStrip();
}

void CRoleUI::ShowBars(bool shown) {
    if (IsWorldBoss) {
        SetShown(Hpbar, shown);
        SetShown(HpBarBg, shown);
        SetShown(Shield_Hpbar, shown);
        return;
    }
    SetShown(HpNumber_BG_Left, shown);
    if (Hpbar) {
        SetShown(Isleft ? Hpbar : Hpbar2, shown);
        SetShown(HpBarBg, shown);
        SetShown(Shield_Hpbar, shown);
        SetShown(Hptext, shown);
    }
}

void CRoleUI::OnEnable() {
    // Buffs made while the display was hidden wait in the queue for it, so that each is shown.
    if (!WaitShowIcons.IsNoneOrEmpty()) {
        IsShowIcon = true;
        ShowTimer = 0;
        ShowNextIcon();
    }
}

void CRoleUI::OnStep() {
    // Runs before the early return, so numbers keep moving while no icon is queued.
    UpData_HpMove();
    if (!IsShowIcon) {
        return;
    }
    // Speed shortens each icon's slot: 0.8 seconds at speed 2 lasts 0.4.
    ShowTimer += Time::Delta() * Speed;
    if (ShowTimer > ShowEndTime) {
        ShowTimer = 0;
        if (WaitShowIcons.IsNoneOrEmpty()) {
            // The queue stops one full slot after the last icon, so that icon gets its whole time
            // too.
            IsShowIcon = false;
        } else {
            ShowNextIcon();
        }
    }
}

}  // namespace tactics

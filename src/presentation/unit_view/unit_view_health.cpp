/*
 * Applies health, buff and attribute changes to the unit's data in roleData, to its display in
 * myHpUi, or to both, and runs coroutines for death and the entrance. In BeHit a negative number
 * is damage and a positive one healing. RealSetDead ends charging and starts IeDead, which waits
 * out an EX or a pause before it swaps the body for the wreck; ResurrectionAndStandUp stops that
 * routine and reverses its steps. Effects are loaded through callbacks that may run later, so
 * those test their targets first.
 */
#include <algorithm>

#include "battle_rules/constants.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/hud/buff_icons.h"
#include "battle_stage/stage/battle_manager.h"
#include "frame/content/resources.h"
#include "platform/core/number.h"
#include "platform/scene/instantiate.h"
#include "platform/tween/tweens.h"
#include "presentation/unit_view/unit_view.h"

// A unit's health on its display and in its data, buffs, death and its wreck, the entrance flight
// and charging.

namespace tactics {

namespace {

Unit& DataOf(const CAnimation& view) {
    if (!view.roleData) {
        throw Error("the view {} has no battle data", view.GameID);
    }
    return *view.roleData;
}

CRoleUI& DisplayOf(const CAnimation& view) {
    if (!view.myHpUi) {
        throw Error("the view {} has no head-up display", view.GameID);
    }
    return *view.myHpUi;
}

AtkNumberType Kind(int number) {
    return static_cast<AtkNumberType>(number);
}

void SetChildActive(const Handle<CRoleUI>& display, int index, bool active) {
    if (display && display->Owner().ChildCount() > index) {
        display->Owner().Child(index)->SetActive(active);
    }
}

/// A copy of an effect template under `parent`, scaled, on the "Role" layer, at a world place.
void PlaceWreckPart(const std::string& path, Handle<SceneObject> parent, float scale,
                    Vector3 position, float life) {
    CMgrRes::Instance().LoadPrefab(path, [=](Handle<SceneObject> original) {
        if (!parent) {
            return;
        }
        const Handle<SceneObject> copy = Instantiate(*original, parent);
        copy->SetLocalScale(copy->LocalScale() * scale);
        PutOnRoleLayer(copy);
        copy->SetPosition(position);
        // A life of 0 leaves the part in place until ResurrectionAndStandUp clears the children of
        // DeadParent.
        if (life > 0) {
            copy->Destroy(life);
        }
    });
}

}  // namespace

void CAnimation::HpDown(int hp, int _Skilltype, bool _Crit, int blockedDamage, float _delay,
                        float _time, int HitTimes, bool Gary) {
    DisplayOf(*this).SetHpDown(hp, Kind(_Skilltype), _Crit ? 1 : 0, _delay, _time, HitTimes, Gary,
                               blockedDamage);
}

void CAnimation::SetHPNew(int hp, int _Skilltype, bool _Crit) {
    DisplayOf(*this).SetHPNew(hp, Kind(_Skilltype), _Crit ? 1 : 0);
}

void CAnimation::SetHPWithoutNumber(int hp) {
    Dead = false;
    DisplayOf(*this).SetHPWithoutNumber(hp);
}

void CAnimation::SetHPMax(int hp, int _Skilltype) {
    DisplayOf(*this).SetHPMax(hp, Kind(_Skilltype));
}

// Differs from SetHPMax by the case of one letter: this one writes the limit used by BeHit and
// Resurrection into the data and does not call the display.
void CAnimation::SetHPmax(int maxHP) {
    DataOf(*this).m_HPmax = maxHP;
}

void CAnimation::AddBuff(int id, const std::string& _Name, int _Truns,
                         const std::string& _BuffName) {
    if (IsWorldBoss || !myHpUi) {
        return;
    }
    myHpUi->NewShowSkillIcon(id, _Name, _Truns, thisisleft, _BuffName);
}

void CAnimation::RemoveBuff(int id, int _Truns) {
    DisplayOf(*this).NewShowRemoveSkillIcon(id, _Truns);
}

void CAnimation::RemoveSkillIcon(Ref<BuffIconEntry> _text) {
    DisplayOf(*this).ShowRemoveSkillIcon(Ref<UI_IconShow>(dynamic_cast<UI_IconShow*>(_text.Get())));
}

void CAnimation::SkillTime(Ref<UI_IconShow> _text, int _turnNumber) {
    DisplayOf(*this).ShowSkillTurn(_text, _turnNumber);
}

void CAnimation::AllBuffTurnMinusOne() {
    if (!CKQBattleLoop::Instance) {
        return;
    }
    for (const Handle<Unit>& unit : CKQBattleLoop::Instance->AtkOrderRank.OrEmpty().Copy()) {
        if (!unit || !unit->MyAni) {
            continue;
        }
        if (const Handle<UnitDisplay> display = unit->MyAni->Display()) {
            display->UpdataTop_Time();
        }
    }
}

// List_EffType, List_Effect and List_SameNumber are parallel: one index stands for one buff type,
// its effect and how often it is active. The effect is shared, so a count of 2 drops to 1 and
// keeps it, and the next call destroys it and removes the three entries together.
void CAnimation::RemoveBuff(int BuffType) {
    const int index = List_EffType.IndexOf(BuffType);
    if (index < 0) {
        return;
    }
    List_SameNumber[index] = WrapSub(List_SameNumber[index], 1);
    if (List_SameNumber[index] < 1) {
        if (List_Effect[index]) {
            List_Effect[index]->Destroy();
        }
        List_Effect.RemoveAt(index);
        List_EffType.RemoveAt(index);
        List_SameNumber.RemoveAt(index);
    }
}

void CAnimation::RemoveBuffEffect(const std::string& name, int buffType) {
    const int index = List_EffType.IndexOf(buffType);
    if (index < 0) {
        return;
    }
    if (BuffRoot) {
        for (const Handle<SceneObject>& child : BuffRoot->Children()) {
            if (child->Name() == name) {
                child->Destroy();
                // One child goes per call, so others with the same name stay for the remaining
                // count.
                break;
            }
        }
    }
    List_SameNumber[index] = WrapSub(List_SameNumber[index], 1);
    if (List_SameNumber[index] == 0) {
        List_Effect.RemoveAt(index);
        List_EffType.RemoveAt(index);
        List_SameNumber.RemoveAt(index);
    }
}

void CAnimation::SetTempt(bool temp) {
    DataOf(*this).m_Tempt = temp;
}

bool CAnimation::GetTempt() {
    return roleData && roleData->m_Tempt;
}

// Each setter changes the data first and then passes the whole unit to InitUIdata. Apply is
// written against the names unit and value, and both data and display must exist or the call
// throws.
#define TACTICS_SET_ATTRIBUTE(Name, Type, Apply) \
    void CAnimation::Name(Type value) {          \
        Unit& unit = DataOf(*this);              \
        Apply;                                   \
        DisplayOf(*this).InitUIdata(unit);       \
    }

// Not all of these replace the old value: SetAtkRatio and SetSupport add to it, so 0.1 given twice
// raises the ratio by 0.2. AddShield does replace; 50 on a shield of 30 leaves 50.
TACTICS_SET_ATTRIBUTE(SetAtk, int, unit.m_RealAtk = value)
TACTICS_SET_ATTRIBUTE(SetAtkRatio, float, unit.m_RealAtkRatio += value)
TACTICS_SET_ATTRIBUTE(SetSupport, int, unit.m_Suppart = WrapAdd(unit.m_Suppart, value))
TACTICS_SET_ATTRIBUTE(SetDef, float, unit.m_RealDef = value)
TACTICS_SET_ATTRIBUTE(SetCrit, float, unit.RealCrit = value)
TACTICS_SET_ATTRIBUTE(SetCritDMG, float, unit.RealCritDmg = value)
TACTICS_SET_ATTRIBUTE(SetAgile, float, unit.m_RealAgile = value)
TACTICS_SET_ATTRIBUTE(AddShield, int, unit.Shield_Value = value)

#undef TACTICS_SET_ATTRIBUTE

void CAnimation::ThisDead(int _Dmg) {
    Unit& unit = DataOf(*this);
    // Takes the damage as a positive number, the opposite sign of BeHit: 30 HP and 50 leave 0, not
    // -20.
    unit.m_HP = std::max(WrapSub(unit.m_HP, _Dmg), 0);
}

void CAnimation::BeHit(bool isCrit, bool _canShield, int _Dmg, int atkNumberType, bool _isGrey) {
    if (!roleData) {
        return;
    }
    Unit& unit = *roleData;
    // With Remove set, healing starts from nothing: a heal of 40 leaves 40 HP at most, whatever
    // the HP was before.
    if (_Dmg > 0 && unit.Remove) {
        unit.m_HP = 0;
        unit.Shield_Value = 0;
    }
    if (isCrit) {
        unit.ThisTurnCrit_N = true;
    }
    unit.m_AllNumber_In = WrapAdd(unit.m_AllNumber_In, _Dmg);
    int value = _Dmg;
    int blocked = 0;
    const int shield = unit.Shield_Value;
    // Only damage meets the shield; healing passes by. A shield of 30 against -20 keeps 10,
    // reports 20 blocked and leaves the HP alone.
    if (value < 0 && _canShield && shield > 0) {
        if (shield + value > 0) {
            unit.Shield_Value = shield + value;
            blocked = WrapSub(0, value);
            value = 0;
        } else {
            // The shield breaks and the rest goes through: 30 against -50 blocks 30 and passes on
            // -20. A hit of exactly -30 also lands here, with 0 left over.
            unit.Shield_Value = 0;
            blocked = shield;
            value = shield + value;
        }
    }
    // Capped at the top but not at zero, so 10 HP and -20 give -10. At 90 of 100 a heal of 30
    // stops at 100, yet the display below still gets 30.
    unit.m_HP = std::min(WrapAdd(unit.m_HP, value), unit.m_HPmax);
    if (myHpUi) {
        myHpUi->SetHpDown(value, Kind(atkNumberType), isCrit ? 1 : 0, 0, 0, 1, _isGrey, blocked);
    }
}

void CAnimation::Resurrection(int _resurrectionValue) {
    Dead = false;
    if (_resurrectionValue <= 0) {
        return;
    }
    // From 0 HP a value of 40 gives 40. From -20 with 110 and a maximum of 100 the sum of 90 fits,
    // and the second branch then has to cap the 110 to 100.
    Unit& unit = DataOf(*this);
    // Never above the maximum, also from a negative HP.
    unit.m_HP = WrapAdd(unit.m_HP, _resurrectionValue) > unit.m_HPmax
                    ? unit.m_HPmax
                    : std::min(_resurrectionValue, unit.m_HPmax);
}

void CAnimation::ResurrectionAndStandUp(int _resurrectionValue) {
    Resurrection(_resurrectionValue);
    // Must come before anything is shown again: IeDead could otherwise resume from a wait and hide
    // the display and shadow once more.
    if (death_) {
        death_.Stop();
    }
    if (DeadParent) {
        for (const Handle<SceneObject>& child : DeadParent->Children()) {
            child->Destroy();
        }
        DeadParent->SetActive(false);
    }
    if (BuffRoot) {
        BuffRoot->SetActive(true);
    }
    SetChildActive(myHpUi, 0, true);
    SetChildActive(myHpUi, 1, true);
    if (footShadow) {
        footShadow->SetActive(true);
    }
    if (MyAnimation) {
        MyAnimation->Owner().SetActive(true);
        SetClip(*MyAnimation, "dj", true);
    }
    SetUIActive(true);
    if (myHpUi) {
        myHpUi->SetHpStrip();
    }
}

void CAnimation::Corpses_Up() {
    IsDeadEx = true;
    Dead = false;
    if (MyAnimation) {
        MyAnimation->Owner().SetActive(true);
    }
    if (DeadParent) {
        DeadParent->SetActive(false);
    }
}

void CAnimation::Corpses_Down() {
    IsDeadEx = false;
    SetUIActive(false);
    Dead = true;
    if (MyAnimation) {
        MyAnimation->Owner().SetActive(false);
    }
    if (DeadParent) {
        DeadParent->SetActive(true);
    }
}

void CAnimation::RealSetDead(float /*_delay*/) {
    OutXL();
    // Kept in death_ so that ResurrectionAndStandUp can stop it.
    death_ = StartRoutine(IeDead());
}

Routine CAnimation::IeDead() {
    List_NameBefAtk.Clear();
    List_TimeBefAtk.Clear();
    XLing = false;
    if (BuffRoot) {
        for (const Handle<SceneObject>& child : BuffRoot->Children()) {
            child->Destroy();
        }
        BuffRoot->SetActive(false);
    }
    // Checks every 0.1 seconds until ExHid is off and the stage is not paused. A missing stage
    // counts as not paused.
    while (true) {
        const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
        if (!ExHid && !(stage && stage->IsPause)) {
            break;
        }
        co_await Seconds(0.1f);
    }
    PlayRole(Audio_Dead);
    Owner().SetLocalPosition(RecoveryPos);
    // A world boss is destroyed for good, with body, shadow and first display child, whereas other
    // units are hidden and can stand up again.
    if (IsWorldBoss) {
        if (MyAnimation) {
            MyAnimation->Owner().SetActive(true);
        }
        co_await Seconds(1.75f);
        SetUIActive(false);
        if (footShadow) {
            footShadow->Destroy();
        }
        if (MyAnimation) {
            MyAnimation->Owner().Destroy();
        }
        for (const Handle<SkeletonAnimation>& body : MySkeltons.OrEmpty()) {
            if (body) {
                body->Owner().Destroy();
            }
        }
        if (myHpUi && myHpUi->Owner().ChildCount() > 0) {
            myHpUi->Owner().Child(0)->Destroy();
        }
        co_return;
    }
    if (DeadParent) {
        DeadParent->SetActive(true);
    }
    if (MyAnimation) {
        MyAnimation->Owner().SetActive(false);
    }
    SetUIActive(false);
    PlaceWreckPart("VFX/Prefab/deathvfx_all.prefab", DeadParent, 3, deadPos, 2);
    co_await Seconds(1.2f);
    if (BuffRoot) {
        BuffRoot->SetActive(false);
    }
    SetChildActive(myHpUi, 0, false);
    SetChildActive(myHpUi, 1, false);
    if (footShadow) {
        footShadow->SetActive(false);
    }
    // 1.2 and 0.8 seconds add up to the 2 second life of the first wreck part, so the lasting one
    // takes over about when the first ends.
    co_await Seconds(0.8f);
    PlaceWreckPart("VFX/Prefab/deathvfx_all_2.prefab", DeadParent, 15,
                   deadPos + Vector3(-3, -3.73f, 0), 0);
}

void CAnimation::Lua_SetFlyInData(float _fly_X_left, float _fly_Y, float _flyintime,
                                  int _fly_Line) {
    // One distance serves both sides, mirrored: 5 sets 5 for the right and -5 for the left. The
    // values hold only while CBattleData::UseLuaDataFlyIn is set; otherwise IeFlyIn overwrites
    // them.
    fly_X_Right = _fly_X_left;
    fly_X_left = -_fly_X_left;
    fly_Y = _fly_Y;
    flyintime = _flyintime;
    fly_Line = _fly_Line;
}

void CAnimation::UIFlayIn(float _time) {
    flyOnce = true;
    StartRoutine(IeFlyIn(_time));
}

void CAnimation::FlayIn() {
    if (flyOnce) {
        flyOnce = false;
        StartRoutine(IeFlyIn(0));
    }
}

Routine CAnimation::IeFlyIn(float delay) {
    co_await Seconds(delay);
    if (!CBattleData::UseLuaDataFlyIn) {
        fly_X_Right = CBattleData::fly_X_Right;
        fly_X_left = CBattleData::fly_X_left;
        fly_Y = CBattleData::fly_Y;
        flyintime = CBattleData::flyintime;
        fly_Line = static_cast<int>(CBattleData::fly_Line);
    }
    PlayRole(Audio_Dc);
    if (Clip("dc") > 0 && MyAnimation) {
        RealStataAni("dc", true);
        SceneObject& figure = MyAnimation->Owner();
        const Vector3 home = figure.LocalPosition();
        // Starts displaced and tweens back to home: with fly_X_left -5 and fly_Y 3 a left unit at
        // (0, 0) begins at (-5, 3).
        figure.SetLocalPosition(home + Vector3(thisisleft ? fly_X_left : fly_X_Right, fly_Y, 0));
        TweenLocalMove(figure, home, flyintime).SetEase(static_cast<Ease>(fly_Line)).Play();
        // Same time as the tween, so the landing effects start on arrival.
        co_await Seconds(flyintime);
    }
    for (const Handle<CKQEffectShow>& effect : DC_eff.Copy()) {
        if (!effect) {
            continue;
        }
        effect->PlayAni();
        if (effect->MyGameObject) {
            effect->MyGameObject->Destroy(10);
        }
        effect->Owner().Destroy(10);
    }
    const float landing = Clip("dc1");
    if (landing > 0) {
        RealStataAni("dc1", false);
        co_await Seconds(landing);
    }
    RealStataAni("dj", true);
}

// Returns the clip's length so the caller can wait for it, and 0 for a dead unit, which does not
// start charging.
float CAnimation::InXL(bool ShowEff) {
    if (Dead) {
        return 0;
    }
    XLing = true;
    const float t = Clip("gj-0");
    RealStataAni("gj-0", false);
    CMgrCamera::Instance().Es(t, Handle<StageUnitView>(this));
    SetStroke();
    if (ShowEff && !XL_eff.IsEmpty()) {
        CloseEff(XL_eff);
        PlayEff(XL_eff);
    }
    return t;
}

// Plays the same clip as InXL but without the Dead test, the XLing state or the stroke, and adds
// the charging sound.
float CAnimation::EnergyStorageAni() {
    const float t = Clip("gj-0");
    CloseEff(XL_eff);
    PlayEff(XL_eff);
    RealStataAni("gj-0", false);
    CMgrCamera::Instance().Es(t, Handle<StageUnitView>(this));
    PlayRole(Audio_Accumulate);
    return t;
}

void CAnimation::OutXL() {
    XLing = false;
    EndStroke();
    if (!XL_eff.IsEmpty()) {
        CloseEff(XL_eff);
    }
}

void CAnimation::PlayInXLSound() {
    PlayRole(Audio_Accumulate);
}

void CAnimation::SetStroke() {
    if (IsWorldBoss) {
        return;
    }
    // A loaded effect is reused. When it hangs below BuffRoot, IeDead destroys it with the other
    // children, and the next call loads it anew.
    if (xlEff) {
        xlEff->SetActive(true);
        return;
    }
    const Handle<CAnimation> self(this);
    CMgrRes::Instance().LoadPrefab(
        "VFX/Prefab/Buff_Prefab/xl_zhandouxuli.prefab", [self](Handle<SceneObject> original) {
            if (!self) {
                return;
            }
            const Handle<SceneObject> copy = Instantiate(*original, &self->Owner());
            copy->SetLocalScale(Vector3(10));
            copy->SetLocalPosition(Vector3(0));
            if (self->BuffRoot) {
                copy->SetParent(self->BuffRoot, true);
            }
            // Two calls before the first load ends give two copies; the later one replaces the
            // earlier, so one remains.
            if (self->xlEff) {
                self->xlEff->Destroy();
            }
            self->xlEff = copy;
            copy->SetActive(false);
        });
}

void CAnimation::EndStroke() {
    if (!IsWorldBoss && xlEff) {
        xlEff->SetActive(false);
    }
}

}  // namespace tactics

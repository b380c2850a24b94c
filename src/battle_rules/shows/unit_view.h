#pragma once

#include "battle_rules/types.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

// What the rules know of the things that show one unit. The real classes derive from these, and
// are what the scripts see.

namespace tactics {

/// One buff's entry on a head-up display (UI_IconShow).
class BuffIconEntry : public Record {
protected:
    BuffIconEntry() = default;
};

/// A unit's head-up display (CRoleUI).
class UnitDisplay : public Component {
public:
    // The values on show, which lag behind the unit's while an attack plays.
    int Uidata_Hp = 0, Uidata_HpMax = 0, Uidata_Shield = 0;
    int Uidata_AtkOrSup = 0, Uidata_AtkOrSup_Base = 0;
    float Uidata_Def = 0, Uidata_Cirt = 0, Uidata_CirtDmg = 0, Uidata_Agi = 0;

    // The unit's values at the end of the last turn.
    int End_Hp = 0, End_HpMax = 0, End_Shield = 0;
    int End_AtkOrSup = 0, End_AtkOrSup_Base = 0;
    float End_Def = 0, End_Cirt = 0, End_CirtDmg = 0, End_Agi = 0;

    virtual void InitUIdata(Unit& unit) = 0;
    virtual void SetHpStrip() = 0;
    virtual void SetEndHpStrip() = 0;
    virtual void UpdataTop_Time() = 0;
};

/// A unit's figure on the stage (CAnimation).
class UnitView : public Component {
public:
    // Set by the unit builder.
    Handle<Unit> roleData;
    int GameID = 0;
    float Fly_Speed = 0, Back_Speed = 0;  // out to the target and back, in world units a second
    float Lengt_ω = 0;
    int MoveBefType = 0, MoveAftType = 0;

    bool Have_AtkMove = false;  // it leaves its place for this turn's attack
    bool Dead = false;          // it shows a dead unit, whose display shows HP and shield 0
    Vector3 deadPos{0};         // where the wreck goes

    /// The view's `myHpUi`; none until the view has made it.
    virtual Handle<UnitDisplay> Display() const = 0;

    virtual void LuaPlayAniName(std::string clip, bool loop, float delay) = 0;
    virtual void LuaSetAni(float delay, std::string clip, bool loop) = 0;
    /// 0 for a clip that the figure lacks.
    virtual float GetAniTime(std::string clip) = 0;
    virtual void SetHid(bool hidden) = 0;
    /// Builds the effects that follow the unit's clips.
    virtual void Clreat_DZ_Eff(Unit& unit) = 0;
    virtual void RemoveSkillIcon(Ref<BuffIconEntry> icon) = 0;

    /// Begins to charge; returns the length of that clip.
    virtual float InXL(bool showEffects) = 0;
    virtual void OutXL() = 0;
    virtual void EndStroke() = 0;

    /// The last hit of a series, and any earlier one.
    virtual void HitNew() = 0;
    virtual void HitNew2() = 0;
    virtual float AtkBackTime() = 0;
    virtual bool AtkBack() = 0;
};

/// One playing effect (CKQEffectShow).
class EffectInstance : public Component {
public:
    virtual void OnEnd() = 0;
};

}  // namespace tactics

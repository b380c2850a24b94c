#pragma once

#include "battle_rules/types.h"

// The records in which the rules tell the scripts what there is to show.

namespace tactics {

class UI_Data;

/// One floating number.
class AtkNumber : public Record {
public:
    Handle<Unit> Role;
    int intDmg = 0;
    AtkNumberType tempSkillType = AtkNumberType::Skill;
    int tempCirt = 0;  // 1 for a critical hit
};

/// What one application of a skill looks like.
class Atk_Show : public Record {
public:
    AtkShowType AtkTime = AtkShowType::BefAtk;
    bool IsBinding_Action = false;  // it plays with a clip of the applier
    Ref<UI_Data> uidata;
    List<Ref<AtkNumber>> List_AtkNumber;

    // The effects.
    EffectChains _TabNextEffectId;
    int _AktRoleId = 0, _HitRoleId = 0;  // game ids
    bool _IsMianTar = false;
    bool _prefixIsComma = false;
    float _Delay = 0;             // seconds
    int Action_Delay_Basics = 0;  // frames
    int Action_Delay_FlySpeed = 0;
    Handle<Unit> _AtkRole;
    Handle<Unit> _tempRole;  // where it lands

    // The buff and its icon.
    Ref<tactics::BuffTab> BuffTab;
    std::string _IconName, _BuffName;
    int _Truns = 0;
    bool _ShowToDel = false;  // the icon leaves once it has been shown

    /// Starts the skill's shakes and queues its effects for this turn.
    void Show_Ani(Ref<CKQSkill> skill);
    /// Seconds until the effect lands.
    float SubTime() const;

    /// Names the icon that `holder` is to show for `skill`.
    void SetIcon(Unit& holder, const CKQSkill& skill, int turns, bool leavesAtOnce);
};

using Shows = List<Ref<Atk_Show>>;

/// One clip of a staged action, with the shows that go with it.
class AniName_Atk_Show : public Record {
public:
    std::string AniName;
    float AniTime = 0;
    Ref<CKQSkill> AniSkill;
    Shows List_Atk_Show;
};

/// One unit's staged action.
class Akt_Show_action : public Record {
public:
    Handle<Unit> Role;
    List<Ref<AniName_Atk_Show>> AniAndShow;
};

using ShowActions = List<Ref<Akt_Show_action>>;

/// The hit points of both units of an exchange. For the scripts.
class ShowStage : public Record {
public:
    Handle<Unit> m_AtkRole, m_HitRole;
    int AtkRole_Hp = 0, AtkRole_HpMax = 0;
    int HitRole_Hp = 0, HitRole_HpMax = 0;
};

}  // namespace tactics

#pragma once

#include "battle_rules/types.h"

namespace tactics {

/// One application of a skill to one unit.
struct SkillUse {
    Ref<CKQSkill> skill;
    Handle<Unit> applier;
    Handle<Unit> holder;
    Handle<Unit> owner;  // whose skill it is; not the applier once it is stolen or passed on
    AddShowType phase = AddShowType::TurnEnd;
    int turns = 0;  // 0 for the skill's own duration
    AtkShowType showTime = AtkShowType::Immediately;
    TriggerTime trigger = TriggerTime::OnAdd;
    DmgTransfer transfer = DmgTransfer::OriginalDmg;
    bool isMainTarget = true;
    bool skipsConditions = false;
    float delay = 0;      // of its show, in seconds
    int passOnCount = 0;  // how many holders have died with it
};

/// Reflects, tests and applies the skill and, with views, stages its show. False if refused.
bool ApplySkill(SkillUse use);

/// Completes the show of an applied skill and files it in the show lists.
void StageShow(const SkillUse& use, const Ref<Atk_Show>& show);

}  // namespace tactics

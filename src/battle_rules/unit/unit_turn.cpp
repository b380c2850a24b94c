#include <sanitizer/asan_interface.h>

#include "battle_rules/arithmetic.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/shows/snapshot.h"
#include "battle_rules/unit/unit.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace tactics {
namespace {

/// Memory for units, taken from the heap sixteen at a time and kept for the next ones: a unit is
/// a few kilobytes, and each of those asked of the heap on its own makes it tidy all of its small
/// free pieces first. A unit's memory is poisoned while it waits, so that AddressSanitizer still
/// catches a use after the unit's end.
class UnitMemory {
public:
    static constexpr size_t kUnitsABlock = 16;

    void* Take() {
        if (spare_.empty()) {
            auto* block = static_cast<std::byte*>(::operator new(kUnitsABlock* kSize));
            for (size_t i = kUnitsABlock; i-- > 0;) {
                Give(block + i * kSize);
            }
        }
        void* memory = spare_.back();
        spare_.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(memory, kSize);
        return memory;
    }

    void Give(void* memory) {
        ASAN_POISON_MEMORY_REGION(memory, kSize);
        spare_.push_back(memory);
    }

    /// Never destroyed, so that what it holds is still known at exit.
    static UnitMemory& Instance() {
        static auto* const memory = new UnitMemory();
        return *memory;
    }

private:
    // Keeps each unit as aligned as the heap would.
    static constexpr size_t kSize = (sizeof(CBattleRoleData) + alignof(std::max_align_t) - 1) /
                                    alignof(std::max_align_t) * alignof(std::max_align_t);

    std::vector<void*> spare_;
};

/// Takes a turn off each buff that has an end. Returns those that ran out; none if none did.
/// The buffs' own step at the turn end, CKQSkill::SubBuff, does nothing here and is not called.
Buffs CountDown(const Buffs& buffs, bool isLogged) {
    Buffs expired = nullptr;
    // Walked in place: nothing below reaches a script or changes the list.
    for (const Ref<BuffTab>& buff : buffs.View()) {
        if (buff->SkillTime < 0) {
            continue;
        }
        --buff->SkillTime;
        if (isLogged) {
            LogInfo("回合减少{},{}", buff->SkillTime, buff->Skill->m_Icon);
        }
        if (buff->SkillTime <= 0) {
            expired = expired.OrEmpty();
            expired.Add(buff);
        }
    }
    return expired;
}

}  // namespace

CBattleRoleData::CBattleRoleData() = default;

void* CBattleRoleData::operator new(size_t size) {
    return size == sizeof(CBattleRoleData) ? UnitMemory::Instance().Take() : ::operator new(size);
}

void CBattleRoleData::operator delete(void* memory, size_t size) {
    if (size == sizeof(CBattleRoleData)) {
        UnitMemory::Instance().Give(memory);
    } else {
        ::operator delete(memory);
    }
}

UnitView* CBattleRoleData::ShownView() const {
    return CKQBattleLoop::OnlyFightData ? nullptr : MyAni.Get();
}

void CBattleRoleData::Creat_Generalattack_Base() {
    m_Generalattack_Base = Generalattack.Copy();
}

void CBattleRoleData::GameStart() {
    if (UnitView* view = ShownView()) {
        view->Clreat_DZ_Eff(*this);
        view->Display()->InitUIdata(*this);
    }
}

void CBattleRoleData::TrunStart() {
    ThisTurnResurrection = false;
    ThisTurnKill_S.Clear();
    LastTurnDMG = 0;
    ThisTurnKill_N = false;
    ThisTurnCrit_N = false;
    ThisTurnPlunder = 0;
    const int roll = CKQBattleLoop::GetRandom_UseSeed();
    ThisTurnDoge = roll < ToTenThousandths(m_RealAgile);
}

void CBattleRoleData::TrunEnd(float /*skipTime*/) {
    if (UnitView* view = ShownView()) {
        view->Display()->UpdataTop_Time();
    }
    if (const Buffs expired = CountDown(m_AftTurnAbtChangeSkills, false)) {
        BuffTab::RealReMoveBuff(*this, expired, TriggerTime::OnTimeOut, AddShowType::TurnEnd);
    }
    if (const Buffs expired = CountDown(m_GotAllSkill, ShownView() != nullptr)) {
        BuffTab::RealRemoveGotSkill(*this, expired, TriggerTime::OnTimeOut, AddShowType::TurnEnd);
    }
}

Handle<UnitView> CBattleRoleData::ShowHp() {
    if (!ShownView()) {
        return nullptr;
    }
    UI_Data().InitOnTrunEnd(*this);
    return MyAni;
}

bool CBattleRoleData::UIheadMask() {
    ThisTurnAtk = !IsAboutToCharge();
    return !ThisTurnAtk;
}

bool CBattleRoleData::Xulilens() {
    UnitView* view = ShownView();
    if (m_Vertigo) {
        if (view) {
            view->Have_AtkMove = false;
        }
        return true;
    }
    if (Occupation != kChargeOccupation) {
        return false;
    }
    if (IsCharged) {
        SetIsChargedFalse(true);
        return true;
    }
    if (view) {
        view->EndStroke();
    }
    SetIsChargedTrue();
    return false;
}

void CBattleRoleData::SetIsChargedFalse(bool showEffects) {
    IsCharged = false;
    if (UnitView* view = ShownView()) {
        view->InXL(showEffects);
    }
}

void CBattleRoleData::SetIsChargedTrue() {
    IsCharged = true;
    if (UnitView* view = ShownView()) {
        view->OutXL();
    }
}

void CBattleRoleData::AtkEndSetDead(bool isEx, Unit& unit) {
    unit.Remove = true;
    RemovAllOnDead(unit);
    if (CKQBattleLoop::Instance->FightEnd) {
        return;
    }
    unit.Fortress_Remove();
    CKQBattleLoop::Instance->RemoveRole(unit);
    SetDeadPos(isEx, unit);
}

void CBattleRoleData::RemovAllOnDead(Unit& unit) {
    // An empty list has nothing to end, and is not copied for it; none still fails below.
    if (!(unit.m_AftTurnAbtChangeSkills && unit.m_AftTurnAbtChangeSkills.IsEmpty())) {
        BuffTab::RealReMoveBuff(unit, unit.m_AftTurnAbtChangeSkills, TriggerTime::OnDead,
                                AddShowType::TurnEnd);
    }
    if (!(unit.m_GotAllSkill && unit.m_GotAllSkill.IsEmpty())) {
        BuffTab::RealRemoveGotSkill(unit, unit.m_GotAllSkill, TriggerTime::OnDead,
                                    AddShowType::TurnEnd);
    }
}

void CBattleRoleData::SetDeadPos(bool isEx, Unit& unit) {
    UnitView* view = unit.ShownView();
    if (isEx || !view || !unit.CanSetDeadPos) {
        return;
    }
    unit.CanSetDeadPos = false;
    view->deadPos = view->Owner().Position();
}

bool CBattleRoleData::SetDead() {
    if (!Remove || ShowEdDead) {
        return false;
    }
    if (UnitView* view = ShownView()) {
        view->SetHid(false);
        view->LuaPlayAniName("sw", false, BefDeadAniTime);
    }
    ShowEdDead = true;
    AtkEndRemove = true;
    return true;
}

}  // namespace tactics

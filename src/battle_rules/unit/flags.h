#pragma once

#include <string_view>

#include "battle_rules/unit/unit.h"
#include "platform/core/number.h"

namespace tactics {

/// A state that holds while at least one buff gives it.
struct CountedFlag {
    std::string_view setter;  // as the scripts call it
    bool Unit::*flag;
    int Unit::*count;
    std::array<int, 3> buffCodes;  // an ending buff with one of these lowers it; 0 is padding

    /// An unmatched false leaves a debt, which the next true only pays off.
    void Set(Unit& unit, bool value) const {
        unit.*count = WrapAdd(unit.*count, value ? 1 : -1);
        if (value ? unit.*count >= 1 : unit.*count == 0) {
            unit.*flag = value;
        }
    }
};

inline constexpr CountedFlag kCountedFlags[] = {
    {"SetIsSilence", &Unit::IsSilence, &Unit::m_Cout_IsSilence, {37}},
    {"SetVertigo", &Unit::m_Vertigo, &Unit::m_Cout_Vertigo, {35, 36, 39}},
    {"SetIsImmVertigo", &Unit::m_IsImmVertigo, &Unit::m_Cout_IsImmVertigo, {6}},
    {"SeImmGuide", &Unit::m_IsImmGuide, &Unit::m_Cout_IsImmGuide, {59}},
    {"SetGuide", &Unit::m_IsGuide, &Unit::m_Cout_IsGuide, {34}},
    {"SetIsFocus", &Unit::m_IsFocus, &Unit::m_Cout_IsFocus, {61}},
    {"SetIsCharm", &Unit::IsCharm, &Unit::m_Cout_IsCharm, {38}},
    {"SetIsContMain", &Unit::m_IsContMain, &Unit::m_Cout_IsContMain, {70}},
    {"SetIsImmContMain", &Unit::m_IsImmContMain, &Unit::m_Cout_IsImmContMain, {82}},
    {"SeIsSupportYourself", &Unit::IsSupportYourself, &Unit::m_Cout_IsSupportYourself, {47}},
    {"SeIsBlind", &Unit::m_IsBlind, &Unit::m_Cout_Blind, {40}},
    {"SetIsImmDebuff", &Unit::m_IsImmDebuff, &Unit::m_Cout_IsImmDebuff, {4, 7}},
    {"SetIsImmBuff", &Unit::m_IsImmBuff, &Unit::m_Cout_IsImmBuff, {7}},
    {"SetBanAbtUp", &Unit::m_IsBanAbtUp, &Unit::m_Cout_IsBanAbtUp, {52}},
    {"SetIsImmAbtDown", &Unit::m_IsImmAbtDown, &Unit::m_Cout_IsImmAbtDown, {5}},
    {"SetIsImmDot", &Unit::m_IsImmDot, &Unit::m_Cout_IsImmDot, {3}},
    {"SetBanHpup", &Unit::m_IsBanHpup, &Unit::m_Cout_IsBanHpup, {50}},
    {"SetBanBuff", &Unit::m_IsBanBuff, &Unit::m_Cout_IsBanBuff, {51}},
    {"SetBanResurrection", &Unit::m_IsBanResurrection, &Unit::m_Cout_Resurrection, {53}},
    {"SetBanCounterattack", &Unit::m_IsBanCounterattack, &Unit::m_Cout_BanCounterattack, {80}},
    {"SetBanReflex", &Unit::m_IsBanReflex, &Unit::m_Cout_BanReflex, {81}},
    {"SetAbsorption", &Unit::m_Absorption, &Unit::m_Cout_Absorption, {30}},
    {"SetBanCardiotonic", &Unit::m_BanCardiotonic, &Unit::m_BanCout_Cardiotonic, {87}},
};

/// The setter of one row, as a plain function.
template <size_t Row>
void SetCountedFlag(Unit& unit, bool value) {
    kCountedFlags[Row].Set(unit, value);
}

}  // namespace tactics

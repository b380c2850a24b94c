/*
 * Registers the battle loop and its reusable wait under fixed names, so that callers which work by
 * name, such as the scripts, can reach their data and methods. Each link of the two chains pairs a
 * name in quotes with a pointer to a member. The compiler checks the pointers but not the strings,
 * so renaming a C++ member leaves the registered name as it was. Four members of the loop are
 * listed under two names each.
 */
#include "battle_rules/bindings.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"

namespace tactics {

// Hands over only addresses and pointers to members. The function itself reads no battle state, so
// it needs no running battle.
void DescribeBattleLoop(Registry& registry) {
    registry.Record<ReusableWait>("ReusableWait")
        .Field("seconds", &ReusableWait::seconds)
        .Method("Run", &ReusableWait::Run);
    // LeftTeam, RightTeam, ChessboardLeft and ChessboardRight are second names for the m_ members.
    // Both names of a pair point at one member, so what is written under one is read under the
    // other. Static members go through StaticField and StaticMethod because their addresses are
    // plain pointers that need no object. Odd spellings such as CanRetrun and Fuc_DeadRoleId are
    // the exact keys of a lookup by name; changing the string breaks every caller that uses it.
    registry.Component<CKQBattleLoop>("CKQBattleLoop")
        .StaticField("Instance", &CKQBattleLoop::Instance)
        .StaticField("OnlyFightData", &CKQBattleLoop::OnlyFightData)
        .Property("AllRole", &CKQBattleLoop::AllRole)
        .Property("m_LeftTeam", &CKQBattleLoop::m_LeftTeam)
        .Property("LeftTeam", &CKQBattleLoop::m_LeftTeam)
        .Property("m_RightTeam", &CKQBattleLoop::m_RightTeam)
        .Property("RightTeam", &CKQBattleLoop::m_RightTeam)
        .Property("m_LeftTeam_IncludeDeadRole", &CKQBattleLoop::m_LeftTeam_IncludeDeadRole)
        .Property("m_RightTeam_IncludeDeadRole", &CKQBattleLoop::m_RightTeam_IncludeDeadRole)
        .Property("m_ChessboardLeft", &CKQBattleLoop::m_ChessboardLeft)
        .Property("ChessboardLeft", &CKQBattleLoop::m_ChessboardLeft)
        .Property("m_ChessboardRight", &CKQBattleLoop::m_ChessboardRight)
        .Property("ChessboardRight", &CKQBattleLoop::m_ChessboardRight)
        .Property("ListAllRoleData", &CKQBattleLoop::ListAllRoleData)
        .Property("ListAllRoleData_Go", &CKQBattleLoop::ListAllRoleData_Go)
        .Property("AtkOrderRank", &CKQBattleLoop::AtkOrderRank)
        .Field("Bossstate", &CKQBattleLoop::Bossstate)
        .Property("FightEnd", &CKQBattleLoop::FightEnd)
        .Property("LeftWin", &CKQBattleLoop::LeftWin)
        .Property("m_LuaFunction_DeadRoleId", &CKQBattleLoop::m_LuaFunction_DeadRoleId)
        .Property("waitPause", &CKQBattleLoop::waitPause)
        .Property("m_SleCBattleRoleData", &CKQBattleLoop::m_SleCBattleRoleData)
        .Property("AtkOrderRankIndex", &CKQBattleLoop::AtkOrderRankIndex)
        .Property("AtkIndex", &CKQBattleLoop::AtkIndex)
        .Property("AtkRoundCount", &CKQBattleLoop::AtkRoundCount)
        .Property("List_Oneself_Devote", &CKQBattleLoop::List_Oneself_Devote)
        .Field("IE_TurnStart_NeedTime", &CKQBattleLoop::IE_TurnStart_NeedTime)
        .Field("IE_TurnStart_Nexttime", &CKQBattleLoop::IE_TurnStart_Nexttime)
        .Property("CanRetrun", &CKQBattleLoop::CanRetrun)
        .Method("SetInitState", &CKQBattleLoop::SetInitState)
        .StaticMethod("GetRandom_UseSeed", &CKQBattleLoop::GetRandom_UseSeed)
        .Method("SetBossstate", &CKQBattleLoop::SetBossstate)
        .Method("SetOnlyData", &CKQBattleLoop::SetOnlyData)
        .StaticMethod("setIsFight", &CKQBattleLoop::setIsFight)
        .StaticMethod("getIsFight", &CKQBattleLoop::getIsFight)
        .Method("GameStart", &CKQBattleLoop::GameStart)
        .Method("InitChessboard", &CKQBattleLoop::InitChessboard)
        .Method("RankLeftAndRight", &CKQBattleLoop::RankLeftAndRight)
        .Method("Rank", &CKQBattleLoop::Rank)
        .Method("RemoveRole", &CKQBattleLoop::RemoveRole)
        .Method("Fuc_DeadRoleId", &CKQBattleLoop::Fuc_DeadRoleId)
        .Method("IeRecovery", &CKQBattleLoop::IeRecovery)
        .Method("AddNorAtkEffect", &CKQBattleLoop::AddNorAtkEffect)
        .Method("IeAtkBack", &CKQBattleLoop::IeAtkBack)
        .Method("StartIeSHowShake_C", &CKQBattleLoop::StartIeSHowShake_C);
}

}  // namespace tactics

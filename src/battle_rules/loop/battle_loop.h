#pragma once

#include <functional>
#include <optional>

#include "battle_rules/loop/seeded_random.h"
#include "battle_rules/types.h"
#include "platform/core/dictionary.h"
#include "platform/scene/component.h"

namespace tactics {

/// A stretch of game time that can be waited for any number of times.
class ReusableWait : public Record {
public:
    float seconds = 0.1f;

    /// Ends when the time has passed.
    Routine Run();

    Wait Begin() const { return Seconds(seconds); }
};

/// The state of one battle: teams, boards, turn order and the seeded draws. The scripts run the
/// battle; this offers them the steps.
class CKQBattleLoop : public Component {
public:
    static inline Handle<CKQBattleLoop> Instance;
    /// The battle is headless: its units sit on bare objects, and nothing is shown or staged.
    static inline bool OnlyFightData = false;

    Dictionary<int, Handle<Unit>> AllRole;  // by game id
    Units m_LeftTeam, m_RightTeam;          // the living, in the order in which they act
    Units m_LeftTeam_IncludeDeadRole, m_RightTeam_IncludeDeadRole;  // filled by the scripts
    Board m_ChessboardLeft = EmptyBoard(), m_ChessboardRight = EmptyBoard();  // keep the dead
    Units ListAllRoleData;                                                    // the headless units
    List<Handle<SceneObject>> ListAllRoleData_Go;

    Units AtkOrderRank;  // the turn order
    int Bossstate = 0;   // anything else lets the right side begin
    bool FightEnd = false, LeftWin = false;
    /// Told the side and the template id of each unit that dies in a battle with views.
    std::function<void(bool, std::string)> m_LuaFunction_DeadRoleId;
    Ref<ReusableWait> waitPause = New<ReusableWait>();

    // Kept by the scripts.
    Handle<Unit> m_SleCBattleRoleData;  // whose action is being resolved
    int AtkOrderRankIndex = 0, AtkIndex = 0, AtkRoundCount = 1;
    Units List_Oneself_Devote;
    float IE_TurnStart_NeedTime = 0, IE_TurnStart_Nexttime = 0;
    bool CanRetrun = false;

    void OnStart() override { Instance = this; }

    /// Seeds the battle's draws and the engine's global source, alike in every battle.
    void SetInitState();
    /// From 1 to 10000.
    static int GetRandom_UseSeed();

    void SetBossstate(int state) { Bossstate = state; }
    void SetOnlyData(bool isHeadless) { OnlyFightData = isHeadless; }
    /// Starting a fight applies the stage's game speed.
    static void setIsFight(bool isFighting);
    static bool getIsFight();

    /// Starts a battle with views; nothing happens in a scene without the turn strip.
    void GameStart();
    void InitChessboard();
    /// Sorts and renumbers both teams, and then drops their dead.
    void RankLeftAndRight();
    /// Builds the turn order.
    void Rank();
    /// Takes a dead unit out of its team. Returns whether that decided the battle.
    bool RemoveRole(Unit& unit);
    void Fuc_DeadRoleId(bool isLeft, std::string id);

    /// Runs at once despite its name: tells the stage which views to put back later.
    void IeRecovery(float delaySeconds, Handle<Unit> mainTarget, Units secondaryTargets);
    /// Shows the attack effects of a normal attack on its main target and then on each secondary
    /// one, the flying ones taking `_realSpeed` seconds. Nothing in a scene without turn effects.
    void AddNorAtkEffect(Handle<Unit> tempAtkRole, float _realSpeed);
    /// Brings an attacker back to its place, and then plays the turn's stun effects.
    Routine IeAtkBack(Handle<Unit> unit);
    /// StartShakes in the scripts' form; the first and last arguments have no effect.
    void StartIeSHowShake_C(float flightSeconds, Array<float> delays, Array<float> durations,
                            Array<int> strengths, Array<int> randomness, Array<float> x,
                            Array<float> y, Array<float> z, Views hitViews, bool onlyHit);

    // For the client's own code.

    /// Shakes the camera over time; the views, which may be none, flinch at each shake.
    void StartShakes(const ShakeSeries& shakes, Views hitViews);
    /// That routine, for whichever component is to run it: the steps that all arrays have, with
    /// HitNew on the last of them and HitNew2 on each before.
    static Routine PlayShakes(ShakeSeries shakes, Views hitViews);

    const Units& Team(bool isLeft) const { return isLeft ? m_LeftTeam : m_RightTeam; }
    const Units& TeamWithDead(bool isLeft) const {
        return isLeft ? m_LeftTeam_IncludeDeadRole : m_RightTeam_IncludeDeadRole;
    }
    const Board& BoardOf(bool isLeft) const {
        return isLeft ? m_ChessboardLeft : m_ChessboardRight;
    }
    /// Writes the unit's game id into its cell on that side's board.
    void EnterOnBoard(bool isLeft, const Unit& unit) const;

private:
    static constexpr std::string_view m_Seed = "123456789101214161820";

    static Board EmptyBoard();

    std::optional<SubtractiveRandom> rand;
};

}  // namespace tactics

#pragma once

#include "battle_rules/shows/screen.h"
#include "platform/core/dictionary.h"
#include "presentation/effects/effect_instance.h"

namespace tactics {

/// One scheduled effect of a chain.
class CKQEffect_TurnChange : public Record {
public:
    int EffectId = 0;
    int KqSkill = 0;  // not used
    int AktRoleId = 0, HitRoleId = 0;
    bool IsMianTar = false;
    int NeedTime = 0;              // not used
    float DealyTime = 0;           // seconds from the play request
    bool AtkRoleIsCombat = false;  // not used
    Ref<CEffectData> LuaEffect;
    Handle<CKQEffectShow> CEffect;
    List<List<int>> SynchroEffectId;  // not used
    int subtype = 0;
};

using EffectRecords = List<Ref<CKQEffect_TurnChange>>;

/// The effect chains of one turn. A chain is a list of [effect id, frame offset]; each effect
/// starts its offset and its row's delay (thirtieths of a second) after the one made before it
/// started, or landed when that one flies. Three lists are built and played apart: the turn's
/// main list, the normal attack's and the normal hit's; the turn's stuns are played again once
/// the attacker is back. Builders return the instances that last (those of a buff kind).
class CKQTurnEffectMgr : public TurnEffects {
public:
    static inline Handle<CKQTurnEffectMgr> Instance;

    void OnStart() override;
    void OnDestroy() override;

    /// Into the main list; an effect marked once per target shows once until Clearexposure.
    List<Handle<EffectInstance>> AddThisTurn(float _Delay, bool _prefixIsComma, int _AktRoleId,
                                             int _HitRoleId, bool _IsMianTar,
                                             EffectChainList _TabNextEffectId, int _NextIndex,
                                             int _LastId);
    /// Into the main list, only the entries of a buff kind (`_OnlyLoop`) or only the others.
    List<Handle<EffectInstance>> AddThisTurn_Type(bool _OnlyLoop, float _Delay, bool _prefixIsComma,
                                                  int _AktRoleId, int _HitRoleId, bool _IsMianTar,
                                                  EffectChainList _TabNextEffectId, int _NextIndex,
                                                  int _LastId) override;
    /// Into the normal-attack list; a `_flytime` above 0 replaces the flight time of flying ones.
    List<Handle<EffectInstance>> AddThisTurn_NolAtk(float _Delay, bool _prefixIsComma,
                                                    int _AktRoleId, int _HitRoleId, bool _IsMianTar,
                                                    EffectChainList _TabNextEffectId,
                                                    int _NextIndex, int _LastId,
                                                    float _flytime) override;
    List<Handle<EffectInstance>> AddThisTurn_NolAtk_Hit(
        float _Delay, bool _prefixIsComma, int _AktRoleId, int _HitRoleId, bool _IsMianTar,
        EffectChainList _TabNextEffectId, int _NextIndex, int _LastId, float _flytime);
    /// Follow effects of the attacker's view, handed to its list of slot `_ActionType`.
    List<Handle<EffectInstance>> AddThisTurn_AddAni(float _Delay, bool _prefixIsComma,
                                                    int _AktRoleId, int _HitRoleId, bool _IsMianTar,
                                                    EffectChainList _TabNextEffectId,
                                                    int _NextIndex, int _LastId, int _ActionType);

    /// Plays the main list and queues its stuns; the list stays.
    void PlayThisTurn() override;
    void ClearThisTurn() override;
    /// Plays the queued stuns again, and empties the queue.
    void PlayThisTurnEffectS_Vertigo() override;
    void PlayThisTurn_Normal() override;
    void ClearThisTurn_Normal() override;
    void PlayThisTurn_Normal_Hit();
    void ClearThisTurn_Normal_Hit();
    void Clearexposure() { List_GameId.Clear(); }

    // For reading.
    const EffectRecords& MainList() const { return ThisTurnEffectS; }
    const EffectRecords& NormalList() const { return ThisTurnEffectS_Normal; }
    const EffectRecords& NormalHitList() const { return ThisTurnEffectS_Normal_Hit; }
    const EffectRecords& StunList() const { return ThisTurnEffectS_Vertigo; }

private:
    enum class Builder { Main, MainByType, Normal, NormalHit, FollowEffects };
    struct Build {
        Builder builder = Builder::Main;
        bool onlyLoop = false;
        float flyTime = 0;
        int actionType = 0;
    };

    List<Handle<EffectInstance>> BuildChain(const Build& build, int attackerId, int targetId,
                                            bool isMainTarget, const EffectChainList& chain);
    static void PlayList(const EffectRecords& records);
    void ClearThisTurnEffectS_Vertigo() { ThisTurnEffectS_Vertigo.Clear(); }

    EffectRecords ThisTurnEffectS;
    Dictionary<int, float> Dic_ID_Delay;
    EffectRecords ThisTurnEffectS_Normal;
    EffectRecords ThisTurnEffectS_Normal_Hit;
    Dictionary<int, float> Dic_ID_Delay_Normal;
    Dictionary<int, float> Dic_ID_Delay_Normal_Hit;
    EffectRecords ThisTurnEffectS_Vertigo;
    List<int> List_GameId;
};

}  // namespace tactics

#pragma once

#include "battle_rules/shows/unit_view.h"

// What the rules know of the parts of a battle scene, of which there is one each. A real class
// derives from one of these and sets `Current` at the moment when it becomes its class's Instance.
// A headless battle needs none of them.

namespace tactics {

/// The stage manager (CKQBattleMgr).
class BattleStage : public Component {
public:
    static inline float gameSpeed = 1;

    /// The one on the object "KQMgr"; none, with an error line, if the scene lacks it.
    static Handle<BattleStage> Find();

    /// Destroys the effects shown before the fight.
    virtual void ClearBef() = 0;
    virtual void SetFloorStata(bool isLeft, int column, int row, int floorKind, float seconds) = 0;
    virtual void Clear_delayRecovery(float delaySeconds) = 0;
    virtual void AdddelayRecovery(Handle<UnitView> view) = 0;

private:
    static inline Handle<BattleStage> found_;
};

/// The turn-order strip (CUIupdate). A battle with views cannot start without it.
class TurnStrip : public Component {
public:
    static inline Handle<TurnStrip> Current;

protected:
    TurnStrip() = default;
};

/// The camera manager (CMgrCamera), which is a component through its other base.
class BattleCamera {
public:
    /// Set when the manager wakes.
    static inline Handle<Component> Current;

    bool IsTestModl = false;

    /// An error if there is none.
    static BattleCamera& Get();
    static bool IsInTestMode();

    virtual void CameraShake_C(float delay, float seconds, int vibrato, int randomness, float x,
                               float y, float z, Views hitViews) = 0;

protected:
    ~BattleCamera() = default;
};

/// The effect table (CKQEffectShowMgr).
class EffectTable : public Component {
public:
    static inline Handle<EffectTable> Current;

    List<int> List_EffectId;  // to be loaded before the fight

protected:
    EffectTable() = default;
};

/// The chains of effects of the present turn (CKQTurnEffectMgr).
class TurnEffects : public Component {
public:
    static inline Handle<TurnEffects> Current;

    /// Returns the instances that last as long as a buff does.
    virtual List<Handle<EffectInstance>> AddThisTurn_Type(bool onlyLoop, float delay,
                                                          bool prefixIsComma, int attackerId,
                                                          int targetId, bool isMainTarget,
                                                          EffectChainList chain, int nextIndex,
                                                          int lastId) = 0;
    virtual void PlayThisTurn() = 0;
    virtual void ClearThisTurn() = 0;
    virtual void PlayThisTurnEffectS_Vertigo() = 0;

    // The normal attack's own list. A flight time above 0 replaces that of the flying effects.
    virtual List<Handle<EffectInstance>> AddThisTurn_NolAtk(float delay, bool prefixIsComma,
                                                            int attackerId, int targetId,
                                                            bool isMainTarget,
                                                            EffectChainList chain, int nextIndex,
                                                            int lastId, float flySeconds) = 0;
    virtual void PlayThisTurn_Normal() = 0;
    virtual void ClearThisTurn_Normal() = 0;
};

/// The player of the EX cut-in movies (CEffectVideo).
class ExMoviePlayer : public Component {
public:
    static inline Handle<ExMoviePlayer> Current;

    virtual void SetShowSprite() = 0;
};

}  // namespace tactics

/*
 * Builds the effects that an attack causes from chains of effect id and frame offset, and plays
 * them later in groups. The AddThisTurn methods differ only in the Build settings they pass to
 * BuildChain, which creates each instance, works out its delay and files a record in the list for
 * that builder. Callers build first, then play, then clear; playing leaves the main, normal and
 * normal-hit lists filled. Each of these three lists is cleared together with a dictionary of
 * effect lives, which BuildChain uses to time an entry after the one before it.
 */
#include "presentation/effects/turn_effects.h"

#include "presentation/effects/effect_table.h"

namespace tactics {

void CKQTurnEffectMgr::OnStart() {
    Instance = this;
    TurnEffects::Current = this;
}

void CKQTurnEffectMgr::OnDestroy() {
    // Only the current manager withdraws itself, so one that started later stays in place.
    if (TurnEffects::Current.Get() == this) {
        TurnEffects::Current = nullptr;
    }
}

List<Handle<EffectInstance>> CKQTurnEffectMgr::AddThisTurn(float, bool, int _AktRoleId,
                                                           int _HitRoleId, bool _IsMianTar,
                                                           EffectChainList _TabNextEffectId, int,
                                                           int) {
    return BuildChain({Builder::Main}, _AktRoleId, _HitRoleId, _IsMianTar, _TabNextEffectId);
}

// `_OnlyLoop` picks the half of the chain to build: true takes the rows with a non-zero `subtype`,
// false those with 0.
List<Handle<EffectInstance>> CKQTurnEffectMgr::AddThisTurn_Type(bool _OnlyLoop, float, bool,
                                                                int _AktRoleId, int _HitRoleId,
                                                                bool _IsMianTar,
                                                                EffectChainList _TabNextEffectId,
                                                                int, int) {
    return BuildChain({Builder::MainByType, _OnlyLoop}, _AktRoleId, _HitRoleId, _IsMianTar,
                      _TabNextEffectId);
}

List<Handle<EffectInstance>> CKQTurnEffectMgr::AddThisTurn_NolAtk(float, bool, int _AktRoleId,
                                                                  int _HitRoleId, bool _IsMianTar,
                                                                  EffectChainList _TabNextEffectId,
                                                                  int, int, float _flytime) {
    return BuildChain({Builder::Normal, false, _flytime}, _AktRoleId, _HitRoleId, _IsMianTar,
                      _TabNextEffectId);
}

List<Handle<EffectInstance>> CKQTurnEffectMgr::AddThisTurn_NolAtk_Hit(
    float, bool, int _AktRoleId, int _HitRoleId, bool _IsMianTar, EffectChainList _TabNextEffectId,
    int, int, float _flytime) {
    return BuildChain({Builder::NormalHit, false, _flytime}, _AktRoleId, _HitRoleId, _IsMianTar,
                      _TabNextEffectId);
}

// These effects play with a clip of the unit, so they go into no turn list, and the Play methods
// here do not touch them.
List<Handle<EffectInstance>> CKQTurnEffectMgr::AddThisTurn_AddAni(float, bool, int _AktRoleId,
                                                                  int _HitRoleId, bool _IsMianTar,
                                                                  EffectChainList _TabNextEffectId,
                                                                  int, int, int _ActionType) {
    return BuildChain({Builder::FollowEffects, false, 0, _ActionType}, _AktRoleId, _HitRoleId,
                      _IsMianTar, _TabNextEffectId);
}

// Returns only the effects with a non-zero `subtype`; the others are reached through the record
// lists. Entries are checked as the loop gets to them, so an error in a later entry leaves the
// earlier effects built and listed.
List<Handle<EffectInstance>> CKQTurnEffectMgr::BuildChain(const Build& build, int attackerId,
                                                          int targetId, bool isMainTarget,
                                                          const EffectChainList& chain) {
    List<Handle<EffectInstance>> lasting;
    if (chain.IsNoneOrEmpty()) {
        return lasting;
    }
    if (chain.At(0).IsNoneOrEmpty()) {
        throw Error("an effect chain's first entry has no values");
    }
    // An id of 0 in the first entry marks a chain without effects.
    if (chain.At(0).At(0) == 0) {
        return lasting;
    }
    const bool isNormal = build.builder == Builder::Normal;
    const bool isNormalHit = build.builder == Builder::NormalHit;
    // Normal attacks and their hits have lives of their own, so clearing one group does not
    // disturb another. The remaining builders share `Dic_ID_Delay`.
    const Dictionary<int, float>& lives = isNormal      ? Dic_ID_Delay_Normal
                                          : isNormalHit ? Dic_ID_Delay_Normal_Hit
                                                        : Dic_ID_Delay;
    const EffectRecords* list = isNormal      ? &ThisTurnEffectS_Normal
                                : isNormalHit ? &ThisTurnEffectS_Normal_Hit
                                : build.builder == Builder::FollowEffects ? nullptr
                                                                          : &ThisTurnEffectS;
    int previous = 0;
    float base = 0;
    for (const List<int>& entry : chain.Copy()) {
        if (!entry || entry.Count() < 2) {
            throw Error("an effect chain's entry needs an effect id and a frame offset");
        }
        const int id = entry.At(0);
        const int frame = entry.At(1);
        const Ref<CEffectData> row = CKQEffectShowMgr::RowOf(id);
        if (!row) {
            // An unknown id ends the chain; what has been built so far is kept. The `continue`
            // cases below drop just one entry.
            break;
        }
        if (build.builder == Builder::MainByType && (row->subtype != 0) != build.onlyLoop) {
            continue;
        }
        // EX rows are not built here, and an effect of type Atk belongs to the main target alone.
        // Either one ends the chain for this target, including the entries after it.
        if (row->animated_type == 2 ||
            (row->Nm_EffType == static_cast<int>(EffectTimeType::Atk) && !isMainTarget)) {
            break;
        }
        // The list holds target ids, not effect ids: once a target has had one such row, further
        // rows with `exposure` 1 are skipped for it, even under another id.
        if (build.builder == Builder::Main && row->exposure == 1) {
            if (List_GameId.Contains(targetId)) {
                continue;
            }
            List_GameId.Add(targetId);
        }
        // Replaces the base and does not add to it: an entry counts from the life of the last
        // effect built before it. Skipped entries leave `previous` alone and so do not shift the
        // timing.
        if (const float* life = lives.Find(previous)) {
            base = *life;
        }
        const Ref<CKQEffect_TurnChange> record = New<CKQEffect_TurnChange>();
        record->EffectId = id;
        record->AktRoleId = attackerId;
        record->HitRoleId = targetId;
        record->IsMianTar = isMainTarget;
        record->LuaEffect = row;
        // Frames and row delay are thirtieths of a second, cast first because whole-number
        // division would lose the fraction. Frame 15, a previous life of 2 s and a row delay of 6
        // give 0.5 + 2 + 0.2 = 2.7 s.
        record->DealyTime =
            static_cast<float>(frame) / 30 + base + static_cast<float>(row->delay) / 30;
        previous = id;

        const Handle<CKQEffectShow> effect = CKQEffectShowMgr::CreatEffect();
        record->CEffect = effect;
        try {
            effect->CInitCKqEffect(attackerId, targetId, row, record->DealyTime);
        } catch (const std::exception&) {
            // The carrier object already exists and no list holds the record yet, so the instance
            // is destroyed here before the error goes on to the caller.
            effect->RealDestroy();
            throw;
        }
        // The caller's flight time replaces the effect's own only if it is positive and the effect
        // flies. It is set before InitEffect and before the life is asked for, so both can take it
        // into account.
        if ((isNormal || isNormalHit) && build.flyTime > 0 && effect->FlyLine != 0) {
            effect->FlyTime = build.flyTime;
        }
        effect->MyTimeType = static_cast<EffectTimeType>(row->Nm_EffType);
        effect->BuffType = row->subtype;
        record->subtype = row->subtype;
        effect->InitEffect();
        if (build.builder == Builder::FollowEffects) {
            effect->SetFollowAni(build.actionType);
        }
        if (list) {
            list->Add(record);
        }
        // Stored last, once flight time and initialisation are settled; the next entry of the
        // chain reads it as its base.
        lives.Set(id, effect->CGetEffectLife());
        if (row->subtype != 0) {
            lasting.Add(effect);
        }
    }
    return lasting;
}

// Instances may have ended or been destroyed since they were built, so each is checked first. The
// records stay listed, and another call plays the surviving ones again.
void CKQTurnEffectMgr::PlayList(const EffectRecords& records) {
    for (const Ref<CKQEffect_TurnChange>& record : records.Copy()) {
        if (record->CEffect && !record->CEffect->IsEnded()) {
            record->CEffect->PlayAni();
        }
    }
}

void CKQTurnEffectMgr::PlayThisTurn() {
    for (const Ref<CKQEffect_TurnChange>& record : ThisTurnEffectS.Copy()) {
        if (record->CEffect && !record->CEffect->IsEnded()) {
            if (record->subtype == 1) {
                // Such an effect plays now and is also queued for PlayThisTurnEffectS_Vertigo. The
                // queue has its own reference to the record, so ClearThisTurn does not take it
                // away.
                ThisTurnEffectS_Vertigo.Add(record);
            }
            record->CEffect->PlayAni();
        }
    }
}

// Forgets the records without destroying the effects, which go on playing.
void CKQTurnEffectMgr::ClearThisTurn() {
    ThisTurnEffectS.Clear();
    Dic_ID_Delay.Clear();
}

// Plays the queued effects that have not ended, then empties the queue so that the next call does
// not repeat them.
void CKQTurnEffectMgr::PlayThisTurnEffectS_Vertigo() {
    PlayList(ThisTurnEffectS_Vertigo);
    ClearThisTurnEffectS_Vertigo();
}

void CKQTurnEffectMgr::PlayThisTurn_Normal() {
    PlayList(ThisTurnEffectS_Normal);
}

void CKQTurnEffectMgr::ClearThisTurn_Normal() {
    ThisTurnEffectS_Normal.Clear();
    Dic_ID_Delay_Normal.Clear();
}

void CKQTurnEffectMgr::PlayThisTurn_Normal_Hit() {
    PlayList(ThisTurnEffectS_Normal_Hit);
}

void CKQTurnEffectMgr::ClearThisTurn_Normal_Hit() {
    ThisTurnEffectS_Normal_Hit.Clear();
    Dic_ID_Delay_Normal_Hit.Clear();
}

}  // namespace tactics

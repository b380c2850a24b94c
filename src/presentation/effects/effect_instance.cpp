/*
 * Sets a battle effect up, builds or borrows its scene object, and takes both down again. The
 * fields are filled first, from a table row in CInitCKqEffect or from loose arguments in
 * InitCKqEffect and its _gaming form; InitEffect or C_InitEffect then makes the object from those
 * fields, so the time type and buff type must be set by then. Buffs of one kind on one unit share
 * an object through three parallel lists on the hit unit's view, and an instance that joins such a
 * stack owes it one count. OnEnd gives that count back, while RealDestroy bypasses the stack.
 */
#include "presentation/effects/effect_instance.h"

#include "battle_rules/constants.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/stage/battle_manager.h"
#include "frame/content/resources.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/instantiate.h"
#include "presentation/effects/effect_table.h"

// Setting an instance up, its effect object, the buff stack and the end.

namespace tactics {

namespace {

// Throws when there is no battle loop, no entry for the id, or an empty handle in the entry. The
// view itself is not checked here, so callers still have to test the result.
Handle<EffectUnitView> ViewOfGameId(int gameId) {
    if (!CKQBattleLoop::Instance) {
        throw Error("there is no battle loop to find the unit {} in", gameId);
    }
    const Handle<Unit>* unit = CKQBattleLoop::Instance->AllRole.Find(gameId);
    if (!unit || !*unit) {
        throw Error("the battle has no unit with the game id {}", gameId);
    }
    return EffectViewOf((*unit)->MyAni);
}

}  // namespace

// Does nothing while the scene has no stage; the object then keeps the layer it has.
void PutOnRoleLayer(Handle<SceneObject> object) {
    if (const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance()) {
        stage->SetLayer(object, "Role");
    }
}

void CKQEffectShow::GetGo(int _AtkRoleId, int _HitRoleId) {
    TheAtkGo = ViewOfGameId(_AtkRoleId);
    TheHitGo = ViewOfGameId(_HitRoleId);
}

void CKQEffectShow::CInitCKqEffect(int _AtkRoleId, int _HitRoleId, Ref<CEffectData> LuaEffect,
                                   float _Delay) {
    // A missing row throws before any field is written, so the instance keeps its earlier values.
    if (!LuaEffect) {
        throw Error("an effect needs its row");
    }
    const CEffectData& row = *LuaEffect;
    const float S = CBattleData::ALLScal;
    Sound = row.sound;
    // The row counts in thirtieths of a second: 15 becomes 0.5 seconds.
    Sound_delay = static_cast<float>(row.sound_delay) / 30;
    Bone = row.Bone;
    MirrorType = row.speed;
    // The views must be found before the rotation is set, because the sign of Rot_X depends on
    // whether the attacker is a world boss.
    GetGo(_AtkRoleId, _HitRoleId);
    // When one view is empty the other takes its place, so an effect without a target plays on its
    // attacker. Both remain empty only when neither side has a view.
    if (!TheHitGo) {
        TheHitGo = TheAtkGo;
    } else if (!TheAtkGo) {
        TheAtkGo = TheHitGo;
    }
    HitBlackStartTime = row.Black_StartTime;
    HitBlackStayTime = row.Black_StayTime;
    EndTime = row.endtime;
    MyName = row.EffectName;
    AniName = row.animation;
    MyType = static_cast<EffectType>(row.animated_type);
    Scale_X = row.Zoom_X * S;
    Scale_Y = row.Zoom_Y * S;
    Scale_Z = row.Zoom_X * S;
    Pos_X = row.StartOffset_X * S;
    Pos_Y = row.StartOffset_Y * S;
    Pos_Z = row.StartOffset_Z * S;
    Rot_X = row.Angle_X * S;
    if (TheAtkGo && TheAtkGo->IsWorldBoss) {
        Rot_X = -Rot_X;
    }
    // InitRotY keeps the set-up angle, because SetFaceTo rewrites Rot_Y from it. Turning Rot_Y
    // itself would add another 180 degrees each time the effect is placed.
    Rot_Y = InitRotY = row.Angle_Y * S;
    Rot_Z = row.Angle_Z * S;
    PlaySpeed = static_cast<float>(row.speed);
    Delay = _Delay;
    // The row's flag is inverted: 0 gives 1 (once), any other value gives 0 (loops).
    Loop = row.effect_type == 0 ? 1 : 0;
    StartType = row.Nm_StartType;
    EndType = row.Nm_EndType;
    EndOffsetType = row.Nm_EndOffsetType;
    EndPos_X = row.EndOffset_X * S;
    EndPos_Y = row.EndOffset_Y * S;
    EndPos_Z = row.EndOffset_Z * S;
    FlySpeed_X = static_cast<float>(row.Flyingspeed_X);
    FlySpeed_Y = FlySpeed_Z = static_cast<float>(row.Flyingspeed);
    FlyLine = row.trajectory;
    // The column is read here as hundredths of a second: 80 gives a flight of 0.8 seconds.
    // InitFlySpeed later raises anything below 0.1.
    FlyTime = static_cast<float>(row.Flyingspeed_X) / 100;
}

// The index found in List_EffType is also used for List_Effect and List_SameNumber, so the three
// lists must grow and shrink together. A result of -1 covers both a missing hit unit and a kind it
// does not carry.
int CKQEffectShow::StackIndex() const {
    return TheHitGo ? TheHitGo->List_EffType.OrEmpty().IndexOf(BuffType) : -1;
}

void CKQEffectShow::InitEffect() {
    if (!TheHitGo) {
        return;
    }
    bool newKind = false;
    if (MyTimeType == EffectTimeType::Buff) {
        // A world boss gets neither an object nor a stack entry for a buff. PlayAni then finds no
        // object and discards the instance.
        if (TheHitGo->IsWorldBoss) {
            return;
        }
        // The kind is already shown on this unit, so only the count rises, for example from 1 to
        // 2. MyGameObject is not set here; the instance exists just to hold its count until OnEnd.
        if (const int index = StackIndex(); index >= 0) {
            TheHitGo->List_SameNumber[index] += 1;
            return;
        }
        newKind = true;
    }
    MyGameObject = CreatEffectGo(static_cast<int>(MyType), MyName);
    // Kind DB yields no object. An empty one takes its place so that PlayAni has something to work
    // with, but it enters no stack and is neither parented, scaled nor hidden.
    if (!MyGameObject) {
        MyGameObject = SceneObject::Create(MyName);
        return;
    }
    // The first buff of its kind opens the stack: one entry goes into each of the three lists,
    // with a count of 1 for this instance.
    if (newKind) {
        MyGameObject->SetParent(TheHitGo->BuffRoot, true);
        TheHitGo->List_Effect.Add(MyGameObject);
        TheHitGo->List_EffType.Add(BuffType);
        TheHitGo->List_SameNumber.Add(1);
    } else {
        MyGameObject->SetParent(CKQBattleMgr::EffectRoot, true);
    }
    PutOnRoleLayer(MyGameObject);
    SetScal(Scale_X, Scale_Y, Scale_Z);
    // Stays hidden until RelaPlayAni has placed and turned it; otherwise it would show at an
    // unplaced position during the delay.
    MyGameObject->SetActive(false);
}

Handle<SceneObject> CKQEffectShow::CreatEffectGo(int _type, const std::string& MyName) {
    const auto kind = static_cast<EffectType>(_type);
    if (kind == EffectType::DB) {
        return nullptr;
    }
    if (kind == EffectType::Q3D || kind == EffectType::Video) {
        const std::string path = "VFX/Prefab/" + MyName + ".prefab";
        if (const Handle<SceneObject> found = CMgrRes::Instance().LoadEffectPerfab(path)) {
            return Instantiate(*found);
        }
        // A missing template is logged but not fatal: control falls through to the empty object
        // below, so the effect still runs its course unseen.
        LogError("预制体有没有{}|", MyName);
    }
    return SceneObject::Create(MyName);
}

void CKQEffectShow::SetFollowAni(int _type) {
    using Register = void (EffectUnitView::*)(Handle<CKQEffectShow>);
    // Slot numbers start at 1, so slot n sits at index n - 1: slot 3 picks Add_XY_eff. Reordering
    // the table changes which list an effect joins.
    static constexpr Register kSlots[] = {
        &EffectUnitView::Add_DC_eff,  &EffectUnitView::Add_SW_eff,  &EffectUnitView::Add_XY_eff,
        &EffectUnitView::Add_SJ_eff,  &EffectUnitView::Add_XL_eff,  &EffectUnitView::Add_PD0_eff,
        &EffectUnitView::Add_PD1_eff, &EffectUnitView::Add_HC1_eff, &EffectUnitView::Add_HC2_eff,
    };
    if (_type < 1 || _type > 9 || !TheAtkGo) {
        return;
    }
    ((*TheAtkGo).*kSlots[_type - 1])(this);
    if (_type != 1) {
        // The entrance keeps its time type, and so ends by itself.
        MyTimeType = EffectTimeType::FollowAction;
    }
}

// A flying effect is placed first, because InitEndPos runs InitFlySpeed, which may raise FlyTime.
// With a delay of 0.5 and a FlyTime of 0.02 the result is 0.6, not 0.52. An effect that does not
// fly counts AniTime instead.
float CKQEffectShow::CGetEffectLife() {
    if (FlyLine == 0) {
        return Delay + AniTime;
    }
    InitStartPos();
    InitEndPos();
    return Delay + FlyTime;
}

void CKQEffectShow::OnEnd() {
    if (isEnded_) {
        return;
    }
    // Set before the clean-up, so a second call returns at once and cannot take another count from
    // the stack.
    isEnded_ = true;
    // The flash may be between its black and white steps when the effect ends, so the unit's
    // normal colour is put back here.
    if (IsBlack && TheHitGo) {
        TheHitGo->SetColor(1, 1, 1, 1);
    }
    if (MyTimeType == EffectTimeType::Buff) {
        if (const int index = StackIndex(); index >= 0) {
            EffectUnitView& view = *TheHitGo;
            view.List_SameNumber[index] -= 1;
            // With two buffs of a kind the first end leaves a count of 1 and the object stays; the
            // second reaches 0, destroys the object and removes the same index from all three
            // lists, which keeps them aligned.
            if (view.List_SameNumber.At(index) <= 0) {
                if (const Handle<SceneObject> shared = view.List_Effect.At(index)) {
                    shared->Destroy();
                }
                view.List_Effect.RemoveAt(index);
                view.List_EffType.RemoveAt(index);
                view.List_SameNumber.RemoveAt(index);
            }
        }
        // An object of its own that no stack holds (an empty stand-in) goes with the instance.
        if (MyGameObject && !(TheHitGo && TheHitGo->List_Effect.OrEmpty().Contains(MyGameObject))) {
            // An instance that joined through C_InitEffect also points at the shared object. While
            // the stack still lists that object, the check above keeps it alive for the remaining
            // buffs.
            MyGameObject->Destroy();
        }
    } else if (MyGameObject) {
        MyGameObject->Destroy();
    }
    Owner().Destroy();
}

// Marks the instance as ended first, so a later OnEnd does nothing. Any count this instance holds
// in a buff stack is not given back on this path.
void CKQEffectShow::RealDestroy() {
    isEnded_ = true;
    if (MyGameObject) {
        MyGameObject->Destroy();
    }
    Owner().Destroy();
}

// isEnded_ is left alone on purpose of the stack: a discarded buff still holds its count, and
// OnEnd must be able to run later to release it. CPlayAni clears the mark and enables the instance
// again.
void CKQEffectShow::Discard() {
    isDiscarded_ = true;
    IsPlay = false;
    IsFlyIng = false;
    StopAllRoutines();
    SetEnabled(false);
}

void CKQEffectShow::InitCKqEffect(int _AtkRoleId, int _HitRoleId, float _EndTime, int _EffectType,
                                  std::string _EffectName, std::string _AniName, float _Scale_X,
                                  float _Scale_Y, float _Scale_Z, float _Pos_X, float _Pos_Y,
                                  float _Pos_Z, float _Rot_X, float _Rot_Y, float _Rot_Z,
                                  float _PlaySpeed, float _Delay, int _Loop, int _StartType,
                                  int _EndType, int _EndOffsetType, float _EndPos_X,
                                  float _EndPos_Y, float _EndPos_Z, int _FlyLine, float _FlySpeed_X,
                                  float _FlySpeed_Y, float _FlySpeed_Z, const std::string& _bone,
                                  int _sound_delay, std::string _sound) {
    const float S = CBattleData::ALLScal;
    Sound = std::move(_sound);
    Sound_delay = static_cast<float>(_sound_delay) / 30;
    // Only a single name other than "0" is taken. For "a,b", an empty text or "0" the field Bone
    // keeps the value it had.
    if (const auto parts = Split(_bone, ',');
        parts.size() == 1 && !IsNoneOrEmpty(parts[0]) && parts[0] != "0") {
        Bone = parts[0];
    }
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        throw Error("the scene has no stage to find the units {} and {} on", _AtkRoleId,
                    _HitRoleId);
    }
    // Either lookup logs an id that it cannot place and gives none, which the fallbacks cover.
    const auto find = [&stage, this](int id) {
        return (viaUnitTable_ ? stage->IdToAniObj_All2(id) : stage->IdToAniObj_All(id))
            .As<EffectUnitView>();
    };
    TheAtkGo = find(_AtkRoleId);
    TheHitGo = find(_HitRoleId);
    if (!TheHitGo) {
        TheHitGo = TheAtkGo;
    } else if (!TheAtkGo) {
        TheAtkGo = TheHitGo;
    }
    EndTime = _EndTime;
    MyName = std::move(_EffectName);
    AniName = std::move(_AniName);
    MyType = static_cast<EffectType>(_EffectType);
    Scale_X = _Scale_X * S;
    Scale_Y = _Scale_Y * S;
    Scale_Z = _Scale_Z * S;
    Pos_X = _Pos_X * S;
    Pos_Y = _Pos_Y * S;
    // Through the unit table the start depth shrinks to an eighth: at a scale of 1, a _Pos_Z of 8
    // becomes 1.
    Pos_Z = viaUnitTable_ ? _Pos_Z * S * 0.125f : _Pos_Z * S;
    Rot_X = _Rot_X * S;
    Rot_Y = InitRotY = _Rot_Y * S;
    Rot_Z = _Rot_Z * S;
    PlaySpeed = _PlaySpeed;
    Delay = _Delay;
    Loop = _Loop == 0 ? 1 : 0;
    StartType = _StartType;
    EndType = _EndType;
    EndOffsetType = _EndOffsetType;
    EndPos_X = _EndPos_X * S;
    EndPos_Y = _EndPos_Y * S;
    EndPos_Z = _EndPos_Z * S;
    FlyLine = _FlyLine;
    FlySpeed_X = _FlySpeed_X;
    FlySpeed_Y = _FlySpeed_Y;
    FlySpeed_Z = _FlySpeed_Z;
    FlyTime = _FlySpeed_X / 100;
}

void CKQEffectShow::InitCKqEffect_gaming(
    int _AtkRoleId, int _HitRoleId, float _EndTime, int _EffectType, std::string _EffectName,
    std::string _AniName, float _Scale_X, float _Scale_Y, float _Scale_Z, float _Pos_X,
    float _Pos_Y, float _Pos_Z, float _Rot_X, float _Rot_Y, float _Rot_Z, float _PlaySpeed,
    float _Delay, int _Loop, int _StartType, int _EndType, int _EndOffsetType, float _EndPos_X,
    float _EndPos_Y, float _EndPos_Z, int _FlyLine, float _FlySpeed_X, float _FlySpeed_Y,
    float _FlySpeed_Z, const std::string& _bone, int _sound_delay, std::string _sound) {
    // The flag steers InitCKqEffect in two places, the view lookup and the start depth. It must be
    // down again afterwards, even when the set-up throws, or a later plain InitCKqEffect on this
    // instance would take the unit-table path.
    viaUnitTable_ = true;
    try {
        InitCKqEffect(_AtkRoleId, _HitRoleId, _EndTime, _EffectType, std::move(_EffectName),
                      std::move(_AniName), _Scale_X, _Scale_Y, _Scale_Z, _Pos_X, _Pos_Y, _Pos_Z,
                      _Rot_X, _Rot_Y, _Rot_Z, _PlaySpeed, _Delay, _Loop, _StartType, _EndType,
                      _EndOffsetType, _EndPos_X, _EndPos_Y, _EndPos_Z, _FlyLine, _FlySpeed_X,
                      _FlySpeed_Y, _FlySpeed_Z, _bone, _sound_delay, std::move(_sound));
    } catch (const std::exception&) {
        viaUnitTable_ = false;
        throw;
    }
    viaUnitTable_ = false;
}

void CKQEffectShow::C_InitEffect() {
    // Unlike InitEffect, a joining instance also takes the shared object, so its later PlayAni
    // acts on the object the whole stack uses.
    if (MyTimeType == EffectTimeType::Buff && TheHitGo) {
        if (const int index = StackIndex(); index >= 0) {
            TheHitGo->List_SameNumber[index] += 1;
            MyGameObject = TheHitGo->List_Effect.At(index);
            return;
        }
    }
    // Find gives a pointer to the cached handle, so there are two cases to test: no entry at all,
    // and an entry whose handle is empty.
    const Handle<SceneObject>* cached =
        CKQEffectShowMgr::Instance ? CKQEffectShowMgr::Instance->Dic_Name_Go.Find(MyName) : nullptr;
    if (MyType == EffectType::DB) {
        if (!cached || !*cached) {
            return;
        }
        MyGameObject = Instantiate(**cached);
    } else if (MyType == EffectType::Q3D || MyType == EffectType::Video) {
        if (cached && *cached) {
            MyGameObject = Instantiate(**cached);
        } else {
            LogError("预制体有没有{}|", MyName);
        }
        AniTime = EndTime;
    }
    // Reached without an object when a Q3D or Video template is not cached, or for the Null and
    // Spine kinds unless SetMyQ3D supplied one. The range test keeps an unknown kind from indexing
    // past the names. No stack entry is made.
    if (!MyGameObject) {
        static constexpr const char* kKindNames[] = {"DB", "Q3D", "Video", "Null", "Spine"};
        const int kind = static_cast<int>(MyType);
        LogError("创建失败{}|mingzi|{}", kind >= 0 && kind < 5 ? kKindNames[kind] : "?", MyName);
        return;
    }
    SetScal(Scale_X, Scale_Y, Scale_Z);
    if (MyTimeType == EffectTimeType::Buff && TheHitGo) {
        MyGameObject->SetParent(TheHitGo->BuffRoot, true);
        TheHitGo->List_Effect.Add(MyGameObject);
        TheHitGo->List_EffType.Add(BuffType);
        TheHitGo->List_SameNumber.Add(1);
    } else {
        MyGameObject->SetParent(CKQBattleMgr::EffectRoot, true);
    }
}

}  // namespace tactics

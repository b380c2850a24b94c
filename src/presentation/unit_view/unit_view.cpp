/*
 * Builds the battle view of a unit and plays its clips. CCreatGo and CCreatUIGo load a figure, put
 * it under a new object with a CAnimation and wire its skeleton's events to the stage; SetRoleData
 * moves an existing view to a cell. GetAniTime fills the table of clip lengths that Clip reads.
 * Clip requests, at once or delayed, end in RealStataAni, which refuses unwanted changes, switches
 * the follow effects and sets the skeletons. Those effects are made through the turn effect
 * manager and come back by slot. Two small components at the end set boss clips and swap a
 * material.
 */
#include "presentation/unit_view/unit_view.h"

#include "battle_rules/constants.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/stage/battle_manager.h"
#include "battle_stage/turn_strip/turn_strip.h"
#include "frame/content/resources.h"
#include "frame/sound/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/instantiate.h"
#include "presentation/effects/turn_effects.h"

// Creating a unit's view, the clip table, the player and its follow effects.

namespace tactics {

namespace {

std::string FigurePath(const std::string& templateId) {
    return "ABOriginal/Role/" + templateId + "/FightSpine/Watch_3D.prefab";
}

void OwnFirstMaterial(SkeletonAnimation& skeleton) {
    if (skeleton.SharedMaterial()) {
        skeleton.GetMaterial();
    }
}

void AddFootShadow(CAnimation& view, const CKQBattleMgr& stage) {
    if (!view.footShadow && stage.PreRole_foot) {
        view.footShadow = Instantiate(*stage.PreRole_foot, &view.Owner());
        view.footShadow->SetLocalPosition(Vector3(0));
    }
}

/// The attack-order badge, a copy of the resource, hidden.
void AddBadge(CAnimation& view, CKQBattleMgr& stage) {
    if (const Handle<SceneObject> badge = stage.GetGameObj("PrefabUI/AtkOrder")) {
        badge->SetParent(&view.Owner(), false);
        badge->SetLocalScale(Vector3(1));
        view.MyOrder = badge->GetComponent<CUIAtkOrder>();
        view.MyorderObj = badge;
        badge->SetActive(false);
    }
}

/// A new head-up display over the unit; an earlier one stays.
void AddDisplay(CAnimation& view, const CKQBattleMgr& stage, int hp, int maxHp) {
    if (!stage.preUI) {
        return;
    }
    const Handle<SceneObject> display = Instantiate(*stage.preUI, &view.Owner());
    display->SetLocalPosition(Vector3(0, 26, 0));
    view.myHpUi = display->GetComponent<CRoleUI>();
    if (view.myHpUi) {
        view.myHpUi->MyAni = Handle<UnitView>(&view);
        // The side is passed on here, so callers set thisisleft before they add the display.
        view.myHpUi->init(hp, maxHp, view.thisisleft);
    }
}

// Matches anywhere in the name, so "hc-1" and "pd-0" are held back while "gj-1" passes. Subscribe
// asks this for Complete and Interrupt only; Start and the skeleton's own events are relayed
// whatever the clip.
bool Relayed(const std::string& clip) {
    for (const char* quiet : {"dc", "dj", "hc", "pd"}) {
        if (clip.find(quiet) != std::string::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

CAnimation::CAnimation() {
    Fly_Speed = 28;
    Back_Speed = 36;
    MoveBefType = 1;
    MoveAftType = 0;
    thisisleft = true;
}

void CAnimation::OnStart() {
    if (!BuffRoot) {
        BuffRoot = SceneObject::Create("BuffRoot", Owner().GetScene());
        BuffRoot->SetParent(&Owner(), true);
        if (IsWorldBoss) {
            BuffRoot->SetActive(false);
        }
    }
}

void CAnimation::OnStep() {
    FadeStep();
    UpdataMove();
}

// Does nothing without a stage. The rest runs when the prefab arrives, so the new view is handed
// over through `cell` and not returned; `cell` is called last, once the clip table, display and
// badge have been dealt with.
void CAnimation::CCreatGo(int gameid, const std::string& ObjName, int posX, int PosY, bool IsLeft,
                          float /*delay*/, int HP, float _qzoom, const std::string& tempRoleId,
                          int MaxHP, const Created& cell) {
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        return;
    }
    stage->init();
    CMgrRes::Instance().LoadPrefab(FigurePath(tempRoleId), [=](Handle<SceneObject> figure) {
        const Handle<SceneObject> copy = Instantiate(*figure);
        const Handle<SceneObject> object = SceneObject::Create(ObjName, copy->GetScene());
        const Handle<CAnimation> view = object->AddComponent<CAnimation>();
        Handle<SkeletonAnimation> main = copy->GetComponent<SkeletonAnimation>();
        if (main) {
            view->bb.Add(copy->AddComponent<Billboard>());
            OwnFirstMaterial(*main);
        }
        // A figure with children counts as having several bodies: each child's skeleton is set up,
        // and the first child's becomes the main one in place of the root's.
        const bool multiBody = copy->ChildCount() > 0;
        if (multiBody) {
            for (const Handle<SceneObject>& child : copy->Children()) {
                const Handle<SkeletonAnimation> body = child->GetComponent<SkeletonAnimation>();
                if (!body) {
                    continue;
                }
                // With no mixing time, a body switches to its next clip without a blend.
                if (body->skeletonData) {
                    body->skeletonData->defaultMix = 0;
                }
                OwnFirstMaterial(*body);
                if (const Handle<Billboard> facing = child->GetComponent<Billboard>()) {
                    view->bb.Add(facing);
                }
            }
            main = copy->Child(0)->GetComponent<SkeletonAnimation>();
            view->MySkeltons = Skeletons(
                copy->GetComponentsInChildren<SkeletonAnimation>(Search::IncludeInactive));
        }
        copy->SetParent(object, false);
        copy->SetLocalPosition(Vector3(0));
        // Were AllRoleScal 2 and the zoom 1.5, the scale would be (-3, 3, 3); the minus sign turns
        // the figure left to right.
        const float s = CKQBattleMgr::AllRoleScal * _qzoom;
        copy->SetLocalScale(Vector3(-s, s, s));
        PutOnRoleLayer(copy);
        view->qoom = _qzoom * CKQBattleMgr::AllRoleScal;
        view->MyAnimation = main;
        view->StartRoutine(view->IeShowGo(copy));
        AddFootShadow(*view, *stage);
        view->HP = HP;
        view->MaxHP = MaxHP;
        view->PosXY = Array<int>({posX, PosY});
        view->GameID = gameid;
        view->thisisleft = IsLeft;
        if (IsLeft) {
            view->SetScaleX(1);
            object->SetParent(CKQBattleMgr::LeftRoot, false);
        } else {
            // On the right a single figure is turned as a whole, while one with several bodies has
            // each body's facing set by itself.
            if (!multiBody) {
                view->SetScaleX(-1);
            } else {
                for (const Handle<SceneObject>& child : copy->Children()) {
                    if (const Handle<SkeletonAnimation> body =
                            child->GetComponent<SkeletonAnimation>()) {
                        SetFacing(*body, 1);
                    }
                }
            }
            object->SetParent(CKQBattleMgr::RightRoot, false);
        }
        view->RecoveryTra = IsLeft ? CKQBattleMgr::LeftRoot : CKQBattleMgr::RightRoot;
        if (main) {
            view->Subscribe(*main);
        }
        view->CreateThisFaceTo = view->GetFaceto();
        // Local to the side's root, so the parent must be set first. The world and local positions
        // read next are kept as the unit's home, and the local one also as deadPos.
        object->SetLocalPosition(stage->getPos(IsLeft, posX, PosY));
        view->RecoveryPos = object->Position();
        view->RecoveryQua = object->Rotation();
        view->CreateThisPos = object->LocalPosition();
        view->deadPos = view->CreateThisPos;
        AddDisplay(*view, *stage, HP, MaxHP);
        stage->SetID(IsLeft, gameid, posX, PosY);
        AddBadge(*view, *stage);
        view->GetAniTime();
        if (cell) {
            cell(view);
        }
    });
}

// Makes a half-transparent figure under the left root, with no cell, display or home position yet;
// SetRoleData can give it those. It needs a skeleton on the figure's root: without one the copy is
// destroyed and `cell` is not called.
void CAnimation::CCreatUIGo(const std::string& ObjName, int gameid, float _qzoom,
                            const std::string& tempRoleId, const Created& cell) {
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        return;
    }
    stage->init();
    CMgrRes::Instance().LoadPrefab(FigurePath(tempRoleId), [=](Handle<SceneObject> figure) {
        const Handle<SceneObject> copy = Instantiate(*figure);
        const Handle<SkeletonAnimation> main = copy->GetComponent<SkeletonAnimation>();
        if (!main) {
            LogError("the figure {} has no skeleton on its root", tempRoleId);
            copy->Destroy();
            return;
        }
        copy->AddComponent<Billboard>();
        if (main->skeletonData) {
            main->skeletonData->defaultMix = 0;
        }
        OwnFirstMaterial(*main);
        const Handle<SceneObject> object = SceneObject::Create(ObjName, copy->GetScene());
        copy->SetParent(object, false);
        copy->SetLocalPosition(Vector3(0));
        const float s = CKQBattleMgr::AllRoleScal * _qzoom;
        copy->SetLocalScale(Vector3(-s, s, s));
        PutOnRoleLayer(copy);
        const Handle<CAnimation> view = object->AddComponent<CAnimation>();
        view->qoom = _qzoom * CKQBattleMgr::AllRoleScal;
        AddFootShadow(*view, *stage);
        view->GameID = gameid;
        view->MyAnimation = main;
        object->SetParent(CKQBattleMgr::LeftRoot, false);
        view->thisisleft = true;
        view->SetAlpha(0.5f);
        // Subscribed before the first clip is set, so the stage hears that clip's Start too.
        view->Subscribe(*main);
        AddBadge(*view, *stage);
        view->PlayAni(1);
        view->GetAniTime();
        if (cell) {
            cell(view);
        }
    });
}

// Works on `temp` alone. The figure, its skeleton and the listeners stay; side, cell, id and home
// are set anew, and the maximum HP is the one `temp` already has. Without a stage nothing is
// changed.
void CAnimation::SetRoleData(Handle<CAnimation> temp, int gameid, int posX, int PosY, bool IsLeft,
                             float /*delay*/, int HP) {
    if (!temp) {
        throw Error("SetRoleData needs a view");
    }
    CAnimation& view = *temp;
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        return;
    }
    SceneObject& object = view.Owner();
    object.SetPosition(stage->getPos(IsLeft, posX, PosY));
    AddFootShadow(view, *stage);
    view.HP = HP;
    view.PosXY = Array<int>({posX, PosY});
    view.GameID = gameid;
    view.thisisleft = IsLeft;
    view.SetScaleX(IsLeft ? 1 : -1);
    view.RecoveryTra = IsLeft ? CKQBattleMgr::LeftRoot : CKQBattleMgr::RightRoot;
    object.SetParent(view.RecoveryTra, true);
    view.CreateThisFaceTo = IsLeft ? 1 : -1;
    object.SetLocalPosition(stage->getPos(IsLeft, posX, PosY));
    view.RecoveryPos = object.Position();
    view.RecoveryQua = object.Rotation();
    view.CreateThisPos = object.LocalPosition();
    view.deadPos = view.CreateThisPos;
    AddDisplay(view, *stage, HP, view.MaxHP);
    stage->SetID(IsLeft, gameid, posX, PosY);
}

// Hides the figure until the end of the frame, so that it is not seen before it is placed and
// faced; then makes it opaque and ends its stroke. The copy may be destroyed during the wait,
// hence the second test.
Routine CAnimation::IeShowGo(Handle<SceneObject> copy) {
    copy->SetActive(false);
    co_await EndOfFrame();
    if (copy) {
        copy->SetActive(true);
        SetAlpha(1);
        EndStroke();
    }
}

void CAnimation::Subscribe(SkeletonAnimation& skeleton) {
    if (!skeleton.IsValid()) {
        skeleton.Initialize(false);
    }
    const Ref<AnimationState>& state = skeleton.GetState();
    if (!state) {
        return;
    }
    // The listeners hold a handle, because the skeleton's state may outlive the view. GameID is
    // read when an event comes, so a view given a new id by SetRoleData reports under that one.
    const Handle<CAnimation> self(this);
    const auto relay = [self](const std::string& clip, const std::string& kind) {
        if (!self) {
            return;
        }
        if (const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance()) {
            stage->CallSpineCell(clip, kind, self->GameID);
        }
    };
    state->Start->AddListener(
        [relay](Ref<TrackEntry> entry) { relay(entry->AnimationName(), "Start"); });
    state->Complete->AddListener([relay](Ref<TrackEntry> entry) {
        if (Relayed(entry->AnimationName())) {
            relay(entry->AnimationName(), "Complete");
        }
    });
    state->Event->AddListener([relay](Ref<TrackEntry> entry, Ref<SkeletonEvent> event) {
        relay(entry->AnimationName(), event->Name());
    });
    state->Interrupt->AddListener([relay](Ref<TrackEntry> entry) {
        // A finished clip has already sent its Complete, so being replaced afterwards is not
        // reported as an interruption.
        if (Relayed(entry->AnimationName()) && !entry->IsComplete()) {
            relay(entry->AnimationName(), "Interrupt");
        }
    });
}

void CAnimation::GetAniTime() {
    Dic_AniTime.Clear();
    if (MyAnimation) {
        if (!MyAnimation->IsValid()) {
            MyAnimation->Initialize(false);
        }
        if (MyAnimation->skeletonData) {
            for (const Ref<SkeletonClip>& clip : MyAnimation->skeletonData->animations) {
                Dic_AniTime.Set(clip->name, clip->duration);
            }
        }
    }
    // A figure without "gj", or with one of length 0, attacks with "gj-1". With only "gj-1" at 1.2
    // s and "sj" at 0.5 s, AtkAniTime becomes 1.2 and BeHitAniTime 0.5.
    AtkAniTime = Clip("gj");
    if (AtkAniTime == 0) {
        AtkAniName = "gj-1";
        AtkAniTime = Clip("gj-1");
    }
    BeHitAniTime = Clip("sj");
}

float CAnimation::GetAniTime(std::string _AniName) {
    return Clip(_AniName);
}

float CAnimation::Clip(const std::string& name) const {
    const float* found = Dic_AniTime.Find(name);
    return found ? *found : 0;
}

std::string CAnimation::CurrentClip() const {
    if (!MyAnimation || !MyAnimation->GetState()) {
        return "";
    }
    const Ref<TrackEntry> entry = MyAnimation->GetState()->GetCurrent(0);
    return entry ? entry->AnimationName() : "";
}

// The name is looked up first: a clip the figure lacks gives a warning and leaves the current one
// playing, and false tells the caller.
bool CAnimation::SetClip(SkeletonAnimation& skeleton, const std::string& name, bool loop) {
    if (!skeleton.IsValid()) {
        skeleton.Initialize(false);
    }
    if (!skeleton.GetState() || !skeleton.skeletonData ||
        !skeleton.skeletonData->FindAnimation(name)) {
        LogWarning("the figure {} has no clip \"{}\"", Owner().Name(), name);
        return false;
    }
    skeleton.GetState()->SetAnimation(0, name, loop);
    return true;
}

CAnimation::Skeletons CAnimation::SkeletonsUnderMain() const {
    return Skeletons(
        MyAnimation->Owner().GetComponentsInChildren<SkeletonAnimation>(Search::IncludeInactive));
}

// The main skeleton decides the result; another body that lacks the clip only logs a warning and
// keeps its own.
bool CAnimation::SetOnMain(const std::string& name, bool loop) {
    if (!SetClip(*MyAnimation, name, loop)) {
        return false;
    }
    const Skeletons all = SkeletonsUnderMain();
    if (all.Length() >= 2) {
        for (const Handle<SkeletonAnimation>& skeleton : all) {
            if (skeleton != MyAnimation) {
                SetClip(*skeleton, name, loop);
            }
        }
    }
    return true;
}

const CAnimation::Effects* CAnimation::FollowList(const std::string& clip) const {
    if (clip == "hc-2")
        return &HC2_eff;
    if (clip == "hc-1")
        return &HC1_eff;
    if (clip == "sj")
        return &SJ_eff;
    if (clip == "sw")
        return &SW_eff;
    if (clip == "xy")
        return &XY_eff;
    if (clip == "pd-0")
        return &PD0_eff;
    if (clip == "pd-1")
        return &PD1_eff;
    return nullptr;
}

// Order matters here: the checks for an unfinished "zj" and for death come first, then the old
// clip's effects are hidden, then the new clip's effects are played, and last the skeletons are
// set. Hiding before playing lets a clip asked for twice in a row show its effects again.
void CAnimation::RealStataAni(std::string _name, bool _loop) {
    if (!MyAnimation) {
        return;
    }
    if (MyAnimation->GetState()) {
        const Ref<TrackEntry> entry = MyAnimation->GetState()->GetCurrent(0);
        // An unfinished "zj" is not cut short by these four clips; others, such as "sw", still
        // replace it.
        if (entry && entry->AnimationName() == "zj" && !entry->IsComplete() &&
            (_name == "dj" || _name == "sj" || _name == "gj-0" || _name == "pd-1")) {
            return;
        }
    }
    if (Dead) {
        return;
    }
    if (LastAniName) {
        if (const Effects* closing = FollowList(*LastAniName); closing && !closing->IsEmpty()) {
            CloseEff(*closing);
        }
        // Keeps the running "dj" from starting over. A stunned unit is recorded as "xy", so its
        // "dj" request after the stun gets past this test.
        if (*LastAniName == "dj" && _name == "dj") {
            return;
        }
    }
    if (_name == "sw") {
        // The main skeleton goes to "dj" here; the length of "sw" is only handed to RealSetDead,
        // as 0 if there is no such clip. Dead is set in this branch, so later requests stop at the
        // test above.
        SetClip(*MyAnimation, "dj", false);
        const float length = Clip("sw");
        RealSetDead(length);
        Dead = true;
        if (myHpUi) {
            myHpUi->SetHpStrip();
        }
        if (!SW_eff.IsEmpty()) {
            PlayEff(SW_eff);
        }
    } else if (_name == "dj") {
        // A stunned unit asked for "dj" loops "xy" instead. Its effects are played here, as the
        // general branch below is skipped for "dj".
        if (roleData && roleData->m_Vertigo) {
            if (!XY_eff.IsEmpty()) {
                PlayEff(XY_eff);
            }
            _name = "xy";
            _loop = true;
        }
    } else if (const Effects* opening = FollowList(_name); opening && !opening->IsEmpty()) {
        PlayEff(*opening);
    }
    bool shown = true;
    // The boss's bodies are set one by one, and `shown` stays true even if one lacks the clip. For
    // other units "sw" sets nothing more, since "dj" was set above.
    if (IsWorldBoss) {
        for (const Handle<SkeletonAnimation>& body : MySkeltons.OrEmpty()) {
            if (body) {
                SetClip(*body, _name, _loop);
            }
        }
    } else if (_name != "sw") {
        shown = SetOnMain(_name, _loop);
    }
    // After a request for a clip the main skeleton lacks, LastAniName still names the last one
    // that was accepted.
    if (shown) {
        LastAniName = _name;
    }
}

// A delay of 0 or less plays within the call. The handle of a delayed play is kept in
// delayedPlay_; LuaPlayAniName keeps none.
void CAnimation::LuaSetAni(float _DealyTime, std::string _AniName, bool _IsLoop) {
    if (_DealyTime <= 0) {
        RealStataAni(_AniName, _IsLoop);
        return;
    }
    delayedPlay_ = StartRoutine(DelayedPlay(_DealyTime, _AniName, _IsLoop));
}

void CAnimation::LuaPlayAniName(std::string _name, bool _loop, float _delay) {
    if (_delay < 0.001f) {
        RealStataAni(_name, _loop);
        return;
    }
    StartRoutine(DelayedPlay(_delay, _name, _loop));
}

// RealStataAni makes its checks after the wait, so a unit that dies in the meantime ignores the
// request.
Routine CAnimation::DelayedPlay(float seconds, std::string name, bool loop) {
    co_await Seconds(seconds);
    RealStataAni(name, loop);
}

namespace {

// 1 and unlisted numbers give "dj". 2 follows AtkAniName, which GetAniTime may have changed to
// "gj-1".
std::string NumberedClip(const CAnimation& view, int number) {
    switch (number) {
        case 2:
            return view.AtkAniName;
        case 3:
            return "sj";
        case 4:
            return "sw";
        default:
            return "dj";
    }
}

}  // namespace

void CAnimation::PlayAni(int AniNumber) {
    RealStataAni(NumberedClip(*this, AniNumber), true);
}

void CAnimation::DetailedPlayAni(int AniNumber, int /*trackIndex*/, bool IsLoop) {
    RealStataAni(NumberedClip(*this, AniNumber), IsLoop);
}

std::string CAnimation::CheckAniName() {
    return CurrentClip();
}

Routine CAnimation::DelAniDelay(float seconds) {
    co_await Seconds(seconds);
    if (MyAnimation && MyAnimation->GetState()) {
        MyAnimation->GetState()->ClearTrack(0);
    }
}

void CAnimation::SetAniSpeed(float speed) {
    if (!MyAnimation) {
        return;
    }
    MyAnimation->timeScale = speed;
    const Skeletons all = SkeletonsUnderMain();
    if (all.Length() >= 2) {
        for (const Handle<SkeletonAnimation>& skeleton : all) {
            skeleton->timeScale = speed;
        }
    }
}

// The numbers are the slots under which the finished effects come back to this view, one for each
// list; a changed number would file an effect under another slot.
void CAnimation::Clreat_DZ_Eff(Unit& unit) {
    const Handle<Unit> data(&unit);
    CreatOneAniEff(data, unit.m_List_DeathEffectId, 2);
    CreatOneAniEff(data, unit.m_List_VertigoEffectId, 3);
    CreatOneAniEff(data, unit.m_List_HitEffectId, 4);
    CreatOneAniEff(data, unit.m_List_BuildEffectId, 5);
    CreatOneAniEff(data, unit.m_List_Pd0EffectId, 6);
    CreatOneAniEff(data, unit.m_List_Pd1EffectId, 7);
    CreatOneAniEff(data, unit.m_List_Hc1EffectId, 8);
    CreatOneAniEff(data, unit.m_List_Hc2EffectId, 9);
}

void CAnimation::CreatOneAniEff(Handle<Unit> _RoleData, EffectChains List_EffectId, int _type) {
    const Handle<CKQTurnEffectMgr> effects = CKQTurnEffectMgr::Instance;
    if (!effects || !_RoleData) {
        return;
    }
    // Walks a copy, so the unit's list may change during the calls. The unit is passed as both
    // attacker and target, so its effects are made on itself.
    for (const EffectChainList& chain : List_EffectId.OrEmpty().Copy()) {
        effects->AddThisTurn_AddAni(0, false, _RoleData->m_GameID, _RoleData->m_GameID, true, chain,
                                    0, 0, _type);
    }
}

void CAnimation::AddFollow(Effects& list, Handle<CKQEffectShow> effect) {
    if (!effect) {
        return;
    }
    SetActionEff(effect);
    list.Add(effect);
}

void CAnimation::SetActionEff(Handle<CKQEffectShow> _eff) {
    if (!_eff) {
        return;
    }
    _eff->Owner().SetParent(&Owner(), true);
    if (_eff->MyGameObject) {
        _eff->MyGameObject->SetParent(&Owner(), true);
        _eff->MyGameObject->SetLocalPosition(Vector3(0));
    }
}

void CAnimation::PlayEff(const Effects& list) {
    for (const Handle<CKQEffectShow>& effect : list.Copy()) {
        if (effect) {
            effect->PlayAni();
        }
    }
}

// Only the models are switched off; the effects stay in the list, ready for the next PlayEff.
void CAnimation::CloseEff(const Effects& list) {
    for (const Handle<CKQEffectShow>& effect : list.Copy()) {
        if (effect && effect->MyGameObject) {
            effect->MyGameObject->SetActive(false);
        }
    }
}

void CAnimation::PlayRole(const std::string& cue) {
    CMgrAudio::Instance().PlayRole(cue, 1, 0, false, 0, 0, "Normal");
}

void BossAni::SetAni(const std::string& aniName, bool _loop) {
    for (const Handle<SkeletonAnimation>& body : Bodys.Copy()) {
        if (body && body->GetState()) {
            body->GetState()->SetAnimation(0, aniName, _loop);
        }
    }
}

void SpineMode::SetModl() {
    StartRoutine(IeSwap());
}

// CBattleData::IntSpineMode is read after the wait, so a value set earlier in the same frame still
// counts. 1 takes Material_Light, 0 takes Material_Normal, and another value leaves the material
// as it is.
Routine SpineMode::IeSwap() {
    co_await EndOfFrame();
    if (!Material_Use) {
        co_return;
    }
    if (CBattleData::IntSpineMode == 1) {
        Material_Use->SetSharedMaterial(Material_Light);
    } else if (CBattleData::IntSpineMode == 0) {
        Material_Use->SetSharedMaterial(Material_Normal);
    }
}

}  // namespace tactics

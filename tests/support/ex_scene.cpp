/*
 * Sets up a battle stage on which ex effects can be played. MakeExScene writes the content files,
 * builds the stage, creates the battle loop and effect managers, prepares the movie quad and its
 * player, and finishes by caching a burst template. AddExUnit then puts units on that stage, and
 * it relies on the figure content and the battle loop made there, so MakeExScene has to run first.
 */
#include "support/ex_scene.h"

#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/floor/floor.h"
#include "battle_stage/stage/battle_manager.h"
#include "frame/content/resources.h"
#include "platform/animation/timeline.h"
#include "platform/core/file.h"
#include "presentation/effects/effect_table.h"
#include "presentation/effects/turn_effects.h"
#include "support/movies.h"
#include "support/stage_scene.h"

namespace tactics {
namespace {

constexpr const char* kFigure = R"({"bones": [{"name": "root"}], "clips": {
    "dj": {"duration": 1}, "ex": {"duration": 0.5}, "sj": {"duration": 0.4}}})";

}  // namespace

ExScene MakeExScene(Sandbox& sandbox) {
    sandbox.AddContent("ABOriginal/Role/Mech/Mech.skeleton", kFigure);
    sandbox.AddContent("ABOriginal/Role/Mech/FightSpine/Watch_3D.prefab",
                       R"({"name": "Watch_3D", "components": [
                           {"type": "SkeletonAnimation",
                            "skeletonData": "ABOriginal/Role/Mech/Mech.skeleton"}]})");
    constexpr const char* kFlash = "VFX/Prefab/Buff_Prefab/TongYong_ex_xl_v1.prefab";
    // A test may add its own flash prefab before calling MakeExScene; this check keeps it from
    // being overwritten.
    if (!IsFile(sandbox.Scratch().Path(std::string("content/") + kFlash))) {
        sandbox.AddContent(kFlash, R"({"name": "Flash", "children": [{"name": "Spark"}]})");
    }
    AddBattleScreenTemplates(sandbox);
    MakeStageScene(sandbox);
    CFloor::InitFloorRootNode(StageNodeText(-200), StageNodeText(50));
    // AddExUnit dereferences CKQBattleLoop::Instance and CacheExBurst uses
    // CKQEffectShowMgr::Instance, so these components must be in place before either is called.
    SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
    const Handle<SceneObject> effects = SceneObject::Create("Effects");
    effects->AddComponent<CKQEffectShowMgr>();
    effects->AddComponent<CKQTurnEffectMgr>();
    CKQBattleMgr::Instance()->preUI = sandbox.Spawn(
        R"({"name": "RoleUI", "active": false, "template": "Battle/UI/RoleUI.prefab"})");
    ExScene made;
    made.background = SceneObject::Create("Background");
    CKQBattleMgr::BGRoot = made.background;

    const Handle<SceneObject> quad = SceneObject::Create("EXUSM");
    made.movie = quad->AddComponent<MoviePlayer>();
    made.quadRenderer = quad->AddComponent<MeshRenderer>();
    made.quadRenderer->SetPrimitive(Primitive::Quad);
    made.player = SceneObject::Create("Video")->AddComponent<CEffectVideo>(
        [&](CEffectVideo& video) { video.EXUSM = quad; });
    sandbox.RunFrames(1);
    // The 40-frame movie is written for role 101 alone; a test using another role has to supply
    // its own.
    ReplaceFile(CMgrRes::Instance().GetResPath("ABOriginal/Role/101/CriUsm/role.usm", true),
                MovieFile({.frameCount = 40}));

    CacheExBurst();
    return made;
}

// Makes Burst with Rig/Cam, AtkPos and HitPos below it and a timeline 10 seconds long. It is
// switched off once complete, so the cached object itself stays dormant.
void CacheExBurst() {
    const Handle<SceneObject> burst = SceneObject::Create("Burst");
    SceneObject::Create("Cam", *SceneObject::Create("Rig", *burst))->AddComponent<Camera>();
    SceneObject::Create("AtkPos", *burst);
    SceneObject::Create("HitPos", *burst);
    const Ref<TimelineAsset> timeline = New<TimelineAsset>();
    timeline->length = 10;
    burst->AddComponent<TimelinePlayer>()->playableAsset = timeline;
    burst->SetActive(false);
    CKQEffectShowMgr::Instance->Dic_Name_Go.Set("Burst", burst);
}

// Creates the figure, then a separate data object, links the two both ways and enters the unit in
// the battle. gameId is the key in AllRole, so each unit needs its own. AddExUnit(3, 101, true, 2,
// 1) names the figure "Unit3", places it at column 2, row 1 and adds the unit to m_LeftTeam.
Handle<CAnimation> AddExUnit(int gameId, int templateId, bool isLeft, int column, int row) {
    Handle<CAnimation> made;
    CAnimation::CCreatGo(gameId, "Unit" + std::to_string(gameId), column, row, isLeft, 0, 100, 1,
                         "Mech", 100, [&](Handle<CAnimation> view) { made = view; });
    // The view arrives through the callback, which must have run by the time CCreatGo returns.
    // Throwing here comes before any data is made, so no unit without a figure gets into the
    // teams.
    if (!made) {
        throw Error("the figure \"Mech\" is not in the content");
    }
    const Handle<Unit> unit = SceneObject::Create("Data")->AddComponent<Unit>();
    unit->m_GameID = gameId;
    unit->m_ID = templateId;
    unit->IsLeft = isLeft;
    unit->PosX = column;
    unit->PosY = row;
    unit->MyAni = made;
    made->roleData = unit;
    CKQBattleLoop& battle = *CKQBattleLoop::Instance;
    battle.AllRole.Set(gameId, unit);
    (isLeft ? battle.m_LeftTeam : battle.m_RightTeam).Add(unit);
    return made;
}

}  // namespace tactics

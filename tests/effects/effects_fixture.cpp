/*
 * Sets up a small battle for effect tests and takes its global state down again. The constructor
 * adds the templates and the scene, then runs a frame so that the managers have started before a
 * test uses their instances. Tests place figures with AddFigure, enter rows with Register and get
 * a single effect from Made. The scale, the effect list and OnlyFightData are static, so the
 * destructor resets them for the next test.
 */
#include "effects/effects_fixture.h"

#include "battle_rules/constants.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/stage/battle_manager.h"
#include "support/stage_scene.h"

namespace tactics {

Effects::Effects() : savedScale_(CBattleData::ALLScal) {
    AddContent("VFX/Prefab/Spark.prefab",
               R"({"name": "Spark", "components": [{"type": "ParticleSystem"}]})");
    AddContent("VFX/Prefab/Aura.prefab",
               R"({"name": "Aura", "components": [{"type": "ParticleSystem", "sortingOrder": -2}],
                   "children": [{"name": "Glow", "components": [{"type": "ParticleSystem"}]}]})");
    MakeStageScene(*this);
    SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
    const Handle<SceneObject> effects = SceneObject::Create("Effects");
    effects->AddComponent<CKQEffectShowMgr>();
    effects->AddComponent<CKQTurnEffectMgr>();
    RunFrames(1);
    // Set last, so that 1 holds even if starting the scene wrote the scale.
    CBattleData::ALLScal = 1;
}

Effects::~Effects() {
    CKQEffectShowMgr::ClearAllEffects();
    CBattleData::ALLScal = savedScale_;
    CKQBattleLoop::OnlyFightData = false;
}

Handle<NotedFigure> Effects::AddFigure(int gameId, bool isLeft, Vector3 position) {
    const Handle<SceneObject> root = isLeft ? CKQBattleMgr::LeftRoot : CKQBattleMgr::RightRoot;
    const Handle<SceneObject> object = SceneObject::Create(fmt::format("Unit{}", gameId), *root);
    object->SetPosition(position);
    const Handle<NotedFigure> view = object->AddComponent<NotedFigure>();
    view->GameID = gameId;
    view->thisisleft = isLeft;
    view->face = isLeft ? 1 : -1;
    view->BuffRoot = SceneObject::Create("BuffRoot", *object);
    view->MyAnimation = SceneObject::Create("Figure", *object)->AddComponent<SkeletonAnimation>();
    const Handle<Unit> unit = SceneObject::Create("Data")->AddComponent<Unit>();
    unit->m_GameID = gameId;
    // Differs from the game id, 101 for figure 1, so that a mix-up of the two shows.
    unit->m_ID = 100 + gameId;
    unit->MyAni = view;
    view->roleData = unit;
    CKQBattleLoop::Instance->AllRole.Set(gameId, unit);
    return view;
}

std::vector<int> Effects::Register(const RowSpec& r) {
    std::vector<int> called;
    // The callback writes to a local through a reference, so the result holds the ids reported
    // before Creat_Id_Data returns.
    CKQEffectShowMgr::Creat_Id_Data(r.id, r.kind, r.endtime, r.name, r.type, r.subtype, r.animation,
                                    r.soundDelay, r.sound, r.delay, r.startingPoint,
                                    r.startingPosition, r.endObject, r.endpoint, r.endPosition,
                                    r.trajectory, r.effectType, r.flyingSpeed, r.angle, r.speed,
                                    r.size, r.exposure, [&](int id) { called.push_back(id); });
    return called;
}

Handle<CKQEffectShow> Effects::Made(const RowSpec& row, int attackerId, int targetId, float delay) {
    // A known id keeps its stored row: a second call with the same id and other values still gets
    // the first ones.
    if (!CKQEffectShowMgr::RowOf(row.id)) {
        Register(row);
    }
    const Ref<CEffectData> data = CKQEffectShowMgr::RowOf(row.id);
    const Handle<CKQEffectShow> effect = CKQEffectShowMgr::CreatEffect();
    effect->CInitCKqEffect(attackerId, targetId, data, delay);
    // Both are taken from the stored row ahead of InitEffect, so that it runs with them in place.
    effect->MyTimeType = static_cast<EffectTimeType>(data->Nm_EffType);
    effect->BuffType = data->subtype;
    effect->InitEffect();
    return effect;
}

}  // namespace tactics

/*
 * Starts a data-only battle loop for each test, builds units through the static calls of the
 * builder, and clears the static state afterwards.
 */
#include "battle/battle_fixture.h"

#include "platform/scene/scene_object.h"

namespace tactics {

Battle::Battle() {
    loop_ = SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
    loop_->SetOnlyData(true);
    RunFrames(1);  // starts it, which publishes it
    CreatRoleData::ClearData();
    loop_->SetInitState();
}

Battle::~Battle() {
    // These are static and outlive the fixture, so without the resets they would carry over into
    // the next test of the same process.
    CreatRoleData::ClearData();
    CreatRoleData::BanSkill.Clear();
    CKQBattleLoop::OnlyFightData = false;
}

Handle<Unit> Battle::AddUnit(const UnitSpec& spec, Handle<UnitView> view) {
    CreatRoleData::CreatLeft(false, "icon", fmt::format("unit {}", spec.gameId), "", 0, 0, 0, 1, 1,
                             1, 1, Unit::CameraMoveType::Melee, "attack", "", false,
                             spec.occupation, 1, view);
    CreatRoleData::SetGeneralattack(Array<float>{0.5f}, "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                    "0");
    CreatRoleData::SetWpen(0, "0", "0", Array<int>{0}, Array<float>{1});
    // Two different ids are passed: unit 7 gets 107 and 7. The board and AllRole go by the second.
    CreatRoleData::SetForwardType(0, 0, 0, "icon", 0, 0, spec.isLeft, spec.column, spec.row,
                                  spec.order, 100 + spec.gameId, spec.gameId, 1, 1, 1);
    CreatRoleData::SetAbt(spec.defence, spec.hp, spec.attack, spec.agility, spec.crit,
                          spec.critDamage, spec.support, spec.targetMode, Array<int>{0},
                          Array<int>{0}, spec.hpMax > 0 ? spec.hpMax : spec.hp, 0);
    CreatRoleData::Classification();
    // The field is static, so it is read at once, before another unit is built.
    return CreatRoleData::nearRoleData;
}

}  // namespace tactics

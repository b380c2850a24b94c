// The texts that scripts hand the unit and skill builder, one a line, in the order of the calls
// below. Every call may refuse its text with an error; none may do worse.
#include "battle_rules/builder/builder.h"
#include "battle_rules/loop/battle_loop.h"
#include "client.h"
#include "platform/core/error.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

using namespace tactics;

namespace {

// Lets one refused call pass so that the later ones still run. Only `Error` counts as a refusal;
// an exception of another type still ends the run.
template <class Call>
void Try(const Call& call) {
    try {
        call();
    } catch (const Error&) {
    }
}

// The static's initializer runs once a process, so all inputs share one client and one battle
// loop.
void StartBattle() {
    static const bool started = [] {
        fuzz::StartClient();
        SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>()->SetOnlyData(true);
        World::Current().RunFrame(1.0 / 30);
        return true;
    }();
    (void)started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartBattle();
    // Always 24 fields, so `t[0]` to `t[23]` exist for any input: one of two lines leaves the
    // other 22 empty.
    const std::vector<std::string> t = fuzz::Fields(fuzz::AsText(data, size), 24);
    // The builder keeps its state in statics, so what an earlier input left has to go first.
    CreatRoleData::ClearData();
    CreatRoleData::BanSkill.Clear();
    // Takes nothing from the input and stands outside `Try`, so an error here ends the run.
    CreatRoleData::CreatLeft(false, "icon", "unit", "", 0, 0, 0, 1, 1, 1, 1,
                             Unit::CameraMoveType::Melee, "attack", "", false, 1, 1, nullptr);
    Try([&] {
        CreatRoleData::SetGeneralattack(Array<float>{0.2f, 0.5f}, t[0], t[1], t[2], t[3], t[4],
                                        t[5], t[6], t[7], t[8], t[9]);
    });
    Try([&] { CreatRoleData::SetWpen(1, t[10], t[11], Array<int>{0, 3}, Array<float>{1, 0.5f}); });
    Try([&] {
        CreatRoleData::SetForwardType(0, 0, 0, "icon", 0, 0, true, 1, 1, 0, 101, 1, 1, 1, 1);
    });
    Try([&] {
        CreatRoleData::SetAbt(10, 100, 20, 5, 0.1f, 1.5f, 0, 0, Array<int>{0}, Array<int>{0}, 100,
                              0);
    });
    Try([&] { CreatRoleData::SetBanSkill(t[12]); });
    // The same texts build a skill at two levels, with ids 202 and 204.
    for (int level : {1, 3}) {
        Try([&] {
            CreatRoleData::CCreatSkill(false, 1, true, 1, true, 0, level, false, 201 + level, 0,
                                       t[13], "skill", 0, 0, 0, false, 1, static_cast<SkillKind>(1),
                                       "name", "icon", 2, static_cast<SkillReach>(1), 2, t[14],
                                       t[15], "", t[16], t[17], t[18]);
        });
    }
    Try([&] { CreatRoleData::RealLv_Trgger_Number(t[19], 2); });
    Try([&] {
        CreatRoleData::CreatSkillEffect(t[20], static_cast<EffectReach>(1), Array<int>{1, 2}, 2,
                                        t[21]);
    });
    Try([&] { CreatRoleData::CreatSkillEffect_AddFml(Formula{t[22], t[23]}); });
    Try([] { CreatRoleData::Classification(); });
    CreatRoleData::ClearData();
    // The check follows this frame, so errors raised during the destruction count too.
    World::Current().RunFrame(1.0 / 30);  // which destroys the unit
    fuzz::ExpectNothingUncaught();
    return 0;
}

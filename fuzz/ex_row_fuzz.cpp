// An EX row of the battle's effect table, its texts one a line, played by the EX movie player:
// its two schedules, the 3D effect "Burst" with its camera and anchors, and the mirror.
#include "battle_rules/loop/battle_loop.h"
#include "battle_stage/camera/camera_manager.h"
#include "client.h"
#include "platform/core/error.h"
#include "platform/render/basic_renderers.h"
#include "presentation/effects/effect_table.h"
#include "presentation/ex/effect_video.h"
#include "support/ex_scene.h"
#include "support/sandbox.h"
#include "support/stage_scene.h"

using namespace tactics;

namespace {

/// The battle scene with the effect table, which caches "Burst"; once a process.
Sandbox& Battle() {
    // Never deleted: the world lasts until the process ends.
    static Sandbox* const sandbox = [] {
        auto* made = new Sandbox;
        fuzz::RemoveAtExit(made->Scratch().Path());
        SetLogSink([](LogLevel, std::string_view) {});
        MakeStageScene(*made);
        SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
        SceneObject::Create("Effects")->AddComponent<CKQEffectShowMgr>();
        made->RunFrames(2);
        CacheExBurst();
        return made;
    }();
    return *sandbox;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Sandbox& battle = Battle();
    const std::vector<std::string> t = fuzz::Fields(fuzz::AsText(data, size), 10);
    Ref<CEffectData> row;
    try {
        row = CEffectData::CreatCEffectData(7, 2, 1.5f, t[0], t[1], 0, t[2], 0, "0", 0, t[3], t[4],
                                            t[5], t[6], t[7], 0, 0, 0, t[8], 1, t[9], 0);
    } catch (const Error&) {
        return 0;
    }
    // A player of its own for each row, as each battle scene has.
    const Handle<Camera> fight = SceneObject::Create("FightCamera")->AddComponent<Camera>();
    CMgrCamera::Instance().FightCamera = fight;
    const Handle<SceneObject> quad = SceneObject::Create("EXUSM");
    quad->AddComponent<MoviePlayer>();
    quad->AddComponent<MeshRenderer>()->SetPrimitive(Primitive::Quad);
    const Handle<CEffectVideo> player = SceneObject::Create("Video")->AddComponent<CEffectVideo>(
        [&](CEffectVideo& video) { video.EXUSM = quad; });
    battle.RunFrames(1);
    try {
        player->PlayVideo(row, size % 2 == 1, nullptr);
        player->RealPlayVideo();
    } catch (const Error&) {
    }
    battle.RunFrames(200, 0.05);
    CKQEffectShowMgr::ClearAllEffects();
    if (player) {
        player->Owner().Destroy();
    }
    quad->Destroy();
    fight->Owner().Destroy();
    battle.RunFrames(1);
    fuzz::ExpectNothingUncaught();
    return 0;
}

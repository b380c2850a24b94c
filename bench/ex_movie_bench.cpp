#include <algorithm>
#include <ctime>
#include <thread>

#include "battle_rules/loop/battle_loop.h"
#include "battle_stage/camera/camera_manager.h"
#include "budget.h"
#include "frame/content/resources.h"
#include "platform/animation/timeline.h"
#include "platform/core/file.h"
#include "platform/device/device.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/texture.h"
#include "presentation/effects/effect_table.h"
#include "presentation/ex/effect_video.h"
#include "support/movies.h"
#include "support/sandbox.h"
#include "support/stage_scene.h"

namespace tactics {
namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The battle scene's movie player with its quad and the fight camera; the 3D effect "Burst" goes
/// into the effect table's cache once the table has started.
Handle<CEffectVideo> MakePlayer(Handle<SceneObject>& burst) {
    SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
    SceneObject::Create("Effects")->AddComponent<CKQEffectShowMgr>();
    CMgrCamera::Instance().FightCamera = SceneObject::Create("FightCamera")->AddComponent<Camera>();
    const Handle<SceneObject> quad = SceneObject::Create("EXUSM");
    quad->AddComponent<MoviePlayer>();
    quad->AddComponent<MeshRenderer>()->SetPrimitive(Primitive::Quad);
    burst = SceneObject::Create("Burst");
    SceneObject::Create("HitPos", *burst);
    const Ref<TimelineAsset> timeline = New<TimelineAsset>();
    timeline->length = 10;
    burst->AddComponent<TimelinePlayer>()->playableAsset = timeline;
    burst->SetActive(false);
    return SceneObject::Create("Video")->AddComponent<CEffectVideo>(
        [&](CEffectVideo& video) { video.EXUSM = quad; });
}

void CutIn(CEffectVideo& player, float movieSeconds) {
    player.PlayVideo(New<CEffectData>(), true, nullptr);
    player.New_LoadUsm(101);
    player.New_RealPlayVideo("Movie", "Burst", Array<float>(List<float>({0, movieSeconds})),
                             Array<float>(List<float>({0, 0.1f, 0.15f, 0.4f})), "0", "0", "HitPos",
                             0, 1, false, {}, "0", {}, {});
}

BUDGETS(ExMovie) {
    constexpr int kWidth = 1920, kHeight = 1080, kFrames = 60, kPerSecond = 30;
    Sandbox sandbox;
    // Movies decode on their own thread unless the clock is simulated, as the sandbox's is.
    Service<Device>().isClockSimulated = false;
    MakeStageScene(sandbox);
    Handle<SceneObject> burst;
    const Handle<CEffectVideo> player = MakePlayer(burst);
    sandbox.RunFrames(2);
    CKQEffectShowMgr::Instance->Dic_Name_Go.Set("Burst", burst);
    ReplaceFile(CMgrRes::Instance().GetResPath("ABOriginal/Role/101/CriUsm/role.usm", true),
                MovieFile({.frameCount = kFrames,
                           .framesPerSecond = kPerSecond,
                           .width = kWidth,
                           .height = kHeight,
                           .isBusy = true}));

    // What a picture's upload costs the main thread by itself.
    const Bytes pixels(static_cast<size_t>(kWidth) * kHeight * 4, '\x40');
    Texture texture(kWidth, kHeight);
    const double upload = CpuSeconds([&] {
        texture.WritePixels(0, 0, kWidth, kHeight, reinterpret_cast<const uint8_t*>(pixels.data()),
                            kWidth * 4);
    });

    // Frames as a player sees them, a thirtieth of a second apart, first idle, then playing.
    const auto frames = [&](int count) {
        std::vector<double> costs;
        for (int i = 0; i < count; ++i) {
            const double before = ThreadSeconds();
            sandbox.RunFrames(1, 1.0 / kPerSecond);
            costs.push_back(ThreadSeconds() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kPerSecond));
        }
        return costs;
    };
    std::vector<double> idle = frames(30);
    std::sort(idle.begin(), idle.end());
    double idleFrame = idle[idle.size() / 2];
    CutIn(*player, 1.8f);
    const std::vector<double> playing = frames(kFrames * 3 / 4);
    // The frames are single events, each timed by hand: the load that slows the reference
    // workload in between slows them alike.
    const double load = LoadFactor();
    const double worst = *std::max_element(playing.begin(), playing.end()) / load;
    idleFrame /= load;
    Report("pictures shown", player->EXUSMPlayer->Frame() + 1, "");
    Report("an idle frame", idleFrame * 1e3, "ms");
    Report("a 1080p picture's upload", upload * 1e3, "ms");
    Report("the dearest frame of the cut-in", worst * 1e3, "ms");
    AtMost("the dearest frame of a 1080p cut-in, its upload too, beyond an idle frame",
           (worst - idleFrame) * 1e3, 4, "ms of the main thread");

    // Cut-ins one after another leave nothing behind.
    const auto cutIns = [&](int count) {
        for (int i = 0; i < count; ++i) {
            CutIn(*player, 0.2f);
            sandbox.RunSeconds(0.5);
        }
        sandbox.RunFrames(2);
    };
    cutIns(5);
    const int objects = Entity::LiveCount();
    const double heap = HeapMegabytes();
    cutIns(50);
    AtMost("objects left by 50 cut-ins", Entity::LiveCount() - objects, 0, "");
    AtMost("memory left by 50 cut-ins", std::max(0.0, HeapMegabytes() - heap), 1, "MB");
}

}  // namespace
}  // namespace tactics

/*
 * Moves particle systems, trails and lines through simulated time and checks how many particles or
 * points live, what state is reported and, on the Stage, which colours appear. Fountain builds an
 * emitter whose counts can be worked out by hand. Waits add up within a test, so an expected count
 * depends on those before it.
 */
#include "platform/render/lines.h"
#include "platform/render/particles.h"
#include "render/stage.h"

namespace tactics {
namespace {

class Particles : public GameTest {
protected:
    /// Ten a second that live a second, from a point, at rest.
    Handle<ParticleSystem> Fountain(const char* settings = "") {
        // The settings follow the last entry, so a non-empty string must begin with a comma. It
        // may repeat a key such as rateOverTime, and the tests rely on the later value winning.
        return Spawn(fmt::format(R"({{"name": "Fountain", "components": [{{"type": "ParticleSystem",
            "rateOverTime": 10, "startLifetime": 1, "startSpeed": 0, "shape": "Point",
            "duration": 2 {} }}]}})",
                                 settings))
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, EmitAtTheirRateAndDieOfAge) {
    const Handle<ParticleSystem> fountain = Fountain();
    EXPECT_TRUE(fountain->IsPlaying());
    RunSeconds(0.5);
    EXPECT_EQ(fountain->ParticleCount(), 5);
    RunSeconds(1);
    EXPECT_NEAR(fountain->ParticleCount(), 10, 1) << "as many die as are born";
    fountain->Stop();
    EXPECT_TRUE(fountain->IsStopped());
    EXPECT_TRUE(fountain->IsAlive()) << "the living go on";
    // About half of the ten were older than half a second at the stop; after 1.1 seconds none can
    // be left.
    RunSeconds(0.5);
    EXPECT_NEAR(fountain->ParticleCount(), 5, 1);
    RunSeconds(0.6);
    EXPECT_FALSE(fountain->IsAlive());
    fountain->Play();
    fountain->Stop(true, ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(fountain->ParticleCount(), 0);
}

// A cycle lasts 2 seconds and a particle 1. At 0.1 the first burst lives; at 1.6 it has died and
// the second's two remain; at 3.1 they and the cycle are over.
TEST_F(Particles, ACycleEndsUnlessItLoopsAndBurstsComeOncePerCycle) {
    const Handle<ParticleSystem> once = Fountain(R"(, "loop": false, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 4}, {"time": 1.5, "count": 2}])");
    RunSeconds(0.1);
    EXPECT_EQ(once->ParticleCount(), 4);
    RunSeconds(1.5);
    EXPECT_EQ(once->ParticleCount(), 2);
    RunSeconds(1.5);
    EXPECT_FALSE(once->IsAlive());
    EXPECT_TRUE(once->IsStopped()) << "it stops once all is over";

    const Handle<ParticleSystem> looping = Fountain(R"(, "rateOverTime": 0, "startLifetime": 10,
        "bursts": [{"time": 0, "count": 4}], "maxParticles": 10)");
    // Bursts at 0, 2 and 4 seconds would make 12, and none dies before 10 seconds have passed.
    RunSeconds(4.1);
    EXPECT_EQ(looping->ParticleCount(), 10) << "three bursts, held to the limit";
}

TEST_F(Particles, PauseHoldsAndReEnablingStartsOver) {
    const Handle<ParticleSystem> fountain = Fountain();
    RunSeconds(0.5);
    fountain->Pause();
    RunSeconds(0.5);
    EXPECT_EQ(fountain->ParticleCount(), 5);
    EXPECT_TRUE(fountain->IsPaused());
    fountain->Owner().SetActive(false);
    fountain->Owner().SetActive(true);
    EXPECT_TRUE(fountain->IsPlaying());
    EXPECT_EQ(fountain->ParticleCount(), 0);
    EXPECT_FLOAT_EQ(fountain->Time(), 0);
    // Goes on from the restart above: 0.3 seconds at ten a second make 3.
    fountain->Simulate(0.3f);
    EXPECT_EQ(fountain->ParticleCount(), 3);
    EXPECT_TRUE(fountain->IsPaused()) << "a simulation leaves it where it got to";
}

// The comet moves 0.5 every 0.1 seconds, so it lays a point on every second step, at x 0 to 4. At
// the end those at 2, 3 and 4 remain, oldest first, so index 2 is the newest.
TEST_F(Particles, TrailsLayPointsAsTheyMoveAndForgetThemWithTime) {
    const Handle<SceneObject> comet = Spawn(R"({"components": [{"type": "TrailRenderer",
        "time": 0.5, "minVertexDistance": 1}]})");
    const Handle<TrailRenderer> trail = comet->GetComponent<TrailRenderer>();
    for (int i = 0; i < 10; ++i) {
        comet->SetPosition({i * 0.5f, 0, 0});
        RunFrames(1, 0.1);
    }
    EXPECT_EQ(trail->PositionCount(), 3) << "a point a unit, for half a second";
    EXPECT_FLOAT_EQ(trail->GetPosition(2).x, 4) << "4.5 is too near to the last";
    RunSeconds(0.6);
    EXPECT_EQ(trail->PositionCount(), 1) << "only where it stands";
}

// The dot of size 12 spans y 42 to 54 and the line of width 4 spans y 14 to 18, so y 58 and 19
// must be empty.
TEST_F(Stage, ParticlesAndLinesAreDrawnFacingTheCamera) {
    Spawn(R"({"position": [16, 48, 0], "components": [{"type": "ParticleSystem", "shape": "Point",
        "startSpeed": 0, "startSize": 12, "rateOverTime": 0, "startColor": "#00FF00FF",
        "bursts": [{"time": 0, "count": 1}]}]})");
    const Handle<LineRenderer> line = Spawn(R"({"components": [{"type": "LineRenderer",
        "startWidth": 4, "endWidth": 4, "startColor": "#FF0000FF", "endColor": "#0000FFFF",
        "positions": [[4, 16, 0], [60, 16, 0]]}]})")
                                          ->GetComponent<LineRenderer>();
    RunFrames(1);
    EXPECT_GT(Pixel(16, 48).g, 0.9f) << "the middle of the dot is solid";
    EXPECT_THAT(Pixel(16, 58), LooksLike("000000")) << "its round edge is clear";
    EXPECT_GT(Pixel(5, 16).r, 0.9f) << "red at the start";
    EXPECT_GT(Pixel(59, 16).b, 0.9f) << "blue at the end";
    EXPECT_THAT(Pixel(32, 19), LooksLike("000000"));

    // The points now count from the object, so moving it by 30 lifts the line from y 16 to 46.
    line->useWorldSpace = false;
    line->Owner().SetPosition({0, 30, 0});
    RunFrames(1);
    EXPECT_GT(Pixel(5, 46).r, 0.9f) << "in the object's own space";
    EXPECT_THAT(Pixel(32, 16), LooksLike("000000"));
}

}  // namespace
}  // namespace tactics

/*
 * Times one simulation step over many filled particle systems and counts its heap allocations. The
 * systems are stepped directly and not through frames, so the figures hold the particle update
 * alone.
 */
#include "budget.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

BUDGETS(Particles) {
    Sandbox sandbox;
    // Fifty systems of a hundred long-lived particles each, falling and turning.
    std::vector<Handle<ParticleSystem>> systems;
    for (int i = 0; i < 50; ++i) {
        systems.push_back(
            SceneObject::Create("Sparks")->AddComponent<ParticleSystem>([](ParticleSystem& system) {
                // With nothing emitted over time and lifetimes far longer than the steps of 0.02,
                // the number of particles stays as Emit left it and the timed steps do equal work.
                system.rateOverTime = 0;
                system.startLifetime = {1000, 1000};
                system.gravityModifier = 1;
                system.damping = 0.1f;
                system.rotationOverLifetime = {-90, 90};
            }));
        systems.back()->Emit(100);
    }
    int count = 0;
    for (const Handle<ParticleSystem>& system : systems) {
        count += system->ParticleCount();
    }
    Report("particles", count, "");
    const auto step = [&] {
        for (const Handle<ParticleSystem>& system : systems) {
            system->Step(0.02f);
        }
    };
    // One step covers all fifty systems: 0.3 ms over 5,000 particles allows 60 ns for each.
    AtMost("a step of 5,000 particles", CpuSeconds(step, 100) * 1000, 0.3, "ms");
    AtMost("allocations in that step", static_cast<double>(CountAllocations(step)), 0, "");
}

}  // namespace
}  // namespace tactics

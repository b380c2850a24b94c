#pragma once

#include <vector>

#include "platform/core/curve.h"
#include "platform/render/renderer.h"

namespace tactics {

/// A number drawn afresh for each particle, evenly from `min` to `max`. Content may give it as
/// one number or as [min, max].
struct ParticleRange {
    float min = 0;
    float max = 0;

    float Draw() const;
};

enum class ParticleShape { Point, Sphere, Cone, Box };
enum class ParticleSpace { Local, World };
enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// A number of particles that leave at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// Emits, moves and draws camera-facing particles. Times are in seconds of game time. In local
/// space, lengths, speeds and sizes are the object's own and scale with it; in world space they
/// are the world's, and only the shape turns with the object. It plays on its own when it is
/// enabled, from the start each time, if `playOnAwake` is set.
class ParticleSystem : public Renderer {
public:
    static constexpr int kMaxParticlesLimit = 100000;

    // Main.
    /// Length of one cycle of emission.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    ParticleRange startLifetime{5, 5};
    ParticleRange startSpeed{5, 5};
    ParticleRange startSize{1, 1};
    /// Degrees about the view axis.
    ParticleRange startRotation{0, 0};
    Color startColor = kWhite;
    /// A share of the physics gravity.
    float gravityModifier = 0;
    /// Game seconds per second.
    float simulationSpeed = 1;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    /// Emission beyond this waits until some particles have died. From 0 to kMaxParticlesLimit.
    int maxParticles = 1000;

    // Emission.
    bool emissionEnabled = true;
    /// Particles a second.
    float rateOverTime = 10;
    List<ParticleBurst> bursts;  // by rising time

    // Shape: where particles leave from, and which way. They fly along +z of the object from a
    // point, out of a sphere, within a cone, or along +z out of a box.
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    /// Half the opening of the cone, in degrees.
    float angle = 25;
    Vector3 boxSize{1};

    // Over the lifetime, from 0 at birth to 1 at death; none leaves the start value.
    Ref<Gradient> colorOverLifetime;
    Ref<Curve> sizeOverLifetime;
    /// Degrees a second.
    ParticleRange rotationOverLifetime{0, 0};
    /// The share of speed kept each second, from 0 to 1; 0 keeps it all.
    float damping = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Starts or resumes, also the systems below. A stopped system begins a new cycle.
    void Play(bool withChildren = true);
    /// Ends emission; what lives goes on unless cleared.
    void Stop(bool withChildren = true, ParticleStop behaviour = ParticleStop::StopEmitting);
    void Pause(bool withChildren = true);
    /// Kills every particle.
    void Clear(bool withChildren = true);
    /// From the beginning, as if just enabled.
    void Restart();
    /// Emits this many at once, whether playing or not.
    void Emit(int count);
    /// Moves the simulation on by this much game time, as a frame would.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);
    /// Whether it emits or has living particles, or, with children, any below it does.
    bool IsAlive(bool withChildren = true) const;

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    bool IsEmitting() const { return state_ == State::Playing && isEmitting_; }
    int ParticleCount() const { return static_cast<int>(ages_.size()); }
    /// Seconds into the current cycle.
    float Time() const { return cycleTime_; }
    void SetTime(float seconds) { cycleTime_ = seconds; }

    /// One step of the simulation; the frame calls it for every playing system.
    void Step(float seconds);

    void Draw(DrawList& list) override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class Visit>
    void ForEachSystem(bool withChildren, Visit visit);
    void SetStepping(bool stepping);
    void Emit(int count, const Matrix& toWorld);
    void Kill(size_t index);
    void ClearParticles();
    void Age(float seconds);

    State state_ = State::Stopped;
    bool isEmitting_ = false;
    float delayLeft_ = 0;
    float cycleTime_ = 0;
    float emissionDebt_ = 0;  // particles owed by the rate, below one
    int nextBurst_ = 0;
    ListPlace place_;

    // One entry a particle, in the order of birth.
    std::vector<Vector3> positions_;  // in the simulation's space
    std::vector<Vector3> velocities_;
    std::vector<float> ages_;
    std::vector<float> lifetimes_;
    std::vector<float> sizes_;
    std::vector<float> rotations_;  // degrees
    std::vector<float> spins_;      // degrees a second
};

/// A soft round dot, white, for particles whose material has no texture.
const Texture& DefaultParticleTexture();

}  // namespace tactics

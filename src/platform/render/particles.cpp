/*
 * Runs the life of particles: a stepper calls Step on each enabled system once a frame, which ages
 * and moves the living and then emits new ones. Play, Stop and Pause only switch state_ and
 * isEmitting_; Step acts on them later. Particle data lies in seven parallel vectors, so Emit, Age
 * and ClearParticles must treat all of them alike, or the entries of one particle drift apart.
 * Emission is counted in cycles, with a debt for fractions of a particle and an index for the next
 * burst.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

/// Steps every live system once a frame, after the late steps.
class ParticleStepper {
public:
    ParticleStepper() {
        // The callback holds this, so the stepper must stay at one address. Stopped systems are
        // stepped too, which lets their last particles live out their time.
        World::Current().AddToFrame(Phase::Effects, [this] {
            systems.ForEach([](ParticleSystem& system) {
                system.Step(Time::Delta() * system.simulationSpeed);
            });
        });
    }

    StepList<ParticleSystem> systems;
};

Vector3 RandomDirection() {
    // An even height together with an even angle spreads directions evenly over the sphere,
    // without crowding at the poles. A height of 0.6 gives a ring of radius 0.8.
    const float z = LooksRandom().Range(-1.0f, 1.0f);
    const float around = LooksRandom().Range(0.0f, 2 * kPi);
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return {ring * std::cos(around), ring * std::sin(around), z};
}

struct Departure {
    Vector3 position;
    Vector3 direction;
};

Departure Depart(const ParticleSystem& system) {
    RandomSource& random = LooksRandom();
    switch (system.shape) {
        case ParticleShape::Point:
            return {Vector3(0), kForward};
        case ParticleShape::Sphere: {
            const Vector3 direction = RandomDirection();
            // The cube root fills the volume evenly: the inner half of the radius holds an eighth
            // of the volume, and 0.125 maps to 0.5.
            return {direction * system.radius * std::cbrt(random.Value()), direction};
        }
        case ParticleShape::Cone: {
            // The square root spreads particles evenly over the base disc. Those farther out tilt
            // more: a draw of 0.25 gives reach 0.5, so with an angle of 25 the particle leaves
            // half way out, tilted by 12.5 degrees.
            const float reach = std::sqrt(random.Value());
            const float around = random.Range(0.0f, 2 * kPi);
            const float tilt = reach * system.angle * kRadiansPerDegree;
            const Vector2 spoke(std::cos(around), std::sin(around));
            return {Vector3(spoke * reach * system.radius, 0),
                    Vector3(spoke * std::sin(tilt), std::cos(tilt))};
        }
        case ParticleShape::Box: {
            const Vector3 unit(random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f);
            return {unit * system.boxSize, kForward};
        }
    }
    return {Vector3(0), kForward};
}

}  // namespace

float ParticleRange::Draw() const {
    // Equal ends use up no random number.
    return min == max ? min : LooksRandom().Range(min, max);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Service<ParticleStepper>().systems.Add(*this, place_);
    if (playOnAwake) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    Service<ParticleStepper>().systems.Remove(place_);
    Renderer::OnDisable();
}

template <class Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit visit) {
    if (!withChildren) {
        visit(*this);
        return;
    }
    for (const Handle<ParticleSystem>& system :
         Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        visit(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Only a stopped system begins anew; a paused one keeps its cycle, delay and debt.
        // Particles still alive are left alone either way.
        if (system.state_ == State::Stopped) {
            system.cycleTime_ = 0;
            system.emissionDebt_ = 0;
            system.nextBurst_ = 0;
            system.delayLeft_ = system.startDelay;
            system.isEmitting_ = true;
        }
        system.state_ = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStop behaviour) {
    ForEachSystem(withChildren, [behaviour](ParticleSystem& system) {
        system.state_ = State::Stopped;
        system.isEmitting_ = false;
        if (behaviour == ParticleStop::StopEmittingAndClear) {
            system.ClearParticles();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A stopped system with particles left can be paused as well. When played again it only
        // lets them finish, because isEmitting_ is still false.
        if (system.state_ == State::Playing || system.ParticleCount() > 0) {
            system.state_ = State::Paused;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.ClearParticles(); });
}

void ParticleSystem::Restart() {
    Stop(false, ParticleStop::StopEmittingAndClear);
    Play(false);
}

void ParticleSystem::Emit(int count) {
    Emit(count, Owner().LocalToWorld());
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [seconds, restart](ParticleSystem& system) {
        if (restart) {
            system.Restart();
        } else if (system.state_ != State::Playing) {
            system.Play(false);
        }
        system.Step(seconds);
        // Left paused, so that the next frame does not move it on from the time asked for.
        system.state_ = system.state_ == State::Stopped ? State::Stopped : State::Paused;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) {
        return IsEmitting() || !ages_.empty();
    }
    return Owner().FindInTree(Search::IncludeInactive, [](const SceneObject& object) {
        for (const Handle<ParticleSystem>& system : object.GetComponents<ParticleSystem>()) {
            // Asks each system for itself alone, since the search already walks the whole tree.
            if (system->IsAlive(false)) {
                return true;
            }
        }
        return false;
    }) != nullptr;
}

void ParticleSystem::Step(float seconds) {
    if (state_ == State::Paused || !std::isfinite(seconds) || seconds < 0) {
        return;
    }
    // Comes before emission, so that the dead make room for new particles and the new ones start
    // at age 0, not a step old.
    Age(seconds);
    if (state_ != State::Playing) {
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0) {
            return;
        }
        // What the step has beyond the delay goes to emission: 0.1 s left and a step of 0.25 s
        // emit for 0.15 s.
        seconds = -delayLeft_;
        delayLeft_ = 0;
    }
    const Matrix& toWorld = Owner().LocalToWorld();
    float left = seconds;
    // A long step may cross the end of several cycles; each gets its bursts, up to a point.
    constexpr int kMaxCycles = 1000;
    for (int cycle = 0; isEmitting_ && cycle < kMaxCycles; ++cycle) {
        // The part of the step that fits in this cycle. With a duration of 5, at 4.9, a step of
        // 0.3 spends 0.1 here and 0.2 in the next cycle. The lower bound covers a cycle time that
        // SetTime put past the end.
        const float span = std::min(left, std::max(0.0f, duration - cycleTime_));
        const float end = cycleTime_ + span;
        if (emissionEnabled) {
            if (rateOverTime > 0 && std::isfinite(rateOverTime)) {
                // Frame times do not add up exactly, so a thousandth short counts as due.
                emissionDebt_ += rateOverTime * span;
                // At 10 a second and steps of 0.25 s, the debt of 2.5 emits 2 and keeps 0.5, and
                // the next step emits 3. Taking the minimum before the cast keeps a huge debt
                // within int.
                const auto owed =
                    static_cast<int>(std::min(emissionDebt_ + 1e-3f, float(maxParticles)));
                emissionDebt_ = std::max(0.0f, emissionDebt_ - static_cast<float>(owed));
                Emit(owed, toWorld);
            }
            // Stops at the first burst not yet due, hence the rising order. A burst exactly at the
            // end of the cycle still counts.
            for (; nextBurst_ < bursts.Count() && bursts[nextBurst_].time <= end; ++nextBurst_) {
                Emit(bursts[nextBurst_].count, toWorld);
            }
        }
        cycleTime_ = end;
        left -= span;
        if (cycleTime_ < duration) {
            break;
        }
        if (!loop || !(duration > 0)) {
            isEmitting_ = false;
            break;
        }
        cycleTime_ = 0;
        nextBurst_ = 0;
        if (left <= 0) {
            break;
        }
    }
    // A system that has run out stays Playing until its last particle is gone.
    if (!isEmitting_ && ages_.empty()) {
        state_ = State::Stopped;
    }
}

void ParticleSystem::Emit(int count, const Matrix& toWorld) {
    // With a maximum of 1000 and 990 alive, 20 become 10. If the maximum was lowered below the
    // living, the count is negative and the loop does nothing.
    count = std::min(count, std::clamp(maxParticles, 0, kMaxParticlesLimit) - ParticleCount());
    const bool inWorld = simulationSpace == ParticleSpace::World;
    // In the world, turned with the object but not scaled with it.
    const Quaternion turn = inWorld ? Owner().Rotation() : Quaternion();
    const Vector3 origin(toWorld[3]);
    for (int i = 0; i < count; ++i) {
        Departure departure = Depart(*this);
        Vector3 velocity = departure.direction * startSpeed.Draw();
        if (inWorld) {
            departure.position = origin + turn * departure.position;
            velocity = turn * velocity;
        }
        positions_.push_back(departure.position);
        velocities_.push_back(velocity);
        ages_.push_back(0);
        lifetimes_.push_back(startLifetime.Draw());
        sizes_.push_back(startSize.Draw());
        rotations_.push_back(startRotation.Draw());
        spins_.push_back(rotationOverLifetime.Draw());
    }
}

void ParticleSystem::ClearParticles() {
    for (auto* column : {&positions_, &velocities_}) {
        column->clear();
    }
    for (auto* column : {&ages_, &lifetimes_, &sizes_, &rotations_, &spins_}) {
        column->clear();
    }
}

void ParticleSystem::Age(float seconds) {
    Vector3 fall = kGravity * gravityModifier * seconds;
    if (simulationSpace == ParticleSpace::Local && gravityModifier != 0) {
        // The zero in w leaves out the object's position, as gravity is a direction.
        fall = Vector3(Owner().WorldToLocal() * Vector4(fall, 0));
    }
    // A damping of 0.5 over 0.1 s keeps 0.95 of the velocity. The floor of 0 stops a long step
    // from reversing it.
    const float kept = damping > 0 ? std::max(0.0f, 1 - damping * seconds) : 1;
    size_t kept_count = 0;
    const size_t count = ages_.size();
    for (size_t i = 0; i < count; ++i) {
        const float age = ages_[i] + seconds;
        if (age >= lifetimes_[i]) {
            continue;
        }
        const Vector3 velocity = velocities_[i] * kept + fall;
        // Survivors close the gaps in place and keep their order. The write index never passes the
        // read index, so nothing unread is overwritten.
        positions_[kept_count] = positions_[i] + velocity * seconds;
        velocities_[kept_count] = velocity;
        ages_[kept_count] = age;
        lifetimes_[kept_count] = lifetimes_[i];
        sizes_[kept_count] = sizes_[i];
        rotations_[kept_count] = rotations_[i] + spins_[i] * seconds;
        spins_[kept_count] = spins_[i];
        ++kept_count;
    }
    for (auto* column : {&positions_, &velocities_}) {
        column->resize(kept_count);
    }
    for (auto* column : {&ages_, &lifetimes_, &sizes_, &rotations_, &spins_}) {
        column->resize(kept_count);
    }
}

}  // namespace tactics

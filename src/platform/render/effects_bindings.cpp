/*
 * Registers particle systems, line renderers and trail renderers, with the small types they use,
 * in a Registry under string names. DescribeRenderEffects is the entry point and passes its
 * registry to DescribeParticles and DescribeLines in turn, which add members through chained
 * builder calls. Lines and trails share the members of their strip's look through the template
 * DescribeStripLook. The code keeps no state of its own, so everything it produces ends up in the
 * registry.
 */
#include "platform/bindings.h"
#include "platform/reflect/registry.h"
#include "platform/render/lines.h"
#include "platform/render/particles.h"

namespace tactics {
namespace {

// Lets a plain number stand for a range with equal ends: 5 gives min 5 and max 5. For any other
// JSON it returns false before touching the range, so the caller's values stay as they were.
bool ReadRange(const Json& json, ParticleRange& range) {
    if (!json.IsNumber()) {
        return false;
    }
    range.min = range.max = json.Float();
    return true;
}

void DescribeParticles(Registry& registry) {
    registry.Value<ParticleRange>("ParticleRange")
        .Field("min", &ParticleRange::min)
        .Field("max", &ParticleRange::max)
        .Constructor<float, float>()
        .JsonForm<&ReadRange>();
    registry.Value<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Constructor<float, int>();
    // The enumerators are listed by hand here and below, so one that is added to an enum has no
    // name in the registry until it is listed too.
    registry.Enum<ParticleShape>("ParticleShape", {{"Point", ParticleShape::Point},
                                                   {"Sphere", ParticleShape::Sphere},
                                                   {"Cone", ParticleShape::Cone},
                                                   {"Box", ParticleShape::Box}});
    registry.Enum<ParticleSpace>(
        "ParticleSpace", {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
    registry.Enum<ParticleStop>("ParticleStop",
                                {{"StopEmitting", ParticleStop::StopEmitting},
                                 {"StopEmittingAndClear", ParticleStop::StopEmittingAndClear}});
    using P = ParticleSystem;
    // The names are written out as strings, so renaming a C++ member leaves its registered name
    // unchanged. Of the properties, only time comes with a setter; the playing states and the
    // particle count are given a getter alone. Overload<int> picks the Emit that takes one int,
    // which a bare &P::Emit could not do among several overloads.
    registry.Component<P, Renderer>("ParticleSystem")
        .Field("duration", &P::duration)
        .Field("loop", &P::loop)
        .Field("playOnAwake", &P::playOnAwake)
        .Field("startDelay", &P::startDelay)
        .Field("startLifetime", &P::startLifetime)
        .Field("startSpeed", &P::startSpeed)
        .Field("startSize", &P::startSize)
        .Field("startRotation", &P::startRotation)
        .Field("startColor", &P::startColor)
        .Field("gravityModifier", &P::gravityModifier)
        .Field("simulationSpeed", &P::simulationSpeed)
        .Field("simulationSpace", &P::simulationSpace)
        .Field("maxParticles", &P::maxParticles)
        .Field("emissionEnabled", &P::emissionEnabled)
        .Field("rateOverTime", &P::rateOverTime)
        .Field("bursts", &P::bursts)
        .Field("shape", &P::shape)
        .Field("radius", &P::radius)
        .Field("angle", &P::angle)
        .Field("boxSize", &P::boxSize)
        .Field("colorOverLifetime", &P::colorOverLifetime)
        .Field("sizeOverLifetime", &P::sizeOverLifetime)
        .Field("rotationOverLifetime", &P::rotationOverLifetime)
        .Field("damping", &P::damping)
        .Property("isPlaying", &P::IsPlaying)
        .Property("isPaused", &P::IsPaused)
        .Property("isStopped", &P::IsStopped)
        .Property("isEmitting", &P::IsEmitting)
        .Property("particleCount", &P::ParticleCount)
        .Property("time", &P::Time, &P::SetTime)
        .Method("Play", &P::Play, true)
        .Method("Stop", &P::Stop, true, ParticleStop::StopEmitting)
        .Method("Pause", &P::Pause, true)
        .Method("Clear", &P::Clear, true)
        .Method("Restart", &P::Restart)
        .Method("Emit", Overload<int>(&P::Emit))
        .Method("Simulate", &P::Simulate, true, false)
        .Method("IsAlive", &P::IsAlive, true);
}

// Works for any T with a member look that holds these five values. They sit one level down, where
// a pointer to a member of T can't reach them, so each is registered as a pair of lambdas that
// read and write through self.look.
template <class T>
void DescribeStripLook(ClassBuilder<T>& builder) {
    builder
        .Field(
            "startWidth", [](T& self) { return self.look.startWidth; },
            [](T& self, float width) { self.look.startWidth = width; })
        .Field(
            "endWidth", [](T& self) { return self.look.endWidth; },
            [](T& self, float width) { self.look.endWidth = width; })
        .Field(
            "widthMultiplier", [](T& self) { return self.look.widthMultiplier; },
            [](T& self, float scale) { self.look.widthMultiplier = scale; })
        .Field(
            "startColor", [](T& self) { return self.look.startColor; },
            [](T& self, Color color) { self.look.startColor = color; })
        .Field(
            "endColor", [](T& self) { return self.look.endColor; },
            [](T& self, Color color) { self.look.endColor = color; });
}

void DescribeLines(Registry& registry) {
    using L = LineRenderer;
    // The builder needs a name because DescribeStripLook takes it by non-const reference, to which
    // a temporary would not bind. The same builder then goes on to take the members that only
    // lines have.
    auto line = registry.Component<L, Renderer>("LineRenderer");
    DescribeStripLook(line);
    // GetPositions and SetPositions serve twice, as the accessors of the field positions and as
    // methods under their own names. A change to either function's signature affects both entries.
    line.Field("useWorldSpace", &L::useWorldSpace)
        .Field("loop", &L::loop)
        .Field("positions", &L::GetPositions, &L::SetPositions)
        .Property("positionCount", &L::PositionCount, &L::SetPositionCount)
        .Method("GetPosition", &L::GetPosition)
        .Method("SetPosition", &L::SetPosition)
        .Method("GetPositions", &L::GetPositions)
        .Method("SetPositions", &L::SetPositions);
    using T = TrailRenderer;
    auto trail = registry.Component<T, Renderer>("TrailRenderer");
    DescribeStripLook(trail);
    // Unlike a line's, a trail's positionCount has no setter: here points are added by AddPosition
    // and removed by Clear.
    trail.Field("time", &T::time)
        .Field("minVertexDistance", &T::minVertexDistance)
        .Field("emitting", &T::emitting)
        .Field("autodestruct", &T::autodestruct)
        .Property("positionCount", &T::PositionCount)
        .Method("GetPosition", &T::GetPosition)
        .Method("AddPosition", &T::AddPosition)
        .Method("Clear", &T::Clear);
}

}  // namespace

void DescribeRenderEffects(Registry& registry) {
    DescribeParticles(registry);
    DescribeLines(registry);
}

}  // namespace tactics

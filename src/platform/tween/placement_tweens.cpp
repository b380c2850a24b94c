/*
 * Animates where scene objects are, how large they are and how they are turned. The functions at
 * the end either give a getter and a setter to the general value tweens or start one of the
 * motions defined here. A motion reads its starting state in Begin, which therefore has to come
 * before the first Apply; Apply then writes the property for the progress it gets. Motions refer
 * to their object without owning it.
 */
#include <algorithm>

#include "platform/core/random.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

using S = SceneObject;

/// One of an object's vector properties.
struct Placement {
    // Both have to name the same property in the same space, as motions write back values built on
    // what they read.
    Vector3 (S::*getter)() const;
    void (S::*setter)(Vector3);
};

constexpr Placement kPosition{&S::Position, &S::SetPosition};
constexpr Placement kLocalPosition{&S::LocalPosition, &S::SetLocalPosition};
constexpr Placement kScale{&S::LocalScale, &S::SetLocalScale};
constexpr Placement kAngles{&S::EulerAngles, &S::SetEulerAngles};
constexpr Placement kLocalAngles{&S::LocalEulerAngles, &S::SetLocalEulerAngles};

class PlacementMotion : public Motion {
protected:
    PlacementMotion(SceneObject& object, Placement placement)
        : object_(object), placement_(placement) {}

    Vector3 Get() const { return (object_.*placement_.getter)(); }
    void Set(Vector3 value) const { (object_.*placement_.setter)(value); }

private:
    SceneObject& object_;
    Placement placement_;
};

// Turns each axis the shorter way round to the end angles.
class TurnMotion final : public PlacementMotion {
public:
    TurnMotion(SceneObject& object, Placement placement, Vector3 end)
        : PlacementMotion(object, placement), end_(end) {}

    void Begin() override {
        const Vector3 start = Get();
        for (int axis = 0; axis < 3; ++axis) {
            // The remainder lies from -180 to 180: from 350 to 10 it is 20, not -340.
            turn_[axis] = std::remainder(end_[axis] - start[axis], 360.0f);
        }
    }
    // Counted back from the end, so that progress 1 gives exactly the angles asked for. From 350
    // to 10, progress 0 gives -10, the same direction as 350.
    void Apply(float progress) override { Set(end_ - turn_ * (1 - progress)); }

private:
    Vector3 end_;
    Vector3 turn_;
};

class SpinMotion final : public Motion {
public:
    SpinMotion(SceneObject& object, Vector3 degrees) : object_(object), degrees_(degrees) {}

    void Begin() override { start_ = object_.LocalRotation(); }
    void Apply(float progress) override {
        // Scaling the angles keeps whole turns, which blending two rotations would lose: 720
        // degrees at progress 0.25 is a turn of 180. As the right-hand factor, it turns about the
        // object's own axes.
        object_.SetLocalRotation(start_ * FromEuler(degrees_ * progress));
    }

private:
    SceneObject& object_;
    Vector3 degrees_;
    Quaternion start_;
};

// Covers equal distances for equal progress, however unevenly the points are spaced, by searching
// a table of the lengths up to each sample.
class PathMotion final : public PlacementMotion {
public:
    PathMotion(SceneObject& object, Placement placement, std::vector<Vector3> points,
               PathShape shape)
        : PlacementMotion(object, placement),
          points_(std::move(points)),
          samplesPerSegment_(shape == PathShape::Linear ? 1 : 16) {}

    void Begin() override {
        // The path starts where the object is. This also leaves at least one point, which Apply
        // and At rely on.
        if (points_.empty() || points_.front() != Get()) {
            points_.insert(points_.begin(), Get());
        }
        distances_ = {0};
        // Three points of a curve make 2 segments of 16 samples, so 33 distances with the leading
        // 0.
        for (size_t i = 1; i <= (points_.size() - 1) * samplesPerSegment_; ++i) {
            const auto sample = static_cast<float>(i);
            distances_.push_back(distances_.back() + glm::distance(At(sample - 1), At(sample)));
        }
    }

    void Apply(float progress) override {
        const float distance = Clamp01(progress) * distances_.back();
        // Also catches a path of no length, for which the search below would find nothing.
        if (!(distance < distances_.back())) {
            Set(points_.back());
            return;
        }
        // The first sample beyond the distance, so never the first of all, and the two compared
        // below always differ. With distances 0, 3 and 10, halfway is 5: before is 1, and the
        // place is 2/7 of the way to sample 2.
        const auto next = std::upper_bound(distances_.begin(), distances_.end(), distance);
        const auto before = static_cast<float>(next - distances_.begin() - 1);
        Set(At(before + InverseLerp(next[-1], next[0], distance)));
    }

private:
    // Sample 20 at 16 a segment is place 1.25: a quarter of the way from point 1 to point 2.
    // Neighbours past either end repeat the end point.
    Vector3 At(float sample) const {
        const float place = sample / static_cast<float>(samplesPerSegment_);
        const auto segment = static_cast<ptrdiff_t>(place);
        const float t = place - static_cast<float>(segment);
        const auto point = [&](ptrdiff_t offset) {
            return points_[Clamp<ptrdiff_t>(segment + offset, 0, std::ssize(points_) - 1)];
        };
        const Vector3 a = point(-1), b = point(0), c = point(1), d = point(2);
        if (samplesPerSegment_ == 1) {
            return Lerp(b, c, t);
        }
        // A Catmull-Rom curve, which passes through b at 0 and c at 1.
        return b + 0.5f * t *
                       (c - a +
                        t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    }

    std::vector<Vector3> points_;
    size_t samplesPerSegment_;
    std::vector<float> distances_;  // along the path, at each sample
};

/// Swings between random offsets, drawn as they are reached so that a long shake costs no more.
class ShakeMotion final : public PlacementMotion {
public:
    // Vibrato counts swings per second: 10 for half a second makes 5. With fewer than two, the
    // only swing would go from no offset to none.
    ShakeMotion(SceneObject& object, Placement placement, float seconds, const Shake& shake)
        : PlacementMotion(object, placement),
          shake_(shake),
          swings_(std::fmax(std::floor(static_cast<float>(shake.vibrato) * seconds), 2.0f)) {}

    void Begin() override {
        base_ = Get();
        heading_ = LooksRandom().Range(0.0f, 360.0f);
    }

    void Apply(float progress) override {
        if (!(progress > 0 && progress < 1)) {
            Set(base_);
            return;
        }
        const float place = progress * swings_;
        // Each swing starts from the last one's target, and the final one returns to the base. Of
        // 5 swings, progress 0.5 is halfway through swing 2. DrawOffset reads swing_, so it is set
        // first.
        if (const float swing = std::floor(place); swing != swing_) {
            swing_ = swing;
            from_ = swing == 0 ? Vector3(0) : to_;
            to_ = swing + 1 >= swings_ ? Vector3(0) : DrawOffset();
        }
        Set(base_ + Lerp(from_, to_, Eased(Ease::OutQuad, place - swing_)));
    }

    void Abandon() override { Set(base_); }

private:
    Vector3 DrawOffset() {
        const auto stray = [this] {
            return LooksRandom().Range(-shake_.randomness, shake_.randomness);
        };
        // Roughly the opposite side each time, give or take the randomness.
        heading_ += 180 + stray();
        // Tilted out of the plane, or the z axis would never move.
        const float tilt = shake_.strength.z == 0 ? 0 : LooksRandom().Range(-60.0f, 60.0f);
        const Vector3 direction = AngleAxis(heading_, kForward) * AngleAxis(tilt, kUp) * kRight;
        // Fading over 5 swings scales the offsets by 1, 0.8, 0.6 and 0.4.
        return direction * shake_.strength * (shake_.fadesOut ? 1 - swing_ / swings_ : 1);
    }

    Shake shake_;
    float swings_;
    float swing_ = -1;
    float heading_ = 0;
    Vector3 base_, from_, to_;
};

template <class M, class... Args>
Tween StartMotion(SceneObject& object, float seconds, Args&&... arguments) {
    return Tween::Start(object, seconds,
                        std::make_unique<M>(object, std::forward<Args>(arguments)...));
}

Tween TweenAxis(SceneObject& object, Placement placement, Axis axis, float end, float seconds) {
    // An axis outside the enum would index past the vector.
    const int index = Clamp(static_cast<int>(axis), 0, 2);
    return TweenValue(
        object, [=, &object] { return (object.*placement.getter)()[index]; },
        [=, &object](float value) {
            // Read afresh at each step, so that tweens of other axes can run alongside.
            Vector3 vector = (object.*placement.getter)();
            vector[index] = value;
            (object.*placement.setter)(vector);
        },
        end, seconds);
}

}  // namespace

Tween TweenMove(SceneObject& object, Vector3 end, float seconds) {
    return TweenProperty(object, &S::Position, &S::SetPosition, end, seconds);
}

Tween TweenMove(SceneObject& object, Axis axis, float end, float seconds) {
    return TweenAxis(object, kPosition, axis, end, seconds);
}

Tween TweenLocalMove(SceneObject& object, Vector3 end, float seconds) {
    return TweenProperty(object, &S::LocalPosition, &S::SetLocalPosition, end, seconds);
}

Tween TweenLocalMove(SceneObject& object, Axis axis, float end, float seconds) {
    return TweenAxis(object, kLocalPosition, axis, end, seconds);
}

Tween TweenScale(SceneObject& object, Vector3 end, float seconds) {
    return TweenProperty(object, &S::LocalScale, &S::SetLocalScale, end, seconds);
}

Tween TweenScale(SceneObject& object, Axis axis, float end, float seconds) {
    return TweenAxis(object, kScale, axis, end, seconds);
}

Tween TweenRotate(SceneObject& object, Vector3 end, float seconds) {
    return StartMotion<TurnMotion>(object, seconds, kAngles, end);
}

Tween TweenLocalRotate(SceneObject& object, Vector3 end, float seconds) {
    return StartMotion<TurnMotion>(object, seconds, kLocalAngles, end);
}

Tween TweenSpin(SceneObject& object, Vector3 degrees, float seconds) {
    return StartMotion<SpinMotion>(object, seconds, degrees);
}

Tween TweenPath(SceneObject& object, std::vector<Vector3> points, float seconds, PathShape shape) {
    return StartMotion<PathMotion>(object, seconds, kPosition, std::move(points), shape);
}

Tween TweenLocalPath(SceneObject& object, std::vector<Vector3> points, float seconds,
                     PathShape shape) {
    return StartMotion<PathMotion>(object, seconds, kLocalPosition, std::move(points), shape);
}

Tween TweenShakePosition(SceneObject& object, float seconds, const Shake& shake) {
    // The seconds go both to the tween and to the motion, which counts its swings by them. Each
    // swing has its own ease, so a linear whole keeps them equally long.
    return StartMotion<ShakeMotion>(object, seconds, kLocalPosition, seconds, shake)
        .SetEase(Ease::Linear);
}

Tween TweenShakeRotation(SceneObject& object, float seconds, const Shake& shake) {
    return StartMotion<ShakeMotion>(object, seconds, kLocalAngles, seconds, shake)
        .SetEase(Ease::Linear);
}

}  // namespace tactics

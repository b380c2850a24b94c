/*
 * Draws lines and trails as flat bands that turn towards the viewer. Both renderers gather world
 * points and hand them to one strip routine, which spreads width, colour and texture along the
 * length and writes a quad for each segment. A trail's points come from a step in the effects
 * phase, which drops old points, lays new ones and may destroy the object. Stored points are kept
 * oldest first, and that step depends on it.
 */
#include "platform/render/lines.h"

#include "platform/core/error.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

/// Steps every live trail once a frame, after the late steps.
struct TrailStepper {
    TrailStepper() {
        World::Current().AddToFrame(
            Phase::Effects, [this] { trails.ForEach([](TrailRenderer& trail) { trail.Step(); }); });
    }

    StepList<TrailRenderer> trails;
};

/// The way across the band at each point, a unit vector square to the line and to the view.
Vector3 Across(Vector3 along, const View& view) {
    // The cross product vanishes when the line runs straight along the view or the points
    // coincide. Dividing by its length would then give NaN, so the view's up stands in.
    const Vector3 across = glm::cross(along, view.forward);
    const float length = glm::length(across);
    return length > 1e-6f ? across / length : view.up;
}

/// Draws a band through the points, which are in the world.
void DrawStrip(DrawList& list, const Paint& paint, const std::vector<Vector3>& points,
               const StripLook& look) {
    if (points.size() < 2) {
        return;
    }
    const std::span<Vertex> quads = list.AddQuads(paint, points.size() - 1);
    if (quads.empty()) {
        return;
    }
    // The share of the length up to each point; kept from strip to strip, so that drawing a
    // frame of trails allocates nothing.
    thread_local std::vector<float> reach;
    reach.assign(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i) {
        // First the running length, then its share of the total: points at 0, 3 and 4 along a line
        // give 0, 3, 4 and then 0, 0.75, 1.
        reach[i] = reach[i - 1] + glm::distance(points[i - 1], points[i]);
    }
    const float total = reach.back();
    for (size_t i = 0; i < points.size(); ++i) {
        // If all points coincide the total is 0, and the shares go by index instead of dividing by
        // it.
        reach[i] = total > 0 ? reach[i] / total : float(i) / float(points.size() - 1);
    }
    const View& view = list.GetView();
    const auto side = [&](size_t i) {
        // The direction runs from the previous point to the next, with the ends using themselves
        // for the missing neighbour. At a bend the edge thus lies between the directions of both
        // segments.
        const Vector3 along =
            points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        // With widths from 1 to 0 and a share of 0.75 the band is 0.25 wide, so the offset to each
        // side is 0.125.
        const float width = Lerp(look.startWidth, look.endWidth, reach[i]) * look.widthMultiplier;
        return Across(along, view) * (width * 0.5f);
    };
    Vector3 before = side(0);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 after = side(i + 1);
        const Color32 from = Color32::From(Lerp(look.startColor, look.endColor, reach[i]));
        const Color32 to = Color32::From(Lerp(look.startColor, look.endColor, reach[i + 1]));
        const Vector2 uvFrom(reach[i], 0), uvTo(reach[i + 1], 0);
        Vertex* quad = &quads[i * 4];
        quad[0] = {points[i] - before, from, uvFrom, uvFrom};
        quad[1] = {points[i] + before, from, uvFrom + Vector2(0, 1), uvFrom + Vector2(0, 1)};
        quad[2] = {points[i + 1] + after, to, uvTo + Vector2(0, 1), uvTo + Vector2(0, 1)};
        quad[3] = {points[i + 1] - after, to, uvTo, uvTo};
        // The end edge of this quad is the start edge of the next, which leaves no gap at the
        // joints and computes each side once.
        before = after;
    }
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    if (count < 0 || count > LineRenderer::kMaxPositions) {
        throw Error("a line cannot have {} points", count);
    }
    positions_.resize(static_cast<size_t>(count), Vector3(0));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        throw Error("a line of {} points has no point {}", PositionCount(), index);
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    // Called for its range check alone, which throws before anything is written.
    GetPosition(index);
    positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(const List<Vector3>& positions) {
    // The check comes before the clearing, so a list that is too long leaves the old points in
    // place. A null list empties the line.
    if (positions && positions.Count() > kMaxPositions) {
        throw Error("a line cannot have {} points", positions.Count());
    }
    positions_.clear();
    if (positions) {
        positions_.assign(positions.View().begin(), positions.View().end());
    }
}

void LineRenderer::Draw(DrawList& list) {
    // A copy, so that closing the loop and moving to world space leave the stored points alone.
    std::vector<Vector3> points = positions_;
    // Two points joined back would just draw the same segment twice. Three points become four
    // here, which makes three segments.
    if (loop && points.size() > 2) {
        points.push_back(points.front());
    }
    if (!useWorldSpace) {
        const Matrix& toWorld = Owner().LocalToWorld();
        for (Vector3& point : points) {
            point = MultiplyPoint(toWorld, point);
        }
    }
    DrawStrip(list, {DrawnMaterial()}, points, look);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // The place kept here is what OnDisable hands back to leave the list.
    Service<TrailStepper>().trails.Add(*this, place_);
}

void TrailRenderer::OnDisable() {
    Service<TrailStepper>().trails.Remove(place_);
    Renderer::OnDisable();
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        throw Error("a trail of {} points has no point {}", PositionCount(), index);
    }
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::AddPosition(Vector3 position) {
    points_.push_back({position, Time::PreciseNow()});
}

void TrailRenderer::Step() {
    const double now = Time::PreciseNow();
    const bool hadPoints = !points_.empty();
    // Points are appended with the time of their laying, so the oldest is in front and the loop
    // can stop at the first one still young. With a time of 5, a point born at 10 goes in the
    // first step at 15 or later.
    while (!points_.empty() && now - points_.front().bornAt >= time) {
        points_.pop_front();
    }
    const Vector3 here = Owner().Position();
    // The distance is measured from the last laid point, not from the last frame, so slow movement
    // adds up until it is enough.
    if (emitting &&
        (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)) {
        AddPosition(here);
    }
    // A trail that had no points before this step is left alone. While emitting, an emptied trail
    // has just been given a new point, so this can happen only with emitting off.
    if (autodestruct && hadPoints && points_.empty()) {
        Owner().Destroy();
    }
}

void TrailRenderer::Draw(DrawList& list) {
    thread_local std::vector<Vector3> points;  // kept, as in DrawStrip
    points.clear();
    if (emitting) {
        // The object's own position heads the band, so it reaches the object even between two laid
        // points.
        points.push_back(Owner().Position());
    }
    // Newest first, so the start width and colour of the look are at the object and the end ones
    // at the oldest point.
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) {
        // A point laid in this frame's step can equal the head. Skipping such repeats avoids
        // segments of no length.
        if (points.empty() || point->position != points.back()) {
            points.push_back(point->position);
        }
    }
    DrawStrip(list, {DrawnMaterial()}, points, look);
}

}  // namespace tactics

#pragma once

#include <deque>

#include "platform/render/renderer.h"

namespace tactics {

/// How a strip of points is drawn: a band that faces the camera, whose width and colour run from
/// the first point to the last.
struct StripLook {
    float startWidth = 1;
    float endWidth = 1;
    /// Scales both widths.
    float widthMultiplier = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;
};

/// Draws a polyline through its points as a band.
class LineRenderer : public Renderer {
public:
    static constexpr int kMaxPositions = 100000;

    StripLook look;
    /// Whether the points are in the world or in the object's own space.
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    /// New points are at the origin. A count outside 0 to kMaxPositions is an error.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    List<Vector3> GetPositions() const { return List<Vector3>(positions_); }
    /// Also sets the count.
    void SetPositions(const List<Vector3>& positions);

    void Draw(DrawList& list) override;

private:
    std::vector<Vector3> positions_;
};

/// Leaves a band behind its object as it moves: each point lives `time` seconds of game time.
class TrailRenderer : public Renderer {
public:
    StripLook look;
    /// Seconds that a point lives.
    float time = 5;
    /// A new point is laid when the object has moved this far from the last one.
    float minVertexDistance = 0.1f;
    /// While false it lays no new points; the old ones still fade.
    bool emitting = true;
    /// Destroys the object when the last point has gone.
    bool autodestruct = false;

    void OnEnable() override;
    void OnDisable() override;

    int PositionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    /// Forgets every point.
    void Clear() { points_.clear(); }
    /// Lays a point where the object is, as the frame does when it has moved.
    void AddPosition(Vector3 position);

    /// One step; the frame calls it for every live trail.
    void Step();

    void Draw(DrawList& list) override;

private:
    struct Point {
        Vector3 position;
        double bornAt;  // game time
    };

    std::deque<Point> points_;  // oldest first
    ListPlace place_;
};

}  // namespace tactics

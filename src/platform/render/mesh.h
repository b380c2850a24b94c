#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/list.h"
#include "platform/render/geometry.h"
#include "platform/render/gpu_copy.h"

namespace tactics {

/// The built-in meshes: one unit across, around the origin. The quad faces -z.
enum class Primitive { Quad, Cube, Sphere };

/// Triangles that stay on the device between frames; a ".mesh" file. What changes every frame is
/// better added to the draw list as plain Geometry.
class Mesh : public Asset {
public:
    /// Shared: change a copy instead.
    static Ref<Mesh> BuiltIn(Primitive primitive);

    const Geometry& GetGeometry() const { return geometry_; }
    /// An index without its vertex, or an unfinished triangle, is an error. Drops the normals.
    void SetGeometry(Geometry geometry);

    // The lists are copies. Set the positions first: a change of their number empties the rest.
    List<Vector3> Positions() const;
    void SetPositions(const List<Vector3>& positions);
    List<int> Triangles() const;
    void SetTriangles(const List<int>& indices);
    List<Vector2> Uv() const;
    void SetUv(const List<Vector2>& uv);
    List<Color> Colors() const;
    void SetColors(const List<Color>& colors);

    /// One a vertex, or none at all.
    const std::vector<Vector3>& Normals() const { return normals_; }
    void SetNormals(const List<Vector3>& normals);
    void RecalculateNormals();

    /// The corners of the box around the vertices, which is always up to date.
    Vector3 BoundsMin() const { return boundsMin_; }
    Vector3 BoundsMax() const { return boundsMax_; }

private:
    friend class GlMeshes;

    void CheckOnePerVertex(int count) const;
    void MeasureBounds();

    Geometry geometry_;
    std::vector<Vector3> normals_;
    Vector3 boundsMin_{0};
    Vector3 boundsMax_{0};
    mutable GpuSlot gpu_;
};

}  // namespace tactics

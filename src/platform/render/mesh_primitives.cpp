/*
 * Builds the shared quad, cube and sphere on first request and keeps them in a service, keyed by
 * kind. Each maker fills a Geometry, hands it to SetGeometry and only then gives the normals,
 * because SetGeometry drops them.
 */
#include <map>
#include <span>

#include "platform/render/mesh.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

constexpr Rect kUnitSquare{-0.5f, -0.5f, 1, 1};

void MakeQuad(Mesh& mesh) {
    Geometry geometry;
    geometry.AddQuad(kUnitSquare);
    mesh.SetGeometry(std::move(geometry));
    mesh.RecalculateNormals();
}

void MakeCube(Mesh& mesh) {
    constexpr Vector3 kFaceTurns[] = {{0, 0, 0},   {0, 90, 0}, {0, 180, 0},
                                      {0, 270, 0}, {90, 0, 0}, {270, 0, 0}};
    Geometry geometry;
    for (const Vector3& turn : kFaceTurns) {
        geometry.AddQuad(kUnitSquare);
        // Moves the newest face half a unit back along kForward, then turns it about the origin
        // into its place. Faces share no vertices, so the recalculated normals stay flat up to the
        // edges.
        for (Vertex& corner : std::span(geometry.vertices).last(4)) {
            corner.position = FromEuler(turn) * (corner.position - kForward / 2.0f);
        }
    }
    mesh.SetGeometry(std::move(geometry));
    mesh.RecalculateNormals();
}

/// The texture is a map by longitude and latitude, with its middle towards -z.
void MakeSphere(Mesh& mesh) {
    constexpr uint32_t kColumns = 48, kRows = 24;
    Geometry geometry;
    List<Vector3> normals;
    for (uint32_t row = 0; row <= kRows; ++row) {
        // Both ends are included: column 48 lies where column 0 does but has u = 1 instead of 0,
        // so the texture closes without a seam. That makes 49 * 25 = 1225 vertices.
        for (uint32_t column = 0; column <= kColumns; ++column) {
            const Vector2 uv = Vector2(column, row) / Vector2(kColumns, kRows);
            const Vector3 outward = FromEuler({90 - uv.y * 180, -uv.x * 360, 0}) * kForward;
            const auto here = static_cast<uint32_t>(geometry.vertices.size());
            const uint32_t above = here + kColumns + 1;
            geometry.vertices.push_back({outward / 2.0f, {}, uv});
            normals.Add(outward);
            if (row < kRows && column < kColumns) {
                geometry.indices.insert(geometry.indices.end(),
                                        {here, above, above + 1, above + 1, here + 1, here});
            }
        }
    }
    mesh.SetGeometry(std::move(geometry));
    // The outward directions are exact normals and agree on both sides of the seam, where
    // recalculated ones would see only the triangles of one side.
    mesh.SetNormals(normals);
}

struct BuiltInMeshes {
    std::map<Primitive, Ref<Mesh>> made;
};

}  // namespace

Ref<Mesh> Mesh::BuiltIn(Primitive primitive) {
    // A reference into the map, so the assignment below fills the entry itself.
    Ref<Mesh>& mesh = Service<BuiltInMeshes>().made[primitive];
    if (!mesh) {
        mesh = New<Mesh>();
        const auto make = primitive == Primitive::Cube     ? MakeCube
                          : primitive == Primitive::Sphere ? MakeSphere
                                                           : MakeQuad;
        make(*mesh);
    }
    return mesh;
}

}  // namespace tactics

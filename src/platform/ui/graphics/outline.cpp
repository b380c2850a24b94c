/*
 * Draws shadows and outlines by adding shifted, recoloured copies of a graphic's vertices to its
 * own mesh. OnRefresh marks the vertices dirty when a setting differs from the last one seen, and
 * each ModifyMesh hands its directions to AddCopiesBehind, which does the work for both classes.
 */
#include "platform/ui/graphics/outline.h"

#include "platform/core/error.h"

namespace tactics {
namespace {

/// Stacked effects multiply.
constexpr size_t kMaxVertices = 1 << 20;

}  // namespace

void Shadow::OnRefresh() {
    if (Update<ShadowLook>(seen_, *this)) {
        SetVerticesDirty();
    }
}

void Shadow::ModifyMesh(Geometry& mesh) {
    constexpr Vector2 kDirections[] = {{1, 1}};
    AddCopiesBehind(mesh, kDirections);
}

void Outline::ModifyMesh(Geometry& mesh) {
    constexpr Vector2 kDirections[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    AddCopiesBehind(mesh, kDirections);
}

void Shadow::AddCopiesBehind(Geometry& mesh, std::span<const Vector2> directions) const {
    const size_t vertexCount = mesh.vertices.size();
    const size_t indexCount = mesh.indices.size();
    // Four directions turn 1000 vertices into 5000, and a second outline turns those into 25000.
    // The check runs before the mesh is touched.
    if (vertexCount * (directions.size() + 1) > kMaxVertices) {
        throw Error("\"{}\" has too many vertices for another shadow or outline", Owner().Name());
    }
    // Each round leaves the original at the end and turns the one before into a copy.
    for (const Vector2& direction : directions) {
        const size_t first = mesh.vertices.size() - vertexCount;
        for (size_t i = first; i < first + vertexCount; ++i) {
            mesh.vertices.push_back(mesh.vertices[i]);
            // Taken after the push, which may move the vertices in memory.
            Vertex& copy = mesh.vertices[i];
            const float alpha = useGraphicAlpha ? copy.color.ToColor().a : 1;
            copy.color = Color32::From(effectColor * Color{1, 1, 1, alpha});
            copy.position += Vector3(effectDistance * direction, 0);
        }
        // These indices come last and point at the original, so it is drawn over its copies.
        for (size_t i = 0; i < indexCount; ++i) {
            mesh.indices.push_back(mesh.indices[i] + static_cast<uint32_t>(first + vertexCount));
        }
    }
}

}  // namespace tactics

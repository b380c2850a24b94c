/*
 * The setters here check their input, store it and reset gpu_, the slot for the device's copy, so
 * that the device does not go on with old data. The getters build new lists, so a caller edits a
 * list and sets it again to change the mesh. Positions come first, because their number is what
 * triangles, uvs, colours and normals are checked against. The bounds are measured again whenever
 * positions change.
 */
#include "platform/render/mesh.h"

#include <glm/common.hpp>

#include "platform/core/error.h"

namespace tactics {
namespace {

template <class T, class Read>
List<T> Column(const std::vector<Vertex>& vertices, Read read) {
    ListStore<T> column(vertices.size());
    std::ranges::transform(vertices, column.begin(), read);
    return List<T>(std::move(column));
}

void CheckTriangles(const std::vector<uint32_t>& indices, size_t vertexCount) {
    if (indices.size() % 3 != 0) {
        throw Error("{} indices do not make whole triangles", indices.size());
    }
    // The test for empty comes first because the maximum of an empty range is undefined. With 4
    // vertices the highest index that passes is 3.
    if (!indices.empty() && std::ranges::max(indices) >= vertexCount) {
        throw Error("a triangle names a vertex that the mesh lacks");
    }
}

}  // namespace

void Mesh::SetGeometry(Geometry geometry) {
    // Runs before anything is stored, so a refused geometry leaves the mesh as it was.
    CheckTriangles(geometry.indices, geometry.vertices.size());
    geometry_ = std::move(geometry);
    normals_.clear();
    MeasureBounds();
    gpu_.reset();
}

List<Vector3> Mesh::Positions() const {
    return Column<Vector3>(geometry_.vertices, &Vertex::position);
}

void Mesh::SetPositions(const List<Vector3>& positions) {
    if (positions.View().size() != geometry_.vertices.size()) {
        // Another count starts over with default vertices and no triangles, since the old indices
        // could point past the new end. With the same count, triangles, uvs, colours and normals
        // all stay.
        SetGeometry({std::vector<Vertex>(positions.Count()), {}});
    }
    for (int i = 0; i < positions.Count(); ++i) {
        geometry_.vertices[i].position = positions.At(i);
    }
    MeasureBounds();
    gpu_.reset();
}

List<int> Mesh::Triangles() const {
    return List<int>(ListStore<int>(geometry_.indices.begin(), geometry_.indices.end()));
}

void Mesh::SetTriangles(const List<int>& indices) {
    // A negative index wraps to a huge unsigned one, -1 to 4294967295, and so fails the range
    // check.
    std::vector<uint32_t> checked(indices.View().begin(), indices.View().end());
    CheckTriangles(checked, geometry_.vertices.size());
    geometry_.indices = std::move(checked);
    gpu_.reset();
}

List<Vector2> Mesh::Uv() const {
    return Column<Vector2>(geometry_.vertices, &Vertex::uv);
}

void Mesh::SetUv(const List<Vector2>& uv) {
    CheckOnePerVertex(uv.Count());
    for (int i = 0; i < uv.Count(); ++i) {
        geometry_.vertices[i].uv = uv.At(i);
    }
    gpu_.reset();
}

List<Color> Mesh::Colors() const {
    return Column<Color>(geometry_.vertices, [](const Vertex& v) { return v.color.ToColor(); });
}

void Mesh::SetColors(const List<Color>& colors) {
    CheckOnePerVertex(colors.Count());
    for (int i = 0; i < colors.Count(); ++i) {
        geometry_.vertices[i].color = Color32::From(colors.At(i));
    }
    gpu_.reset();
}

void Mesh::SetNormals(const List<Vector3>& normals) {
    // An empty list is let through and takes the normals away.
    if (!normals.IsEmpty()) {
        CheckOnePerVertex(normals.Count());
    }
    normals_.assign(normals.View().begin(), normals.View().end());
    gpu_.reset();
}

void Mesh::RecalculateNormals() {
    const auto& [vertices, indices] = geometry_;
    normals_.assign(vertices.size(), Vector3(0));
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]].position;
        const Vector3 normal = Normalized(glm::cross(vertices[indices[i + 1]].position - a,
                                                     vertices[indices[i + 2]].position - a));
        // Unit normals are summed, so each triangle counts alike whatever its area. A vertex
        // between faces towards +x and +y ends near (0.71, 0.71, 0).
        for (size_t corner = i; corner < i + 3; ++corner) {
            normals_[indices[corner]] += normal;
        }
    }
    std::ranges::transform(normals_, normals_.begin(), &Normalized<Vector3>);
    gpu_.reset();
}

void Mesh::CheckOnePerVertex(int count) const {
    if (static_cast<size_t>(count) != geometry_.vertices.size()) {
        throw Error("{} values do not go with {} vertices", count, geometry_.vertices.size());
    }
}

void Mesh::MeasureBounds() {
    // Starts at a vertex, not at zero, so that the box need not reach the origin.
    boundsMin_ = boundsMax_ =
        geometry_.vertices.empty() ? Vector3(0) : geometry_.vertices.front().position;
    for (const Vertex& vertex : geometry_.vertices) {
        boundsMin_ = glm::min(boundsMin_, vertex.position);
        boundsMax_ = glm::max(boundsMax_, vertex.position);
    }
}

}  // namespace tactics

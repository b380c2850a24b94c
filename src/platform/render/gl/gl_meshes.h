#pragma once

#include <span>

#include "platform/render/gl/gl_name.h"
#include "platform/render/mesh.h"

namespace tactics {

/// Triangles on the device, laid out as the shaders' attributes expect.
class GlTriangles : public GlCopy {
public:
    /// With slots, each vertex also has the slot of its draw (DrawList::VertexSlots).
    explicit GlTriangles(bool hasSlots = false);

    /// Replaces what it holds, and binds it.
    void Fill(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage);
    void FillSlots(std::span<const uint8_t> slots);
    void AddNormals(std::span<const Vector3> normals);
    void Bind() const { glBindVertexArray(layout_); }

private:
    GlVertexArrayName layout_;
    GlBufferName vertices_;
    GlBufferName indices_;
    GlBufferName normals_;
    GlBufferName slots_;
};

/// Keeps the device's copies of meshes.
class GlMeshes {
public:
    static void Bind(const Mesh& mesh);
};

}  // namespace tactics

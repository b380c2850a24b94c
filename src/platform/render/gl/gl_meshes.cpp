/*
 * Holds triangles in GL buffers and describes their layout to the shaders in a vertex array. The
 * constructor records the layout while the buffers are still empty, and Fill, FillSlots and
 * AddNormals later replace contents without changing buffer names, so the layout stays valid.
 * GlMeshes::Bind makes a mesh's copy on first use in a context and binds it.
 */
#include "platform/render/gl/gl_meshes.h"

#include <cstddef>

namespace tactics {
namespace {

// The order sets the attribute locations, from 0 for position to 5 for slot, so shaders must agree
// with it.
enum Attribute : GLuint { kPosition, kColor, kUv, kUv2, kNormal, kSlot };

// Records the buffer now bound to GL_ARRAY_BUFFER in the vertex array now bound, so both must be
// bound first. Types other than float are normalised: a colour byte of 255 reaches the shader as
// 1.0.
void Describe(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          // GL takes an offset into the bound buffer as a pointer.
                          reinterpret_cast<const void*>(offset));  // NOLINT(*-no-int-to-ptr)
}

template <class T>
void Upload(GLenum kind, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

// CopyIn makes this once for a slot and context, so later changes to the mesh don't show until the
// slot is emptied.
struct MeshCopy : GlTriangles {
    explicit MeshCopy(const Mesh& mesh) {
        Fill(mesh.GetGeometry().vertices, mesh.GetGeometry().indices, GL_STATIC_DRAW);
        if (!mesh.Normals().empty()) {
            AddNormals(mesh.Normals());
        }
    }
};

}  // namespace

// The constant normal is state of the context, not of this vertex array, and counts wherever
// kNormal has no array enabled.
GlTriangles::GlTriangles(bool hasSlots) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Describe(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Describe(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Describe(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Describe(kUv2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv2));
    // Triangles without normals face the usual camera.
    glVertexAttrib3f(kNormal, 0, 0, -1);
    if (hasSlots) {
        glBindBuffer(GL_ARRAY_BUFFER, slots_);
        glEnableVertexAttribArray(kSlot);
        glVertexAttribIPointer(kSlot, 1, GL_UNSIGNED_BYTE, 1, nullptr);
    }
}

void GlTriangles::Fill(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                       GLenum usage) {
    // The binding of the index buffer belongs to the vertex array, so without this the upload
    // would change whichever one was bound before.
    Bind();
    Upload(GL_ARRAY_BUFFER, vertices_, vertices, usage);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, usage);
}

void GlTriangles::FillSlots(std::span<const uint8_t> slots) {
    Upload(GL_ARRAY_BUFFER, slots_, slots, GL_STREAM_DRAW);
}

// Needs one normal for each vertex, in the same order. Enabling the array replaces the constant
// normal for this layout.
void GlTriangles::AddNormals(std::span<const Vector3> normals) {
    Bind();
    Upload(GL_ARRAY_BUFFER, normals_, normals, GL_STATIC_DRAW);
    Describe(kNormal, 3, GL_FLOAT, sizeof(Vector3), 0);
}

void GlMeshes::Bind(const Mesh& mesh) {
    CopyIn<MeshCopy>(mesh.gpu_, mesh).Bind();
}

}  // namespace tactics

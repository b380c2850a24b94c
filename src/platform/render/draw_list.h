#pragma once

#include <optional>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace tactics {

class Camera;

/// What a draw list is seen through.
struct View {
    /// Null for the overlay, whose world is the screen's pixels, and for blits.
    const Camera* camera = nullptr;
    Matrix worldToClip{1};
    Vector2 pixelSize{1};
    Vector3 position{0};
    Vector3 right = kRight;
    Vector3 up = kUp;
    Vector3 forward = kForward;
};

/// What triangles are drawn with. The list is drawn as soon as it is built, with no script in
/// between, so it borrows these.
struct Paint {
    static constexpr int kEveryPass = -1;

    /// Without one nothing is drawn.
    const Material* material = nullptr;
    /// Stands in for the material's "_MainTex". With neither, the texture is white.
    const Texture* texture = nullptr;
    int pass = kEveryPass;

    bool operator==(const Paint&) const = default;
    /// The same texture and pass, and materials that draw alike.
    bool DrawsLike(const Paint& other) const {
        return texture == other.texture && pass == other.pass &&
               (material == other.material ||
                (material && other.material && material->DrawsLike(*other.material)));
    }
};

/// How triangles stand to the sprite masks: areas of the picture that are marked apart from the
/// masks that PushMask opens, and last until the picture's stencil is cleared.
enum class SpriteMasking {
    None,
    /// Drawn only inside the sprite masks.
    VisibleInside,
    /// Not drawn; where their material covers (a mask material) becomes inside the sprite masks.
    Mark,
};

/// One picture's triangles in the order of drawing. Neighbours with the same clip and mask merge
/// into one draw call when they are painted alike, or when their materials differ only in their
/// main texture and the numbers that the shader declares: those become slots of the draw, up to
/// kDrawSlots, and each vertex knows its slot. Building it involves no graphics device.
class DrawList {
public:
    /// Triangles of one slot that follow each other.
    struct Run {
        int slot;
        uint32_t firstIndex;
        uint32_t indexCount;
    };

    struct Batch {
        /// That of the first slot.
        Paint paint;
        std::optional<Rect> clip;  // in pixels
        std::optional<Stencil> stencil;
        /// Null: the indices are those of the list's own triangles, which are in world space.
        const Mesh* mesh = nullptr;
        Matrix toWorld{1};
        int layer = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        // In Slots() and Runs().
        uint32_t firstSlot = 0;
        uint32_t slotCount = 1;
        uint32_t firstRun = 0;
        uint32_t runCount = 0;
    };

    /// Empties the list but keeps its memory.
    void Begin(const View& view);
    const View& GetView() const { return view_; }

    /// Copies the triangles.
    void Add(const Paint& paint, const Geometry& geometry, const Matrix& toWorld);
    /// For triangles that are in world space already.
    void Add(const Paint& paint, const Geometry& geometry);
    /// Room for that many quads in world space, four vertices each, to be filled in at once. Empty
    /// if the paint draws nothing.
    std::span<Vertex> AddQuads(const Paint& paint, size_t count);
    /// A draw call of its own. `layer` picks the light.
    void Add(const Paint& paint, const Mesh& mesh, const Matrix& toWorld, int layer);

    /// Until the matching pop, draws only within the upright box around this rectangle on screen.
    void PushClip(Rect area, const Matrix& toWorld);
    void PopClip() { clips_.pop_back(); }

    /// Until the matching pop, which takes the same arguments, draws only where these triangles'
    /// alpha is above 0. They do not show themselves. Masks nest.
    void PushMask(const Texture* texture, const Geometry& geometry, const Matrix& toWorld);
    void PopMask(const Texture* texture, const Geometry& geometry, const Matrix& toWorld);
    /// For the triangles added from now on, within the masks above too.
    void SetSpriteMasking(SpriteMasking masking);

    const std::vector<Batch>& Batches() const { return batches_; }
    std::span<const Vertex> Vertices() const { return {vertices_.data(), vertexCount_}; }
    std::span<const uint32_t> Indices() const { return {indices_.data(), indexCount_}; }
    /// One a vertex: its slot in its batch.
    std::span<const uint8_t> VertexSlots() const { return {vertexSlots_.data(), vertexCount_}; }
    std::span<const Paint> Slots(const Batch& batch) const {
        return std::span(slots_).subspan(batch.firstSlot, batch.slotCount);
    }
    /// A batch's triangles slot by slot, in order, for a device that draws them apart.
    std::span<const Run> Runs(const Batch& batch) const {
        return std::span(runs_).subspan(batch.firstRun, batch.runCount);
    }

private:
    struct Room {
        Vertex* vertices;
        uint32_t* indices;
        uint32_t firstVertex;
    };

    Batch NewBatch(const Paint& paint);
    /// The slot of the last batch that can take this paint, if there is one.
    std::optional<int> SlotFor(const Paint& paint);
    Room Reserve(const Paint& paint, size_t vertexCount, size_t indexCount);
    std::span<Vertex> Append(const Paint& paint, const Geometry& geometry);
    void ChangeMask(StencilWrite write, const Texture* texture, const Geometry& geometry,
                    const Matrix& toWorld);

    View view_;
    std::vector<Batch> batches_;
    std::vector<Paint> slots_;
    std::vector<Run> runs_;
    // These only grow, so that adding does not clear memory that is about to be written.
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<uint8_t> vertexSlots_;
    size_t vertexCount_ = 0;
    size_t indexCount_ = 0;
    std::vector<Rect> clips_;
    void UpdateStencil();

    int maskDepth_ = 0;
    SpriteMasking spriteMasking_ = SpriteMasking::None;
    std::optional<Stencil> stencil_;
};

}  // namespace tactics

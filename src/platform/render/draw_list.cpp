/*
 * Collects one picture's triangles into batches in drawing order. The Add methods and AddQuads
 * check the paint; list triangles then go through Reserve, which asks SlotFor whether the last
 * batch can take them and otherwise starts a new one, while a mesh gets a batch to itself. Batches
 * refer to ranges in shared arrays of slots, runs, vertices and indices. The open clip and the
 * current stencil are copied into a batch when it starts, so they must be set before the triangles
 * are added, and Begin must come before all of it.
 */
#include "platform/render/draw_list.h"

#include <glm/common.hpp>

namespace tactics {
namespace {

// The stencil's top bit marks the sprite masks; the others count the open masks.
constexpr int kSpriteMaskBit = 0x80;
// Seven bits, so at most 127 masks can be open at once.
constexpr int kMaskDepthBits = 0x7F;

bool IsDrawable(const Paint& paint) {
    return paint.material && paint.material->shader;
}

// Claims `count` elements after those in use and returns the first. Storage grows to one and a
// half times the need: with 90 of 100 used, claiming 30 resizes it to 180, returns element 90 and
// leaves 120 in use. Growing moves the storage, so pointers from earlier calls may then be
// invalid.
template <class T>
T* Extend(std::vector<T>& storage, size_t& used, size_t count) {
    if (used + count > storage.size()) {
        storage.resize((used + count) * 3 / 2);
    }
    return storage.data() + std::exchange(used, used + count);
}

}  // namespace

void DrawList::Begin(const View& view) {
    view_ = view;
    batches_.clear();
    slots_.clear();
    runs_.clear();
    clips_.clear();
    vertexCount_ = indexCount_ = 0;
    maskDepth_ = 0;
    spriteMasking_ = SpriteMasking::None;
    stencil_.reset();
}

// The paint becomes the batch's slot 0. The batch still has no run; the caller must store it and
// add one at once, because SlotFor reads the last run as the last batch's.
DrawList::Batch DrawList::NewBatch(const Paint& paint) {
    slots_.push_back(paint);
    return {.paint = paint,
            .clip = clips_.empty() ? std::nullopt : std::optional(clips_.back()),
            .stencil = stencil_,
            .firstIndex = static_cast<uint32_t>(indexCount_),
            .firstSlot = static_cast<uint32_t>(slots_.size() - 1),
            .firstRun = static_cast<uint32_t>(runs_.size())};
}

// Looks only at the last batch, since joining an earlier one would change the drawing order. It
// may also add the paint as a new slot of that batch.
std::optional<int> DrawList::SlotFor(const Paint& paint) {
    if (batches_.empty()) {
        return std::nullopt;
    }
    Batch& last = batches_.back();
    // A mesh batch has its own indices and cannot take more. Clip and stencil belong to the whole
    // draw call, so both must match.
    if (last.mesh || last.stencil != stencil_ ||
        (clips_.empty() ? last.clip.has_value() : last.clip != clips_.back())) {
        return std::nullopt;
    }
    // The slot drawn last is the likeliest.
    const int latest = runs_.back().slot;
    const std::span<const Paint> slots = Slots(last);
    if (slots[latest].DrawsLike(paint)) {
        return latest;
    }
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (slots[slot].DrawsLike(paint)) {
            return slot;
        }
    }
    // A draw of several passes draws every slot in one before the next; apart, each would have
    // drawn all its passes in turn.
    const Material& first = *last.paint.material;
    const bool isOnePass = paint.pass != Paint::kEveryPass || first.shader->Passes().size() == 1;
    if (std::ssize(slots) < kDrawSlots && paint.pass == last.paint.pass && isOnePass &&
        paint.material->SharesDrawsWith(first)) {
        slots_.push_back(paint);
        // The old count is the new slot's index: a batch with slots 0 and 1 returns 2.
        return static_cast<int>(last.slotCount++);
    }
    return std::nullopt;
}

DrawList::Room DrawList::Reserve(const Paint& paint, size_t vertexCount, size_t indexCount) {
    std::optional<int> slot = SlotFor(paint);
    if (!slot) {
        batches_.push_back(NewBatch(paint));
        slot = 0;
    }
    Batch& batch = batches_.back();
    // The count is tested first, because until the batch has a run the last one belongs to another
    // batch, or there is none. Quads of slots 0, 0, 1, 0 make three runs, of 12, 6 and 6 indices.
    if (batch.runCount == 0 || runs_.back().slot != *slot) {
        runs_.push_back({*slot, static_cast<uint32_t>(indexCount_), 0});
        ++batch.runCount;
    }
    runs_.back().indexCount += indexCount;
    batch.indexCount += indexCount;
    // Read before Extend moves the count on.
    const auto firstVertex = static_cast<uint32_t>(vertexCount_);
    Vertex* vertices = Extend(vertices_, vertexCount_, vertexCount);
    // Sized to the storage, not to the vertices in use, so it grows only when that does.
    if (vertexSlots_.size() < vertices_.size()) {
        vertexSlots_.resize(vertices_.size());
    }
    // A slot is kept in one byte, so kDrawSlots must not exceed 256.
    std::fill_n(vertexSlots_.data() + firstVertex, vertexCount, static_cast<uint8_t>(*slot));
    return {vertices, Extend(indices_, indexCount_, indexCount), firstVertex};
}

std::span<Vertex> DrawList::Append(const Paint& paint, const Geometry& geometry) {
    if (!IsDrawable(paint) || geometry.indices.empty()) {
        return {};
    }
    const Room room = Reserve(paint, geometry.vertices.size(), geometry.indices.size());
    std::ranges::copy(geometry.vertices, room.vertices);
    // Indices count from the geometry's own first vertex and are shifted to its place in the list:
    // index 2 becomes 102 after 100 earlier vertices.
    std::ranges::transform(geometry.indices, room.indices,
                           [first = room.firstVertex](uint32_t index) { return first + index; });
    return {room.vertices, geometry.vertices.size()};
}

void DrawList::Add(const Paint& paint, const Geometry& geometry, const Matrix& toWorld) {
    // A copy cannot alias the vertices.
    const Matrix matrix = toWorld;  // NOLINT(performance-unnecessary-copy-initialization)
    for (Vertex& vertex : Append(paint, geometry)) {
        vertex.position = MultiplyPoint(matrix, vertex.position);
    }
}

void DrawList::Add(const Paint& paint, const Geometry& geometry) {
    Append(paint, geometry);
}

std::span<Vertex> DrawList::AddQuads(const Paint& paint, size_t count) {
    if (!IsDrawable(paint) || count == 0) {
        return {};
    }
    Room room = Reserve(paint, count * 4, count * 6);
    // Two triangles share the edge from corner 0 to corner 2, so callers must fill the vertices in
    // order around the quad. A quad at vertex 4 gets the indices 4, 5, 6, 6, 7, 4.
    for (size_t quad = 0; quad < count; ++quad, room.firstVertex += 4) {
        for (const uint32_t corner : {0, 1, 2, 2, 3, 0}) {
            *room.indices++ = room.firstVertex + corner;
        }
    }
    return {room.vertices, count * 4};
}

void DrawList::Add(const Paint& paint, const Mesh& mesh, const Matrix& toWorld, int layer) {
    if (!IsDrawable(paint) || mesh.GetGeometry().indices.empty()) {
        return;
    }
    Batch& batch = batches_.emplace_back(NewBatch(paint));
    batch.mesh = &mesh;
    batch.toWorld = toWorld;
    batch.layer = layer;
    // Counts within the mesh's own indices, so it replaces the list position that NewBatch filled
    // in. The single run covers the whole mesh.
    batch.firstIndex = 0;
    batch.indexCount = mesh.GetGeometry().indices.size();
    runs_.push_back({0, 0, batch.indexCount});
    batch.runCount = 1;
}

void DrawList::PushClip(Rect area, const Matrix& toWorld) {
    const Matrix toClip = view_.worldToClip * toWorld;
    // Starts inside out, so that the first corner sets both ends.
    Vector2 low = view_.pixelSize, high(0);
    for (const float x : {area.x, area.Max().x}) {
        for (const float y : {area.y, area.Max().y}) {
            const Vector4 clip = toClip * Vector4(x, y, 0, 1);
            const Vector2 viewport = Vector2(clip) / clip.w / 2.0f + 0.5f;
            const Vector2 pixel =
                Vector2(Clamp01(viewport.x), Clamp01(viewport.y)) * view_.pixelSize;
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
    }
    // Each entry is already cut to the one around it, so a pop only has to drop the last.
    if (!clips_.empty()) {
        low = glm::max(low, clips_.back().Min());
        high = glm::min(high, clips_.back().Max());
    }
    // Edges are rounded rather than the size, so areas that share an edge still meet. Areas that
    // do not overlap get size 0: low 150 and high 100 would otherwise give -50.
    low = glm::round(low);
    const Vector2 size = glm::max(glm::round(high) - low, Vector2(0));
    clips_.push_back({low.x, low.y, size.x, size.y});
}

void DrawList::PushMask(const Texture* texture, const Geometry& geometry, const Matrix& toWorld) {
    ChangeMask(StencilWrite::Increment, texture, geometry, toWorld);
}

void DrawList::PopMask(const Texture* texture, const Geometry& geometry, const Matrix& toWorld) {
    ChangeMask(StencilWrite::Decrement, texture, geometry, toWorld);
}

// A pixel's count of open masks is the number of those that cover it.
void DrawList::ChangeMask(StencilWrite write, const Texture* texture, const Geometry& geometry,
                          const Matrix& toWorld) {
    // Touches only pixels whose count equals the open masks, so a nested mask counts only inside
    // the outer ones. Opening a second turns 1 into 2 where it covers; closing it turns those 2s
    // back into 1, which is why a pop needs the same triangles. The sprite mask bit is neither
    // compared nor written.
    stencil_ = {Comparison::Equal, maskDepth_, write, kMaskDepthBits, kMaskDepthBits};
    Add({Material::BuiltIn(kMaskShader).Get(), texture}, geometry, toWorld);
    maskDepth_ += write == StencilWrite::Increment ? 1 : -1;
    // Needs the new depth, and ends the counting stencil before ordinary triangles follow.
    UpdateStencil();
}

void DrawList::SetSpriteMasking(SpriteMasking masking) {
    spriteMasking_ = masking;
    UpdateStencil();
}

void DrawList::UpdateStencil() {
    // With no mask open the count is left out of the comparison.
    const int depthBits = maskDepth_ > 0 ? kMaskDepthBits : 0;
    switch (spriteMasking_) {
        case SpriteMasking::None:
            stencil_ = maskDepth_ > 0 ? std::optional(Stencil{Comparison::Equal, maskDepth_,
                                                              StencilWrite::Keep, depthBits})
                                      : std::nullopt;
            break;
        case SpriteMasking::VisibleInside:
            // Needs the top bit as well as the count: with two masks open a pixel must hold 0x82.
            stencil_ = {Comparison::Equal, kSpriteMaskBit | maskDepth_, StencilWrite::Keep,
                        kSpriteMaskBit | depthBits};
            break;
        case SpriteMasking::Mark:
            // The top bit is in the reference for writing, but not compared. With one mask open, a
            // pixel holding 0x01 matches on its count and becomes 0x81, the count untouched.
            stencil_ = {Comparison::Equal, kSpriteMaskBit | maskDepth_, StencilWrite::Replace,
                        depthBits, kSpriteMaskBit};
            break;
    }
}

}  // namespace tactics

#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace tactics {

/// A colour as vertices and pixels hold it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color32 From(Color color) {
        return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t Channel(float value) {
        // Never negative once clamped, so the cast rounds.
        return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f);  // NOLINT(*-incorrect-roundings)
    }
};

struct Vertex {
    Vector3 position{0};
    Color32 color{};
    Vector2 uv{0};  // (0, 0) is a texture's bottom left corner
    Vector2 uv2{0};
};

/// The texture coordinates of a whole texture.
constexpr Rect kWholeTexture{0, 0, 1, 1};
/// Of the unit square, in the order in which quads list them.
constexpr Vector2 kQuadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

/// Triangles. Their front is the side from which they run clockwise.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three a triangle, each below the number of vertices

    /// Keeps the memory.
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// At z 0, with the corners bottom left, top left, top right, bottom right.
    void AddQuad(Rect area, Rect uv = kWholeTexture, Color32 color = {}) {
        const Vector2 low = area.Min(), high = area.Max();
        AddQuad({{low.x, low.y, 0}, color, uv.Min()},
                {{low.x, high.y, 0}, color, {uv.x, uv.Max().y}},
                {{high.x, high.y, 0}, color, uv.Max()},
                {{high.x, low.y, 0}, color, {uv.Max().x, uv.y}});
    }
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const auto first = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
};

}  // namespace tactics

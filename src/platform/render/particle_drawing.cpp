/*
 * Turns living particles into camera-facing quads in the draw list, four vertices for each, with a
 * generated dot as the texture when the material brings none. Draw only reads the particle
 * columns; Step has already moved and aged them.
 */
#include <cmath>

#include "platform/render/particles.h"
#include "platform/render/texture.h"

namespace tactics {

const Texture& DefaultParticleTexture() {
    static const Ref<Texture> dot = [] {
        constexpr int kSide = 32;
        Ref<Texture> texture = New<Texture>(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float distance =
                    glm::length(Vector2(x + 0.5f, y + 0.5f) / float(kSide) * 2.0f - 1.0f);
                const float fade = Clamp01(1 - distance);
                // A smooth step from rim to centre, level at both ends: half way out, fade is 0.5
                // and alpha 0.25 * 2 = 0.5. Past the rim the clamp gives 0, so the corners are
                // clear.
                texture->SetPixel(x, y, Color(1, 1, 1, fade * fade * (3 - 2 * fade)));
            }
        }
        return texture;
    }();
    return *dot;
}

void ParticleSystem::Draw(DrawList& list) {
    if (ages_.empty()) {
        return;
    }
    const Material* material = DrawnMaterial();
    const bool hasTexture = material && material->GetTexture(kMainTexture);
    const std::span<Vertex> quads =
        list.AddQuads({material, hasTexture ? nullptr : &DefaultParticleTexture()}, ages_.size());
    if (quads.empty()) {
        return;
    }
    const View& view = list.GetView();
    const bool isLocal = simulationSpace == ParticleSpace::Local;
    const Matrix& toWorld = Owner().LocalToWorld();
    // Only the x scale counts, without its sign, so a mirrored or unevenly scaled object still has
    // square particles.
    const float scale = isLocal ? std::abs(Owner().WorldScale().x) : 1;
    for (size_t i = 0; i < ages_.size(); ++i) {
        const float life = ages_[i] / lifetimes_[i];
        const float size =
            sizes_[i] * scale * (sizeOverLifetime ? sizeOverLifetime->Evaluate(life) : 1);
        Color color = startColor;
        if (colorOverLifetime) {
            color = color * colorOverLifetime->Evaluate(life);
        }
        const Color32 tint = Color32::From(color);
        const float turn = rotations_[i] * kRadiansPerDegree;
        // Turns the view's axes within its plane: at 90 degrees, right becomes view.up and up
        // becomes -view.right.
        const Vector3 right = (view.right * std::cos(turn) + view.up * std::sin(turn)) * size;
        const Vector3 up = (view.up * std::cos(turn) - view.right * std::sin(turn)) * size;
        const Vector3 centre = isLocal ? MultiplyPoint(toWorld, positions_[i]) : positions_[i];
        for (size_t corner = 0; corner < 4; ++corner) {
            // Corners from 0 to 1 become offsets from -0.5 to 0.5, so size is the full edge of the
            // quad.
            const Vector2 at = kQuadCorners[corner] - 0.5f;
            quads[i * 4 + corner] = {centre + right * at.x + up * at.y, tint, kQuadCorners[corner],
                                     kQuadCorners[corner]};
        }
    }
}

}  // namespace tactics

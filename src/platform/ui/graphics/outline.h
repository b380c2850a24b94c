#pragma once

#include <span>

#include "platform/ui/graphics/graphic.h"

namespace tactics {

struct ShadowLook {
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    /// Whether the copies fade with the graphic's own colour.
    bool useGraphicAlpha = true;

    bool operator==(const ShadowLook&) const = default;
};

/// Puts one shifted copy of the graphic behind it.
class Shadow : public MeshEffect, public ShadowLook {
public:
    void OnRefresh() override;
    void ModifyMesh(Geometry& mesh) override;

protected:
    /// One for each factor of the distance.
    void AddCopiesBehind(Geometry& mesh, std::span<const Vector2> directions) const;

private:
    ShadowLook seen_;
};

/// Puts four copies behind the graphic, one towards each corner.
class Outline : public Shadow {
public:
    void ModifyMesh(Geometry& mesh) override;
};

}  // namespace tactics

/*
 * Gives drawing tests a scene of one camera and flat coloured squares whose areas are given in
 * screen pixels. The squares share one white sprite, made on first use, and differ in place, scale
 * and tint.
 */
#pragma once

#include "platform/render/basic_renderers.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "support/drawn_test.h"

namespace tactics {

/// A screen of 64 by 64 with a camera at z -10, on which a unit is a pixel.
class Stage : public DrawnTest {
protected:
    Stage() : camera(AddCamera()) {}

    Handle<Camera> AddCamera() {
        // An orthographic size of 32 is half the height, so the view spans 0 to 64 on both axes
        // around (32, 32).
        return Spawn(R"({"position": [32, 32, -10], "components": [{"type": "Camera",
            "orthographic": true, "orthographicSize": 32, "farClipPlane": 20.3}]})")
            ->GetComponent<Camera>();
    }

    Handle<SpriteRenderer> AddSquare(Rect area, const char* color, int order = 0, float z = 0) {
        if (!white_) {
            const Ref<Texture> texture = New<Texture>(1, 1);
            texture->SetPixel(0, 0, kWhite);
            // With its pivot at the corner and one unit to a pixel, the sprite fills an area by
            // position and scale alone.
            white_ = New<Sprite>(texture, Rect{0, 0, 1, 1}, Vector2(0), 1.0f);
        }
        const Handle<SceneObject> object = SceneObject::Create("Square");
        object->SetPosition({area.Min(), z});
        object->SetLocalScale({area.Size(), 1});
        const Handle<SpriteRenderer> square = object->AddComponent<SpriteRenderer>();
        square->sprite = white_;
        square->color = Color::FromHex(color);
        square->sortingOrder = order;
        return square;
    }

    Handle<Camera> camera;
    Graphics& graphics = Service<Graphics>();

private:
    Ref<Sprite> white_;
};

}  // namespace tactics

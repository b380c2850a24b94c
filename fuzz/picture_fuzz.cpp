// A PNG or JPEG picture with its ".meta" file, as a texture and as a sprite, whose area must lie
// on the picture.
#include "client.h"
#include "files.h"
#include "platform/render/sprite.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartClient();
    const std::string path = "Fuzzed.png";
    fuzz::Files files(fuzz::AsText(data, size), path);
    const Ref<Texture> texture = files.Load<Texture>(path);
    const Ref<Sprite> sprite = files.Load<Sprite>(path);
    // A bad ".meta" file leaves the picture a texture, but no sprite.
    if (sprite && !texture) {
        std::abort();
    }
    if (sprite) {
        const Rect area = sprite->Area();
        const Vector2 side = texture->Size();
        const Rect uv = sprite->Uv();
        if (!(area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
              area.x + area.width <= side.x && area.y + area.height <= side.y) ||
            !(uv.x >= 0 && uv.y >= 0 && uv.x + uv.width <= 1.0001f &&
              uv.y + uv.height <= 1.0001f)) {
            std::abort();
        }
        sprite->Bounds();
    }
    fuzz::ExpectNothingUncaught();
    return 0;
}

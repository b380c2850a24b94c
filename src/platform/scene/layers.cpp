/*
 * Keeps one table of layer names as a service, indexed by layer number and guarded by
 * CheckedLayer.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

struct LayerNames : std::array<std::string, kLayerCount> {
    LayerNames() {
        at(kDefaultLayer) = "Default";
        at(kUiLayer) = "UI";
    }
};

}  // namespace

int CheckedLayer(int layer) {
    // LayerBit gives 0 only outside the range; layer 31 gives the sign bit, which is negative but
    // not 0.
    if (LayerBit(layer) == 0) {
        throw Error("a layer is from 0 to {}, not {}", kLayerCount - 1, layer);
    }
    return layer;
}

void NameLayer(int layer, std::string name) {
    Service<LayerNames>()[CheckedLayer(layer)] = std::move(name);
}

std::string LayerName(int layer) {
    return Service<LayerNames>()[CheckedLayer(layer)];
}

int LayerByName(std::string_view name) {
    const LayerNames& names = Service<LayerNames>();
    const auto* found = std::find(names.begin(), names.end(), name);
    // Unnamed layers hold empty strings, so an empty name would otherwise find layer 1. If two
    // layers share a name, the lower number wins.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace tactics

#pragma once

#include <string>
#include <string_view>

namespace tactics {

constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
constexpr int kUiLayer = 5;

/// A mask with every layer's bit set.
constexpr int kAllLayers = -1;

constexpr int LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? static_cast<int>(1U << layer) : 0;
}

/// Returns the number; one that is no layer is an error.
int CheckedLayer(int layer);

/// "Default" and "UI" are named from the start.
void NameLayer(int layer, std::string name);
std::string LayerName(int layer);
/// -1 for an unknown name.
int LayerByName(std::string_view name);

}  // namespace tactics

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tactics {

/// A pass's own GLSL rewritten for a draw of several slots.
struct SlottedCode {
    std::string common, vertex, fragment;
    /// The numbers that became arrays, one element a slot.
    std::vector<std::string> numbers;
};

/// Each number uniform that the code declares becomes an array read at the slot of the vertex or
/// fragment (`Slot()`), and "texture(_MainTex, uv)" reads the slot's texture. Nothing when the
/// code uses "_MainTex" in any other way, declares a uniform in a form not understood here, or
/// has a vertex stage that does not go through Project, which hands the slot on.
std::optional<SlottedCode> SlotCode(std::string_view common, std::string_view vertex,
                                    std::string_view fragment);

/// What a slotted vertex stage declares in place of "_MainTex".
std::string_view SlotVertexDeclarations();
/// What a slotted fragment stage declares in place of "_MainTex": `Slot()` and `SlotTexture`.
const std::string& SlotFragmentDeclarations();

}  // namespace tactics

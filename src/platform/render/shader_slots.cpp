/*
 * Rewrites shader code so that one draw can carry several paints. Number uniforms become arrays
 * with one element per slot, and a macro under the old name picks the element through Slot(), so
 * the code that uses them stays as written. Reads of _MainTex become calls of SlotTexture.
 * SlotCode returns nothing as soon as a section does not fit these patterns. Its output needs the
 * declarations from the other two functions placed before it, as they define Slot() for each
 * stage.
 */
#include "platform/render/shader_slots.h"

#include <fmt/format.h>

#include <regex>

#include "platform/core/text.h"
#include "platform/render/shader.h"

namespace tactics {
namespace {

// "uniform [precision] type a, b, c;" for the number types that a material sets.
const std::regex kNumberDeclaration(
    R"(^\s*uniform\s+((?:(?:lowp|mediump|highp)\s+)?(?:float|vec2|vec3|vec4))\s+)"
    R"(([A-Za-z_]\w*(?:\s*,\s*[A-Za-z_]\w*)*)\s*;\s*(//.*)?$)");
// Declarations that every slot shares: textures, matrices and integers, which stay as they are.
const std::regex kSharedDeclaration(
    R"(^\s*uniform\s+(?:(?:lowp|mediump|highp)\s+)?)"
    R"((?:sampler2D|mat2|mat3|mat4|int|ivec2|ivec3|ivec4|bool)\s+[\w\s,]*;\s*(//.*)?$)");
const std::regex kUniformWord(R"(\buniform\b)");
const std::regex kMainTextureRead(R"(\btexture\s*\(\s*_MainTex\s*,)");
const std::regex kMainTextureWord(R"(\b_MainTex\b)");

/// Rewrites one section's declarations; false if one is not understood.
bool SlotDeclarations(std::string_view code, std::string& out, std::vector<std::string>& numbers) {
    std::smatch match;
    for (const std::string& line : Split(code, '\n')) {
        if (Trim(line).starts_with("//") || !std::regex_search(line, kUniformWord) ||
            std::regex_match(line, kSharedDeclaration)) {
            out += line + "\n";
            continue;
        }
        // A uniform line that fits neither pattern, such as "uniform float w[4];", makes the whole
        // shader text unfit for slots.
        if (!std::regex_match(line, match, kNumberDeclaration)) {
            return false;
        }
        std::string names, defines;
        for (const std::string& piece : Split(match[2].str(), ',')) {
            const std::string name(Trim(piece));
            // With eight slots, "uniform vec4 _Tint;" becomes "uniform vec4 _Tint_[8];" and
            // "#define _Tint _Tint_[Slot()]".
            names += fmt::format("{}{}_[{}]", names.empty() ? "" : ", ", name, kDrawSlots);
            defines += fmt::format("#define {0} {0}_[Slot()]\n", name);
            // The list is shared by the three sections, so a number declared in both stages is
            // entered once.
            if (std::ranges::find(numbers, name) == numbers.end()) {
                numbers.push_back(name);
            }
        }
        out += fmt::format("uniform {} {};\n{}", match[1].str(), names, defines);
    }
    // The loop ends each line with a newline; the last one is taken off again if the code had
    // none.
    if (!code.ends_with('\n') && !out.empty()) {
        out.pop_back();
    }
    return true;
}

}  // namespace

std::optional<SlottedCode> SlotCode(std::string_view common, std::string_view vertex,
                                    std::string_view fragment) {
    // Project is what sets vSlot, so a vertex stage that does not mention it would leave the slot
    // undefined. An empty stage passes.
    if (!vertex.empty() && vertex.find("Project(") == std::string_view::npos) {
        return std::nullopt;
    }
    SlottedCode slotted;
    for (auto [code, out] : {std::pair{common, &slotted.common},
                             {vertex, &slotted.vertex},
                             {fragment, &slotted.fragment}}) {
        if (!SlotDeclarations(code, *out, slotted.numbers)) {
            return std::nullopt;
        }
        *out = std::regex_replace(*out, kMainTextureRead, "SlotTexture(");
        // Any use left after the replacement, such as textureSize(_MainTex, 0), has no slotted
        // counterpart. _MainTex_ST does not match, since the underscore continues the word.
        if (std::regex_search(*out, kMainTextureWord)) {
            return std::nullopt;
        }
    }
    return slotted;
}

// An integer cannot be interpolated between vertices, so GLSL demands flat here and on the
// matching fragment input.
std::string_view SlotVertexDeclarations() {
    return "layout(location = 5) in uint aSlot;\n"
           "flat out uint vSlot;\n"
           "int Slot() { return int(aSlot); }\n";
}

const std::string& SlotFragmentDeclarations() {
    // Sampler arrays take constant indices only, hence the chain. The derivatives are taken
    // before it, where every fragment of the quad still runs.
    static const std::string declarations = [] {
        std::string text = fmt::format(
            "flat in uint vSlot;\n"
            "int Slot() {{ return int(vSlot); }}\n"
            "uniform sampler2D _MainTex_[{}];\n"
            "vec4 SlotTexture(vec2 uv) {{\n"
            "    vec2 dx = dFdx(uv), dy = dFdy(uv);\n"
            "    int slot = Slot();\n",
            kDrawSlots);
        // The chain tests slots 1 to 7 and leaves 0 for the final return, so the function returns
        // a value on every path.
        for (int slot = 1; slot < kDrawSlots; ++slot) {
            text += fmt::format(
                "    if (slot == {0}) return textureGrad(_MainTex_[{0}], uv, dx, dy);\n", slot);
        }
        return text + "    return textureGrad(_MainTex_[0], uv, dx, dy);\n}\n";
    }();
    return declarations;
}

}  // namespace tactics

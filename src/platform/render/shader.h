#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/shader_values.h"

namespace tactics {

/// A shader that the engine makes itself, with a number for its shared material.
struct BuiltInShader {
    std::string_view name;
    int number;

    // NOLINTNEXTLINE(google-explicit-constructor): it stands for its name wherever one is taken
    constexpr operator std::string_view() const { return name; }
};

// The built-in shaders. Each draws "_MainTex" times the vertex colour times "_Color".
constexpr BuiltInShader kSpriteShader{"Sprites/Default", 0};
constexpr BuiltInShader kAdditiveShader{"Sprites/Additive", 1};
/// As the sprite shader, but nothing hides it.
constexpr BuiltInShader kUiShader{"UI/Default", 2};
/// Opaque, and without back faces.
constexpr BuiltInShader kUnlitShader{"Unlit/Texture", 3};
/// As the unlit shader, shaded by the brightest light that reaches the object's layer.
constexpr BuiltInShader kLitShader{"Lit/Texture", 4};
constexpr BuiltInShader kCopyShader{"Hidden/Copy", 5};
/// Draws nothing; covers where the alpha is above "_Cutoff", 0 unless set.
constexpr BuiltInShader kMaskShader{"Hidden/Mask", 6};
constexpr int kBuiltInShaderCount = 7;

// Queues up to kLastOpaqueQueue are drawn first, whatever their sorting order.
constexpr int kOpaqueQueue = 2000;
constexpr int kLastOpaqueQueue = 2500;
constexpr int kTransparentQueue = 3000;

enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply, Screen };
enum class Cull { Off, Back, Front };
enum class Comparison { Always, LessOrEqual, Equal, NotEqual, Greater };
enum class StencilWrite { Keep, Replace, Increment, Decrement };

/// The test compares the reference with the stored value, both through `readMask`; a write
/// changes only the bits of `writeMask`.
struct Stencil {
    Comparison test = Comparison::Always;
    int reference = 0;
    StencilWrite write = StencilWrite::Keep;
    int readMask = 0xFF;
    int writeMask = 0xFF;

    bool operator==(const Stencil&) const = default;
};

struct ShaderPass {
    Blend blend = Blend::Alpha;
    Cull cull = Cull::Off;
    Comparison depthTest = Comparison::LessOrEqual;
    bool writesDepth = false;
    bool writesColor = true;
    Stencil stencil;
    // Whole GLSL ES 3.00 texts.
    std::string vertexSource;
    std::string fragmentSource;
    /// The same pass for a draw of several slots (see kDrawSlots); empty when it cannot be made.
    std::string slottedVertexSource;
    std::string slottedFragmentSource;
};

/// How many paints one draw can carry. Each is a slot: its own "_MainTex" and its own values of
/// the numbers that the shader declares, picked per vertex. Eight samplers leave half of the
/// sixteen texture units that OpenGL ES 3 promises for the shader's other textures.
constexpr int kDrawSlots = 8;

/// A ".shader" file: docs/content.md has the format.
class Shader : public Asset {
public:
    /// A bad text is an Error that gives the line. The GLSL in it is compiled on first use.
    explicit Shader(std::string_view text);
    static Ref<Asset> Load(const AssetFile& file);

    /// A built-in one, one that is loaded, or the package's "Shaders/<name>.shader". None, with a
    /// warning in the log, when there is no such shader.
    static Ref<Shader> Find(std::string_view name);

    /// The name that it is found by.
    const std::string& FullName() const { return fullName_; }
    int Queue() const { return queue_; }
    /// At least one.
    const std::vector<ShaderPass>& Passes() const { return passes_; }
    const ShaderValues& Defaults() const { return defaults_; }
    /// False if the device cannot compile it; that is logged once, and it draws nothing.
    bool IsSupported() const;
    /// Whether every pass has a slotted form, so that paints of it may share a draw.
    bool HasSlots() const { return hasSlots_; }
    /// Whether a slot has a value of its own for this number: one that the shader declares.
    bool IsSlotted(std::string_view name) const {
        return std::ranges::find(slotted_, name) != slotted_.end();
    }

private:
    friend class GlPrograms;
    friend class ShaderParser;

    std::string fullName_;
    int queue_ = kTransparentQueue;
    std::vector<ShaderPass> passes_;
    ShaderValues defaults_;
    bool hasSlots_ = false;
    std::vector<std::string> slotted_;  // the numbers that each slot has apart, of every pass
    mutable GpuSlot gpu_;
};

}  // namespace tactics

#pragma once

#include <optional>
#include <string_view>

#include "platform/render/shader.h"

namespace tactics {

constexpr std::string_view kMainTexture = "_MainTex";
constexpr std::string_view kMainColor = "_Color";

/// A shader with values for its properties; a ".mat" file. What is not set here comes from the
/// global values, and then from the shader's defaults.
class Material : public Asset, public ShaderValues {
public:
    /// Without one the material draws nothing.
    Ref<Shader> shader;

    explicit Material(Ref<Shader> shader) : shader(std::move(shader)) {}
    static Ref<Asset> Load(const AssetFile& file);
    /// The one material that everybody shares for a built-in shader, such as kUiShader.
    static const Ref<Material>& BuiltIn(BuiltInShader shader);
    static int LiveCount() { return Census<Material>::Count(); }

    Ref<Material> Copy() const { return New<Material>(*this); }
    /// Whether triangles drawn with either look the same: a copy that nobody has changed since.
    bool DrawsLike(const Material& other) const {
        return this == &other || (shader.Get() == other.shader.Get() &&
                                  static_cast<const ShaderValues&>(*this) == other);
    }

    /// Whether triangles drawn with either may share a draw call as two of its slots: the same
    /// shader, which has slots, and the same values, but for the main texture and the numbers
    /// that each slot has apart.
    bool SharesDrawsWith(const Material& other) const;

    // A property that is neither set nor has a default reads as zeros or none.
    bool HasProperty(std::string_view name) const { return Lookup(name) != nullptr; }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;

    // Shaders see these as the vector "<name>_ST": scale in xy, offset in zw.
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    /// The shader's, unless it was set.
    int Queue() const { return queue_.value_or(shader ? shader->Queue() : kTransparentQueue); }
    void SetQueue(int queue) { queue_ = queue; }

private:
    const Value* Lookup(std::string_view name) const;
    Vector4 Tiling(std::string_view name) const;

    std::optional<int> queue_;
    Census<Material> census_;
};

}  // namespace tactics

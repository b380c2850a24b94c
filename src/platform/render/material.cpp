/*
 * Loads materials, answers questions about their values and decides which of them can be drawn
 * together. A value is looked up first in the material itself and then in the defaults of its
 * shader. The scale and offset of a texture live in one vector, under a name made from that of the
 * texture. Materials for the built-in shaders are made on first use and then shared.
 */
#include "platform/render/material.h"

#include <array>

#include "platform/assets/content_reader.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

struct BuiltInMaterials {
    std::array<Ref<Material>, kBuiltInShaderCount> byShader;
};

std::string TilingName(std::string_view texture) {
    return fmt::format("{}_ST", texture);
}

void ReadProperty(ContentReader& reader, const Json::Member& property, Material& material) {
    const auto& [name, value] = property;
    // The JSON form picks the kind of value: 0.5 is a float, an array a vector, text starting with
    // # a colour, and other text a texture.
    if (value.IsNumber()) {
        material.SetFloat(name, value.Float());
    } else if (value.IsArray()) {
        material.SetVector(name, reader.Read<Vector4>(value));
    } else if (value.Text().starts_with('#')) {
        material.SetColor(name, reader.Read<Color>(value));
    } else {
        material.SetTexture(name, reader.Read<Ref<Texture>>(value));
    }
}

}  // namespace

Ref<Asset> Material::Load(const AssetFile& file) {
    const Json json = Json::Parse(file.bytes);
    ContentReader reader(file);
    const Json& shader = json["shader"];
    const Ref<Material> material =
        New<Material>(shader.Text().ends_with(".shader") ? reader.Read<Ref<Shader>>(shader)
                                                         : Shader::Find(shader.Text()));
    reader.ReadKey(json, "queue", material->queue_);
    if (const Json* properties = json.Find("properties")) {
        for (const Json::Member& property : properties->Members()) {
            ReadProperty(reader, property, *material);
        }
    }
    return material;
}

const Ref<Material>& Material::BuiltIn(BuiltInShader shader) {
    // All callers get this one material, so a value set on it shows wherever it is used.
    Ref<Material>& material = Service<BuiltInMaterials>().byShader.at(shader.number);
    if (!material) [[unlikely]] {
        material = New<Material>(Shader::Find(shader));
        material->name = shader.name;
    }
    return material;
}

bool Material::SharesDrawsWith(const Material& other) const {
    // Without a shader that has slots the answer is no, even for a material compared with itself.
    if (shader.Get() != other.shader.Get() || !shader || !shader->HasSlots()) {
        return false;
    }
    if (this == &other) {
        return true;
    }
    const auto isAlike = [&](const Value& mine, const Value& theirs) {
        // The main texture may differ, and so may a slotted value as long as neither side holds a
        // texture. Everything else must be equal.
        return mine == theirs || mine.name == kMainTexture ||
               (!mine.texture && !theirs.texture && shader->IsSlotted(mine.name));
    };
    // Copies list their values in one order.
    const std::vector<Value>& mine = Values();
    const std::vector<Value>& theirs = other.Values();
    // With the same names in the same order, one walk over the pairs is enough and no searching by
    // name is needed.
    if (std::ranges::equal(mine, theirs, {}, &Value::name, &Value::name)) {
        return std::ranges::equal(mine, theirs, isAlike);
    }
    // What one sets and the other does not comes to both from the globals and the defaults.
    const auto isMatchedIn = [&](const Material& material) {
        return [&](const Value& value) {
            if (value.name == kMainTexture || (!value.texture && shader->IsSlotted(value.name))) {
                return true;
            }
            // This looks at values the material sets itself. One set here and merely defaulted
            // there does not match, even if the numbers agree.
            const Value* match = material.Find(value.name);
            return match && *match == value;
        };
    };
    // Both directions are needed: if the other material sets one value more, checking just this
    // one's values would miss it.
    return std::ranges::all_of(mine, isMatchedIn(other)) &&
           std::ranges::all_of(theirs, isMatchedIn(*this));
}

const ShaderValues::Value* Material::Lookup(std::string_view name) const {
    const Value* own = Find(name);
    // The globals are not consulted, so a value set only there counts as missing here.
    return own || !shader ? own : shader->Defaults().Find(name);
}

Vector4 Material::GetVector(std::string_view name) const {
    const Value* value = Lookup(name);
    return value ? value->numbers : Vector4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    const Value* value = Lookup(name);
    return value ? value->texture : nullptr;
}

Vector4 Material::Tiling(std::string_view name) const {
    const Value* value = Lookup(TilingName(name));
    // Scale 1 and offset 0, which leaves texture coordinates as they are.
    return value ? value->numbers : Vector4(1, 1, 0, 0);
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    return Tiling(name);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Vector4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    // The vector is written whole, so the present offset is read and put back. If it came from the
    // shader's defaults, it becomes the material's own value. Scale (2, 2) with nothing set before
    // stores (2, 2, 0, 0).
    SetVector(TilingName(name), {scale, GetTextureOffset(name)});
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    SetVector(TilingName(name), {GetTextureScale(name), offset});
}

}  // namespace tactics

/*
 * Makes the built-in shaders, registers loaded ones and finds both by name. When the KnownShaders
 * service is made, it turns the built-in table into shader texts for the same constructor that
 * takes a file's text. Load adds to that service's map, and Find looks there before it asks the
 * package.
 */
#include "platform/render/shader.h"

#include <map>

#include "platform/assets/package.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/render/graphics.h"

namespace tactics {
namespace {

constexpr std::string_view kTinted = "fragColor = texture(_MainTex, vUv) * vColor * _Color;";
constexpr std::string_view kOpaque = "@queue 2000\n@blend Off\n@cull Back\n@depthWrite On";

constexpr struct {
    std::string_view name, head, body;
} kBuiltIns[] = {
    {kSpriteShader, "", kTinted},
    {kAdditiveShader, "@blend Additive", kTinted},
    {kUiShader, "@depthTest Always", kTinted},
    {kUnlitShader, kOpaque, kTinted},
    {kLitShader, kOpaque, R"(
        float facing = max(dot(normalize(vNormal), _LightDirection), 0.0);
        fragColor = texture(_MainTex, vUv) * vColor * _Color;
        fragColor.rgb *= 0.35 + 0.65 * facing * _LightColor;)"},
    {kCopyShader, "@blend Off\n@depthTest Always", kTinted},
    {kMaskShader, "@colorWrite Off\n@depthTest Always\n@default _Cutoff 0\nuniform float _Cutoff;",
     R"(
        if (texture(_MainTex, vUv).a * vColor.a <= _Cutoff) discard;
        fragColor = vec4(0.0);)"},
};

/// The shaders that can be found by name.
struct KnownShaders {
    KnownShaders() {
        for (const auto& [name, head, body] : kBuiltIns) {
            // The head comes before the first stage, so its declarations reach vertex and fragment
            // code alike. Doubled braces come out as the single ones around the body of main.
            byName[std::string(name)] = New<Shader>(fmt::format(
                "@name {}\n@default _Color 1 1 1 1\n{}\nuniform vec4 _Color;\n"
                "uniform vec3 _LightDirection, _LightColor;\n@fragment\nvoid main() {{ {} }}",
                name, head, body));
        }
    }

    std::map<std::string, Ref<Shader>, std::less<>> byName;
};

}  // namespace

Ref<Asset> Shader::Load(const AssetFile& file) {
    const Ref<Shader> shader = New<Shader>(WithoutByteOrderMark(file.bytes));
    // Without an @name the path serves: "Shaders/Water/Foam.shader" becomes "Water/Foam", from
    // which Find builds the same path.
    if (shader->fullName_.empty()) {
        const std::string_view path = WithoutExtension(file.path);
        constexpr std::string_view kFolder = "Shaders/";
        shader->fullName_ = path.starts_with(kFolder) ? path.substr(kFolder.size()) : path;
    }
    // A later shader of the same name replaces the earlier one in the map, even a built-in;
    // references already handed out keep the old one.
    Service<KnownShaders>().byName[shader->fullName_] = shader;
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    const auto& known = Service<KnownShaders>().byName;
    if (const auto found = known.find(name); found != known.end()) {
        return found->second;
    }
    Ref<Shader> shader = Service<Package>().Load<Shader>(fmt::format("Shaders/{}.shader", name));
    // A miss is not remembered, so each further Find asks the package and warns again.
    if (!shader) {
        LogWarning("there is no shader \"{}\"", name);
    }
    return shader;
}

bool Shader::IsSupported() const {
    Gpu* gpu = Service<Graphics>().GetGpu();
    return !gpu || gpu->Supports(*this);
}

}  // namespace tactics

/*
 * Turns a shader text into passes with whole vertex and fragment sources, written straight into
 * the Shader under construction. Lines that begin with "@" change the state or choose a section;
 * the others are appended to the section chosen last. The next @pass or the end of the text joins
 * the sections with the fixed GLSL above them and, where possible, adds a slotted form. A parser
 * carries the state of one text, so each Shader uses a new one.
 */
#include <sstream>

#include "platform/render/shader.h"
#include "platform/render/shader_slots.h"

namespace tactics {
namespace {

// Locations 0 to 4 are taken here and the slotted form adds aSlot at 5, so a further attribute
// needs another number.
constexpr std::string_view kVertexHead = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec3 aNormal;
uniform mat4 _ObjectToWorld, _WorldToClip;
uniform vec4 _MainTex_ST;
)";

// Between them, the declarations of "_MainTex" or of the slots; then what hands the slot on.
constexpr std::string_view kProjectHead = R"(out vec4 vColor;
out vec2 vUv, vUv2;
out vec3 vWorld, vNormal;
void Project(vec3 position) {
    vec4 world = _ObjectToWorld * vec4(position, 1.0);
    gl_Position = _WorldToClip * world;
    vWorld = world.xyz;
    vNormal = mat3(_ObjectToWorld) * aNormal;
    vColor = aColor;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vUv2 = aUv2;
)";

constexpr std::string_view kPlainVertexStage = "void main() { Project(aPosition); }\n";

constexpr std::string_view kMainTextureDeclaration = "uniform sampler2D _MainTex;\n";

constexpr std::string_view kFragmentHead = "#version 300 es\nprecision highp float;\n";
// SceneDepth gives 0 at the near plane and 1 at the far plane, evenly in distance. With near 1,
// far 3 and a stored 0.5 it returns 0.5 / (3 - 0.5 * 2) = 0.25, which is distance 1.5. A positive
// _CameraPlanes.z means that the stored value is returned as it is.
constexpr std::string_view kFragmentPrelude = R"(in vec4 vColor;
in vec2 vUv, vUv2;
in vec3 vWorld, vNormal;
out vec4 fragColor;
uniform highp sampler2D _CameraDepthTexture;
uniform vec3 _CameraPlanes;
float SceneDepth(vec2 uv) {
    float stored = texture(_CameraDepthTexture, uv).r;
    float near = _CameraPlanes.x, far = _CameraPlanes.y;
    return _CameraPlanes.z > 0.0 ? stored : stored * near / (far - stored * (far - near));
}
)";

// Each in the order of its enumeration.
constexpr std::string_view kBlends[] = {"Off",      "Alpha",    "Premultiplied",
                                        "Additive", "Multiply", "Screen"};
constexpr std::string_view kCulls[] = {"Off", "Back", "Front"};
constexpr std::string_view kComparisons[] = {"Always", "LessOrEqual", "Equal", "NotEqual",
                                             "Greater"};
constexpr std::string_view kStencilWrites[] = {"Keep", "Replace", "Increment", "Decrement"};
// Off and On stand at 0 and 1, so Choice<bool> casts them to false and true.
constexpr std::string_view kSwitches[] = {"Off", "On"};

}  // namespace

/// Splits a shader file at its "@" lines.
class ShaderParser {
public:
    explicit ShaderParser(Shader& shader) : shader_(shader) {}

    void Parse(std::string_view text) {
        for (const std::string& line : Split(text, '\n')) {
            ++lineNumber_;
            // The line is trimmed for this test, so an indented "@" starts a directive too.
            if (!Trim(line).starts_with('@')) {
                *section_ += line + "\n";
                continue;
            }
            try {
                words_ = std::istringstream(line);
                ReadDirective(Word());
            } catch (const Error& error) {
                throw Error("line {}: {}", lineNumber_, error.what());
            }
            // So that the compiler's complaints give the file's own line numbers.
            *section_ += fmt::format("#line {}\n", lineNumber_ + 1);
        }
        FinishPass();
        shader_.hasSlots_ = hasSlots_;
        // Earlier passes may have their slotted forms already when a later one fails. They are
        // dropped as well, since HasSlots speaks for all passes.
        if (!hasSlots_) {
            shader_.slotted_.clear();
            for (ShaderPass& pass : shader_.passes_) {
                pass.slottedVertexSource.clear();
                pass.slottedFragmentSource.clear();
            }
        }
    }

private:
    void ReadDirective(const std::string& directive) {
        if (directive == "@name") {
            shader_.fullName_ = Word();
        } else if (directive == "@queue") {
            shader_.queue_ = ParseInt(Word());
        } else if (directive == "@default") {
            ReadDefault();
        } else if (directive == "@pass") {
            BeginPass();
        } else if (directive == "@vertex") {
            section_ = &vertex_;
        } else if (directive == "@fragment") {
            section_ = &fragment_;
        } else if (directive == "@blend") {
            pass_.blend = Choice<Blend>(kBlends);
        } else if (directive == "@cull") {
            pass_.cull = Choice<Cull>(kCulls);
        } else if (directive == "@depthTest") {
            pass_.depthTest = Choice<Comparison>(kComparisons);
        } else if (directive == "@depthWrite") {
            pass_.writesDepth = Choice<bool>(kSwitches);
        } else if (directive == "@colorWrite") {
            pass_.writesColor = Choice<bool>(kSwitches);
        } else if (directive == "@stencil") {
            // Each call takes the next word, so the order counts; a braced list is evaluated from
            // left to right. "Equal 1 Keep" gives test, reference and write, and both masks stay
            // 0xFF.
            pass_.stencil = {Choice<Comparison>(kComparisons), ParseInt(Word()),
                             Choice<StencilWrite>(kStencilWrites)};
        } else {
            throw Error("there is no directive {}", directive);
        }
    }

    void ReadDefault() {
        const std::string name = Word();
        // The first number is required and the rest fill up with 0: "@default _Cutoff 0.5" stores
        // (0.5, 0, 0, 0).
        Vector4 value(ParseFloat(Word()), 0, 0, 0);
        std::string number;
        for (int i = 1; i < 4 && words_ >> number; ++i) {
            value[i] = ParseFloat(number);
        }
        shader_.defaults_.SetVector(name, value);
    }

    /// What is said before the first pass holds for all of them.
    void BeginPass() {
        // The first @pass has no pass before it to finish, so it only saves the state set so far.
        // Stage code written before it stays and belongs to that first pass.
        if (sharedState_) {
            FinishPass();
        } else {
            sharedState_ = pass_;
        }
        // Starting again from the shared state keeps one pass's blend or stencil from leaking into
        // the next.
        pass_ = *sharedState_;
        section_ = &fragment_;
    }

    void FinishPass() {
        if (fragment_.find("main") == std::string::npos) {
            throw Error("line {}: pass {} has no fragment stage", lineNumber_,
                        shader_.passes_.size());
        }
        // This is a view into vertex_ when the pass has its own stage, so vertex_ may be cleared
        // only after the last use below.
        const std::string_view vertex = vertex_.empty() ? kPlainVertexStage : vertex_;
        // The doubled brace closes Project, which kProjectHead leaves open. The common code
        // follows it and can therefore call it.
        pass_.vertexSource = fmt::format("{}{}{}}}\n{}{}", kVertexHead, kMainTextureDeclaration,
                                         kProjectHead, common_, vertex);
        pass_.fragmentSource = fmt::format("{}{}{}{}{}", kFragmentHead, kMainTextureDeclaration,
                                           kFragmentPrelude, common_, fragment_);
        // This has to come before push_back, which stores a copy of pass_.
        AddSlottedForm(vertex);
        shader_.passes_.push_back(pass_);
        vertex_.clear();
        fragment_.clear();
    }

    /// The first pass without one leaves the shader without slots.
    void AddSlottedForm(std::string_view vertex) {
        const std::optional<SlottedCode> code = SlotCode(common_, vertex, fragment_);
        hasSlots_ = hasSlots_ && code;
        if (!hasSlots_) {
            return;
        }
        // Project is still open here, so the slot is handed on inside it, and a vertex stage
        // passes it along by calling Project.
        pass_.slottedVertexSource =
            fmt::format("{}{}{}    vSlot = aSlot;\n}}\n{}{}", kVertexHead, SlotVertexDeclarations(),
                        kProjectHead, code->common, code->vertex);
        pass_.slottedFragmentSource =
            fmt::format("{}{}{}{}{}", kFragmentHead, SlotFragmentDeclarations(), kFragmentPrelude,
                        code->common, code->fragment);
        // Common code is gone through again for each pass, so a name may already be listed.
        for (const std::string& name : code->numbers) {
            if (!shader_.IsSlotted(name)) {
                shader_.slotted_.push_back(name);
            }
        }
    }

    std::string Word() {
        std::string word;
        if (!(words_ >> word)) {
            throw Error("a value is missing");
        }
        return word;
    }

    // The word's place in the list becomes the enum value: "Additive" is at index 3, as in Blend.
    // A list and its enum must therefore change together. Case counts, so "additive" is an error.
    template <class T>
    T Choice(std::span<const std::string_view> names) {
        const std::string word = Word();
        const auto found = std::ranges::find(names, word);
        if (found == names.end()) {
            throw Error("\"{}\" is not one of the choices", word);
        }
        return static_cast<T>(found - names.begin());
    }

    Shader& shader_;
    int lineNumber_ = 0;
    std::istringstream words_;
    ShaderPass pass_;
    std::optional<ShaderPass> sharedState_;
    std::string common_ = "#line 1\n";
    std::string vertex_;
    std::string fragment_;
    // Text before the first directive is common to both stages of every pass. The pointer aims
    // into this object, so a parser must not be moved while in use.
    std::string* section_ = &common_;
    bool hasSlots_ = true;
};

Shader::Shader(std::string_view text) {
    ShaderParser(*this).Parse(text);
    // Parse fills fullName_, so this comes after it; without an @name both stay empty here.
    name = fullName_;
}

}  // namespace tactics

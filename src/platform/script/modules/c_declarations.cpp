#include "platform/script/modules/c_declarations.h"

#include <algorithm>
#include <cctype>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace tactics {
namespace {

using Base = CType::Base;

struct NamedType {
    std::string_view name;
    Base base;
    size_t size;
};

constexpr NamedType kNamedTypes[] = {
    {"void", Base::Void, 0},
    {"bool", Base::Bool, 1},
    {"_Bool", Base::Bool, 1},
    {"float", Base::Float, sizeof(float)},
    {"double", Base::Float, sizeof(double)},
    {"int8_t", Base::Signed, 1},
    {"int16_t", Base::Signed, 2},
    {"int32_t", Base::Signed, 4},
    {"int64_t", Base::Signed, 8},
    {"uint8_t", Base::Unsigned, 1},
    {"uint16_t", Base::Unsigned, 2},
    {"uint32_t", Base::Unsigned, 4},
    {"uint64_t", Base::Unsigned, 8},
    {"size_t", Base::Unsigned, sizeof(size_t)},
    {"ssize_t", Base::Signed, sizeof(size_t)},
    {"ptrdiff_t", Base::Signed, sizeof(void*)},
    {"intptr_t", Base::Signed, sizeof(void*)},
    {"uintptr_t", Base::Unsigned, sizeof(void*)},
};

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) { Advance(); }

    bool AtEnd() const { return token_.empty(); }

    CTypeName TypeName() {
        CTypeName name{Type(), false, std::nullopt};
        if (Accept("[")) {
            name.isArray = true;
            if (!Accept("?")) {
                const auto length = TryParseInt(token_);
                if (!length) {
                    Refuse("an array length");
                }
                name.length = *length;
                Advance();
            }
            Expect("]");
        }
        if (!AtEnd()) {
            Refuse("the end of the type");
        }
        return name;
    }

    CPrototype Prototype() {
        Accept("extern");
        CPrototype prototype;
        prototype.result = Type();
        prototype.name = Name();
        if (prototype.name.empty()) {
            Refuse("a function's name");
        }
        Expect("(");
        if (token_ != ")") {
            do {
                prototype.parameters.push_back(Parameter());
            } while (Accept(","));
        }
        Expect(")");
        if (!AtEnd()) {
            Expect(";");
        }
        if (prototype.parameters.size() == 1 && prototype.parameters[0].IsVoid()) {
            prototype.parameters.clear();
        }
        if (std::any_of(prototype.parameters.begin(), prototype.parameters.end(),
                        [](const CType& type) { return type.IsVoid(); })) {
            throw Error("a parameter of {} is void", prototype.name);
        }
        return prototype;
    }

private:
    void SkipBlanksAndComments() {
        for (rest_ = Trim(rest_); rest_.starts_with("//") || rest_.starts_with("/*");) {
            const std::string_view closer = rest_[1] == '/' ? "\n" : "*/";
            const size_t end = rest_.find(closer, 2);
            rest_ = end == std::string_view::npos ? "" : Trim(rest_.substr(end + closer.size()));
        }
    }

    void Advance() {
        SkipBlanksAndComments();
        size_t length =
            std::find_if_not(rest_.begin(), rest_.end(), IsWordCharacter) - rest_.begin();
        if (length == 0) {
            length = rest_.starts_with("...") ? 3 : 1;
        }
        token_ = rest_.substr(0, length);
        rest_.remove_prefix(token_.size());
    }

    bool Accept(std::string_view token) {
        const bool matches = token_ == token;
        if (matches) {
            Advance();
        }
        return matches;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) {
            Refuse(fmt::format("'{}'", token));
        }
    }

    [[noreturn]] void Refuse(std::string_view expected) const {
        throw Error(
            "expected {} at '{}'; only scalars, pointers and functions of them are supported",
            expected, token_);
    }

    void SkipQualifiers() {
        while (Accept("const") || Accept("volatile") || Accept("restrict")) {
        }
    }

    /// Empty when there is none.
    std::string Name() {
        std::string name;
        if (!AtEnd() && IsWordCharacter(token_[0])) {
            name = token_;
            Advance();
        }
        return name;
    }

    CType BaseType() {
        for (const NamedType& named : kNamedTypes) {
            if (Accept(named.name)) {
                return {named.base, named.size};
            }
        }
        CType type{Base::Signed, sizeof(int)};
        int words = 0;
        for (;; ++words, SkipQualifiers()) {
            if (Accept("unsigned")) {
                type.base = Base::Unsigned;
            } else if (Accept("char")) {
                type.baseSize = 1;
            } else if (Accept("short")) {
                type.baseSize = sizeof(short);
            } else if (Accept("long")) {
                type.baseSize = Accept("long") ? sizeof(long long) : sizeof(long);
            } else if (!Accept("signed") && !Accept("int")) {
                break;
            }
        }
        if (words == 0 || token_ == "double") {
            Refuse("a type");
        }
        return type;
    }

    CType Type() {
        SkipQualifiers();
        CType type = BaseType();
        for (SkipQualifiers(); Accept("*"); SkipQualifiers()) {
            ++type.pointerDepth;
        }
        return type;
    }

    CType Parameter() {
        CType type = Type();
        Name();
        if (Accept("[")) {
            Name();
            Expect("]");
            ++type.pointerDepth;
        }
        return type;
    }

    std::string_view rest_;
    std::string_view token_;
};

}  // namespace

CTypeName ParseCTypeName(std::string_view text) {
    return Parser(text).TypeName();
}

std::vector<CPrototype> ParseCPrototypes(std::string_view text) {
    std::vector<CPrototype> prototypes;
    for (Parser parser(text); !parser.AtEnd();) {
        prototypes.push_back(parser.Prototype());
    }
    return prototypes;
}

}  // namespace tactics

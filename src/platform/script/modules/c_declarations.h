#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The part of C that the ffi module understands: scalars, pointers, and function prototypes.

namespace tactics {

struct CType {
    enum class Base { Void, Bool, Signed, Unsigned, Float };

    Base base = Base::Void;
    size_t baseSize = 0;
    int pointerDepth = 0;

    bool IsPointer() const { return pointerDepth > 0; }
    bool IsVoid() const { return base == Base::Void && !IsPointer(); }
    size_t Size() const { return IsPointer() ? sizeof(void*) : baseSize; }
    CType Pointee() const { return {base, baseSize, pointerDepth - 1}; }
    bool operator==(const CType&) const = default;
};

/// "int", "char*", "double[4]" or "uint8_t[?]".
struct CTypeName {
    CType type;
    bool isArray = false;
    std::optional<size_t> length;  // none for "[?]"
};

struct CPrototype {
    std::string name;
    CType result;
    std::vector<CType> parameters;
};

// Anything beyond that part of C is an error that names it.
CTypeName ParseCTypeName(std::string_view text);
std::vector<CPrototype> ParseCPrototypes(std::string_view text);

}  // namespace tactics

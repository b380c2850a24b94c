#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/reflect/class_info.h"

namespace tactics {

/// A writable described field that is one to four floats, or one float of such a field
/// ("color.a"), seen as a Vector4 whose unused components are 0.
class NumberField {
public:
    /// Any other field is an error.
    NumberField(const Object& object, std::string_view path);

    // `object` must be of the class for which this was made.
    Vector4 Get(Object& object) const;
    void Set(Object& object, Vector4 value) const;

private:
    const FieldInfo* field_;
    size_t first_ = 0;
    size_t count_;
};

}  // namespace tactics

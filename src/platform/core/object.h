#pragma once

#include <typeinfo>

namespace tactics {

/// What has an identity: either an Entity, which the scene owns, or a Record, which is shared.
class Object {
public:
    virtual ~Object() = default;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

/// Raises the error for using a none or destroyed reference to a `type`.
[[noreturn]] void ThrowMissing(const std::type_info& type);

}  // namespace tactics

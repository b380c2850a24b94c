/*
 * Turns a C++ type into a readable name for the error about a missing object.
 */
#include "platform/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace tactics {

void ThrowMissing(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`; on failure it gives null and the raw name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    throw Error("a {} is needed, but it is missing or destroyed",
                ReplaceAll(name ? name.get() : type.name(), "tactics::", ""));
}

}  // namespace tactics

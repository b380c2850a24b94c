#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace tactics {

/// The one exception type. It reaches a calling script as a Lua error, and a Lua error reaches
/// C++ as this, with its traceback in the message.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace tactics

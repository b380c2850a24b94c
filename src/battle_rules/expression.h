#pragma once

#include <string_view>

namespace tactics {

/// Evaluates decimal numbers joined by + - * / and parentheses, with signs, exponents and blanks.
/// Whole numbers stay exact in 64 bits until they are divided or meet a real; reals are doubles,
/// and only the result is narrowed. Anything else, and any overflow, is an error. Allocates
/// nothing.
float EvaluateExpression(std::string_view text);

}  // namespace tactics

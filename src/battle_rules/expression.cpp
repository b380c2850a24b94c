/*
 * Computes an arithmetic expression in a single pass over the text, without building a tree.
 * Control descends from Sum through Product and Signed to a bracket or a literal, and a bracket
 * starts again at Sum, which gives the operators their precedence. The methods share one read
 * position that moves past what has been accepted, and any failure throws and ends the evaluation.
 */
#include "battle_rules/expression.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/core/error.h"

namespace tactics {
namespace {

// Brackets are the only recursion, so this bounds the stack: 200 open at once pass, the 201st
// fails.
constexpr int kMaxNesting = 200;

// Keeps a double beside each whole value, so mixed arithmetic can read `real` without asking which
// kind it has. For a Real, `whole` is a meaningless 0.
struct Number {
    bool isWhole;
    int64_t whole;
    double real;

    static Number Whole(int64_t value) { return {true, value, static_cast<double>(value)}; }
    static Number Real(double value) { return {false, 0, value}; }
};

/// Recursive descent that computes as it reads.
class Evaluator {
public:
    explicit Evaluator(std::string_view text) : text_(text) {}

    float Run() {
        const Number number = Sum();
        // The last search for an operator has already skipped trailing blanks, so "3 " ends
        // exactly here, while "3 4" stops at the 4 and fails.
        if (at_ != text_.size()) {
            Fail("an operator is missing");
        }
        const float result =
            number.isWhole ? static_cast<float>(number.whole) : static_cast<float>(number.real);
        // A finite double can still exceed a float: 1e39 passes every earlier check and becomes
        // infinite only here.
        if (!std::isfinite(result)) {
            Fail("the result is too large");
        }
        return result;
    }

private:
    Number Sum() {
        Number sum = Product();
        // Looping rather than recursing groups from the left: 8-3-2 gives 3, not 7.
        while (const char operation = TakeEither('+', '-')) {
            sum = Combine(sum, operation, Product());
        }
        return sum;
    }

    Number Product() {
        Number product = Signed();
        while (const char operation = TakeEither('*', '/')) {
            product = Combine(product, operation, Signed());
        }
        return product;
    }

    Number Signed() {
        bool isNegative = false;
        // Signs are counted in a loop and use up no nesting, so --3 is 3.
        while (const char sign = TakeEither('+', '-')) {
            isNegative ^= sign == '-';
        }
        const Number number = Take('(') ? Bracketed() : Literal();
        // Subtracting from a whole 0 reuses the overflow check, and turns a real zero into 0
        // rather than -0.
        return isNegative ? Combine(Number::Whole(0), '-', number) : number;
    }

    Number Bracketed() {
        if (++nesting_ > kMaxNesting) {
            Fail("it is nested too deeply");
        }
        const Number number = Sum();
        if (!Take(')')) {
            Fail("a \")\" is missing");
        }
        --nesting_;
        return number;
    }

    Number Literal() {
        const size_t start = at_;
        while (Next() >= '0' && Next() <= '9') {
            ++at_;
        }
        // Looks ahead to pick the type, then rewinds so that Read sees the whole literal: 12 is
        // whole, 12.5, .5 and 1e3 are real. Words such as inf, which a double would accept, go to
        // the integer reader and fail.
        const bool isReal = Next() == '.' || (at_ > start && (Next() == 'e' || Next() == 'E'));
        at_ = start;
        return isReal ? Number::Real(Read<double>()) : Number::Whole(Read<int64_t>());
    }

    template <class T>
    T Read() {
        T value{};
        const auto [stop, failure] =
            std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
        if (failure != std::errc()) {
            Fail(failure == std::errc::result_out_of_range ? "a number is out of range"
                                                           : "a number is missing");
        }
        at_ = stop - text_.data();
        return value;
    }

    Number Combine(const Number& a, char operation, const Number& b) const {
        // Division always leaves whole numbers, even when it is exact: 7/2 is 3.5 and 6/2 is a
        // real 3.
        if (a.isWhole && b.isWhole && operation != '/') {
            int64_t whole = 0;
            if (operation == '+'   ? __builtin_add_overflow(a.whole, b.whole, &whole)
                : operation == '-' ? __builtin_sub_overflow(a.whole, b.whole, &whole)
                                   : __builtin_mul_overflow(a.whole, b.whole, &whole)) {
                Fail("a whole number overflows");
            }
            return Number::Whole(whole);
        }
        if (operation == '/' && b.real == 0) {
            Fail("it divides by zero");
        }
        const double real = operation == '+'   ? a.real + b.real
                            : operation == '-' ? a.real - b.real
                            : operation == '*' ? a.real * b.real
                                               : a.real / b.real;
        if (!std::isfinite(real)) {
            Fail("a real number overflows");
        }
        return Number::Real(real);
    }

    char Next() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    /// Skips blanks, and then one of the two symbols, which it returns; 0 if neither is there.
    char TakeEither(char first, char second) {
        while (Next() == ' ' || (Next() >= '\t' && Next() <= '\r')) {
            ++at_;
        }
        return Next() == first || Next() == second ? text_[at_++] : '\0';
    }
    bool Take(char symbol) { return TakeEither(symbol, symbol) != '\0'; }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw Error("the expression \"{}\" fails after {} bytes: {}", text_, at_, problem);
    }

    std::string_view text_;
    size_t at_ = 0;
    int nesting_ = 0;
};

}  // namespace

float EvaluateExpression(std::string_view text) {
    return Evaluator(text).Run();
}

}  // namespace tactics

#include "platform/core/text.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"

namespace tactics {
namespace {

// Plain digits take a short way; everything else the full reading, which both must agree with.
TEST(Text, WholeNumbersReadTheSameByEitherWay) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"007", 7},
        {"123456789", 123456789},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"9999999999", std::nullopt},
        {" 12 ", 12},
        {"+5", 5},
        {"-5", -5},
        {"+-5", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TryParseInt(c.text), c.value);
        if (c.value) {
            EXPECT_EQ(ParseInt(c.text), *c.value);
        } else {
            EXPECT_THROW(ParseInt(c.text), Error);
        }
    }
}

}  // namespace
}  // namespace tactics

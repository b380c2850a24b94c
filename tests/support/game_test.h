#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace tactics {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A test over the real application. It fails if an error goes uncaught, unless it claims that
/// with TakeUncaughtCount.
class GameTest : public testing::Test, public Sandbox {
protected:
    using Sandbox::Sandbox;

    void TearDown() override {
        EXPECT_EQ(TakeUncaughtCount(), 0) << "an error went uncaught";
        if (HasFailure()) {
            std::cerr << "The log:\n" << TakeLog();
        }
    }
};

/// For EXPECT_THAT on vectors.
MATCHER_P2(IsNear, expected, tolerance, "") {
    for (int i = 0; i < expected.length(); ++i) {
        *result_listener << (i == 0 ? "which is " : ", ") << arg[i];
    }
    return glm::distance(arg, expected) <= tolerance;
}

template <class Vector>
auto IsNear(Vector expected) {
    return IsNear(expected, 1e-3f);
}

}  // namespace tactics

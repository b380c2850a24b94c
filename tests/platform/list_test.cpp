#include "platform/core/list.h"

#include <gtest/gtest.h>

#include "platform/core/dictionary.h"
#include "platform/core/error.h"

namespace tactics {
namespace {

// An empty collection has no storage of its own until it is shared or changed; none of that may
// show.
TEST(Collections, AnEmptyOneIsItsOwnAndSharesWithItsCopies) {
    const List<int> empty;
    const List<int> other;
    const List<int> fromNothing{std::vector<int>{}};
    EXPECT_TRUE(empty == empty);
    EXPECT_FALSE(empty == other);
    EXPECT_FALSE(other == fromNothing);
    EXPECT_NE(empty.Identity(), other.Identity());
    EXPECT_EQ(empty.Identity(), empty.Identity());

    const List<int> copy = empty;
    List<int> assigned;
    assigned = fromNothing;
    copy.Add(1);
    assigned.Add(2);
    EXPECT_EQ(empty.View(), std::vector<int>{1});
    EXPECT_EQ(fromNothing.View(), std::vector<int>{2});
    EXPECT_TRUE(copy == empty);
    EXPECT_TRUE(other.IsEmpty());

    const uint64_t revision = other.Revision();
    EXPECT_EQ(other.Revision(), revision);
    other.Clear();
    EXPECT_EQ(other.Revision(), revision);
    other.Add(3);
    EXPECT_NE(other.Revision(), revision);

    const Dictionary<int, int> table;
    const Dictionary<int, int> shared = table;
    shared.Add(1, 10);
    EXPECT_EQ(table.Get(1), 10);
    EXPECT_THROW(table.Get(2), Error);
}

TEST(Collections, NoneStaysNoneWhenCopied) {
    const Array<int> none;
    const Array<int> copy = none;
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.Identity(), nullptr);
    EXPECT_TRUE(copy.IsNoneOrEmpty());
    EXPECT_THROW(copy.Add(1), Error);
    EXPECT_THROW(copy.Clear(), Error);
    EXPECT_THROW(static_cast<void>(copy.Count()), Error);
}

}  // namespace
}  // namespace tactics

/*
 * Pins down how the collections behave as shared references: copies see each other's changes,
 * equality compares identity and not items, and none differs from empty. The tests also cover the
 * shortcuts behind this, such as storage made late, fixed items borrowed until a change is
 * possible, and stores kept for reuse by each thread.
 */
#include "platform/core/list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/dictionary.h"
#include "platform/core/error.h"

namespace tactics {
namespace {

// An empty collection has no storage of its own until it is shared or changed; none of that may
// show.
TEST(Collections, AnEmptyOneIsItsOwnAndSharesWithItsCopies) {
    // Being const covers the reference and not the items, which is why Add works on const lists
    // throughout these tests.
    const List<int> empty;
    const List<int> other;
    const List<int> fromNothing{std::vector<int>{}};
    EXPECT_TRUE(empty == empty);
    EXPECT_FALSE(empty == other);
    EXPECT_FALSE(other == fromNothing);
    EXPECT_NE(empty.Identity(), other.Identity());
    EXPECT_EQ(empty.Identity(), empty.Identity());

    // The copy is taken while the source is still empty and untouched, yet both must end up on one
    // store, or the 1 added through the copy would be missing from the source.
    const List<int> copy = empty;
    List<int> assigned;
    assigned = fromNothing;
    copy.Add(1);
    assigned.Add(2);
    EXPECT_EQ(empty.View(), ListStore<int>{1});
    EXPECT_EQ(fromNothing.View(), ListStore<int>{2});
    EXPECT_TRUE(copy == empty);
    EXPECT_TRUE(other.IsEmpty());

    const uint64_t revision = other.Revision();
    EXPECT_EQ(other.Revision(), revision);
    // Clearing a list that is already empty changes nothing, so it must not count as a new
    // revision; the Add after it must.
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

// Borrowers read the fixed items in place only while nothing could change them through it.
TEST(Collections, BorrowedItemsAreCopiedBeforeAnyoneCanChangeThem) {
    using testing::ElementsAre;
    using Nested = List<List<int>>;
    const Nested::Fixed fixed({List<int>{0}});
    const Nested a;
    const Nested b;
    ASSERT_TRUE(a.Borrow(fixed));
    ASSERT_TRUE(b.Borrow(fixed));
    EXPECT_EQ(a.Count(), 1);
    EXPECT_TRUE(a == a);
    EXPECT_FALSE(a == b);

    // At hands out an inner list that the caller can change, so the borrowed items have to be
    // copied by then. Otherwise the 1 added through a would also appear in b and in the fixed
    // items.
    a.At(0).Add(1);
    EXPECT_THAT(a.At(0).View(), ElementsAre(0, 1));
    EXPECT_THAT(b.At(0).View(), ElementsAre(0));
    // A copy of a borrower shares with it like any other copy, so this change shows in b as well.
    const Nested copy = b;
    copy.At(0).Add(2);
    EXPECT_THAT(b.At(0).View(), ElementsAre(0, 2));
    EXPECT_NE(a.Identity(), b.Identity());

    const Nested cleared;
    ASSERT_TRUE(cleared.Borrow(fixed));
    cleared.Clear();
    EXPECT_TRUE(cleared.IsEmpty());
    // Borrows after the changes and the Clear above, and still finds the fixed items as they
    // began.
    const Nested later;
    ASSERT_TRUE(later.Borrow(fixed));
    EXPECT_THAT(later.At(0).View(), ElementsAre(0));
    // Borrowing is refused by a list that already holds items and by one that is none.
    EXPECT_FALSE(later.Borrow(fixed));
    EXPECT_FALSE(Nested(nullptr).Borrow(fixed));
}

TEST(Collections, NoneStaysNoneWhenCopied) {
    // A default Array is none, whereas a default List is empty and usable.
    const Array<int> none;
    const Array<int> copy = none;
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.Identity(), nullptr);
    EXPECT_TRUE(copy.IsNoneOrEmpty());
    EXPECT_THROW(copy.Add(1), Error);
    EXPECT_THROW(copy.Clear(), Error);
    EXPECT_THROW(static_cast<void>(copy.Count()), Error);
}

TEST(Collections, AWalkSeesWhatItsBodyAddsAndNoneCannotBeWalked) {
    const List<int> list{1};
    std::vector<int> seen;
    // The list grows under the loop: 1 adds 2, 2 adds 3, and 3 adds nothing. The walk therefore
    // can't settle its end, or hold on to the storage, when it starts.
    for (const int item : list) {
        seen.push_back(item);
        if (item < 3) {
            list.Add(item + 1);
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    const List<int> empty;
    for ([[maybe_unused]] const int item : empty) {
        ADD_FAILURE() << "an empty list has nothing to walk";
    }
    // Having been walked while empty must not stop the list from sharing with later copies.
    const List<int> copy = empty;
    copy.Add(4);
    EXPECT_EQ(empty.View(), ListStore<int>{4});

    const auto walk = [](const auto& collection) {
        for ([[maybe_unused]] const auto& item : collection) {
        }
    };
    // The loop body is empty, so the error has to come from starting the walk.
    EXPECT_THROW(walk(Array<int>()), Error);
    EXPECT_THROW(walk(Dictionary<int, int>(nullptr)), Error);
}

// Stores are kept by the thread that frees them and go back to the heap when it ends, which the
// leak checker sees; many at once pass the bound on what is kept.
TEST(Collections, StoresComeAndGoOnAnyThread) {
    const auto churn = [] {
        for (int round = 0; round < 3; ++round) {
            std::vector<List<int>> lists;
            for (int i = 0; i < 30'000; ++i) {
                lists.emplace_back(std::vector<int>{i});
            }
            const Dictionary<int, List<int>> table;
            table.Add(round, lists.back());
            EXPECT_EQ(table.Get(round).At(0), 29'999);
        }
    };
    // Joining first keeps the two runs apart, so the thread has ended, and given up what it kept,
    // before the same work starts on this one.
    std::thread(churn).join();
    churn();
}

}  // namespace
}  // namespace tactics

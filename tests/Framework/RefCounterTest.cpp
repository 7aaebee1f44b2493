/*
 * Checks that a RefCounter's count follows the handles it gave out, and that a handler hears of
 * changes until its id is removed.
 */
#include "Framework/RefCounter.h"

#include <gtest/gtest.h>

#include <vector>

using Framework::RefCounter;

TEST(FrameworkRefCounter, CountsHandlesUntilEachIsFirstDisposed) {
    RefCounter counter;
    std::vector<std::uint32_t> seen;
    counter.AddOnCountChanged([&](RefCounter& changed) { seen.push_back(changed.Count()); });

    Framework::Handle first = counter.GetHandle();
    Framework::Handle second = counter.GetHandle();
    EXPECT_EQ(counter.Count(), 2u);
    first.Dispose();
    first.Dispose();

    EXPECT_EQ(counter.Count(), 1u);
    // The handler reads the count after the change: 1 and 2 for the two GetHandle calls, 1 for the
    // first Dispose. The repeated Dispose adds no entry.
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2, 1}));
}

TEST(FrameworkRefCounter, AnUnsubscribedHandlerHearsNoMore) {
    RefCounter counter;
    int heard = 0;
    std::uint64_t id = counter.AddOnCountChanged([&](RefCounter&) { ++heard; });
    Framework::Handle handle = counter.GetHandle();
    counter.RemoveOnCountChanged(id);
    handle.Dispose();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(counter.Count(), 0u);
}

/*
 * Checks that a Handle runs its callback at most once, however often and from however many threads
 * it is disposed, and that destroying or moving it does not run the callback. The tests count runs
 * through a lambda that holds the counter by reference, so the counter is declared before the
 * handle.
 */
#include "Framework/Handle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

using Framework::Handle;

TEST(FrameworkHandle, RunsItsCallbackOnTheFirstDisposeOnly) {
    int runs = 0;
    Handle handle([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    handle.Dispose();
    handle.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(FrameworkHandle, WithoutACallbackDisposingDoesNothing) {
    Handle empty;
    EXPECT_NO_THROW(empty.Dispose());
    EXPECT_NO_THROW(empty.Dispose());
    EXPECT_NO_THROW(Handle::None().Dispose());
    EXPECT_NO_THROW(Handle::None().Dispose());
    EXPECT_EQ(&Handle::None(), &Handle::None());
}

TEST(FrameworkHandle, NeitherDestroyingNorMovingRunsTheCallback) {
    int runs = 0;
    {
        Handle dropped([&] { ++runs; });
    }
    EXPECT_EQ(runs, 0);

    Handle original([&] { ++runs; });
    Handle moved(std::move(original));
    // The callback went along with the move, so disposing the moved-from handle has to leave runs
    // at 0.
    original.Dispose();
    EXPECT_EQ(runs, 0);
    moved.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(FrameworkHandle, DisposedFromManyThreadsAtOnceRunsOnce) {
    constexpr int Threads = 8;
    constexpr int Rounds = 200;
    for (int round = 0; round < Rounds; ++round) {
        std::atomic<int> runs = 0;
        Handle handle([&] { runs.fetch_add(1); });
        // The latch holds each thread until all 8 have arrived, so the Dispose calls overlap as
        // closely as possible.
        std::latch start(Threads);
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t)
            threads.emplace_back([&] {
                start.arrive_and_wait();
                handle.Dispose();
            });
        for (std::thread& thread : threads) thread.join();
        ASSERT_EQ(runs.load(), 1) << "round " << round;
    }
}

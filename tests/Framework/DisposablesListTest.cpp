/*
 * Covers a list that disposes its entries in insertion order, using disposables that write their
 * names to a shared record. The list is emptied only after a complete run.
 */
#include "Framework/DisposablesList.h"
#include "Framework/RecordingDisposable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Framework::DisposablesList;

TEST(FrameworkDisposablesList, DisposesInOrderSkippingNullsAndEndsEmpty) {
    std::vector<std::string> record;
    DisposablesList list;
    list.Add(std::make_shared<RecordingDisposable>("a", record));
    list.Add(nullptr);
    list.AddRange(std::make_shared<RecordingDisposable>("b", record), nullptr,
                  std::make_shared<RecordingDisposable>("c", record));
    // Null entries are stored and counted, 3 objects plus 2 nulls, and skipped only on disposal.
    EXPECT_EQ(list.Count(), 5u);

    list.Dispose();
    EXPECT_EQ(record, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list.Count(), 0u);
}

// "b" records itself and then throws, so "c" is not reached. All 3 entries remain, "a" included,
// although it was already disposed.
TEST(FrameworkDisposablesList, AFailureStopsDisposalAndKeepsTheList) {
    std::vector<std::string> record;
    DisposablesList list;
    list.AddRange(std::make_shared<RecordingDisposable>("a", record),
                  std::make_shared<RecordingDisposable>("b", record, true),
                  std::make_shared<RecordingDisposable>("c", record));
    EXPECT_THROW(list.Dispose(), std::runtime_error);
    EXPECT_EQ(record, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.Count(), 3u);
}

TEST(FrameworkDisposablesList, SharesTheListItWasGiven) {
    std::vector<std::string> record;
    auto shared = std::make_shared<DisposablesList::List>();
    // The list works on the caller's vector, so additions from both sides count, and disposal
    // empties it for the caller too. A null vector is rejected.
    DisposablesList list(shared);
    shared->push_back(std::make_shared<RecordingDisposable>("added by the caller", record));
    list.Add(std::make_shared<RecordingDisposable>("added by the list", record));
    EXPECT_EQ(shared->size(), 2u);

    list.Dispose();
    EXPECT_EQ(record.size(), 2u);
    EXPECT_TRUE(shared->empty());
    EXPECT_THROW(DisposablesList(nullptr), std::invalid_argument);
}

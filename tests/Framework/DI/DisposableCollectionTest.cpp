/*
 * Tests that a DisposableCollection disposes its entries in reverse order, carries on past a
 * failure and rejects null. The entries write their names to one shared list, which shows the
 * order.
 */
#include "Framework/DI/DisposableCollection.h"
#include "Framework/RecordingDisposable.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

TEST(DIDisposableCollection, DisposesLastAddedFirstAndEveryEntryDespiteAFailure) {
    std::vector<std::string> record;
    DI::DisposableCollection collection;
    collection.Add(std::make_shared<RecordingDisposable>("first", record));
    // The failing entry sits in the middle, so stopping at its exception would leave "first" out
    // of the record.
    collection.Add(std::make_shared<RecordingDisposable>("middle", record, true));
    collection.Add(std::make_shared<RecordingDisposable>("last", record));

    engine::LogCapture capture;
    EXPECT_NO_THROW(collection.Dispose());
    EXPECT_EQ(record, (std::vector<std::string>{"last", "middle", "first"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception, "middle failed"), 1u);

    collection.Dispose();
    // A repeated Dispose does not reach the entries again.
    EXPECT_EQ(record.size(), 3u);
}

TEST(DIDisposableCollection, AddingNullIsAnArgumentError) {
    DI::DisposableCollection collection;
    try {
        collection.Add(nullptr);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("disposable"), std::string::npos);
    }
}

/*
 * Checks that a folder can be locked by one holder at a time, even within one process, that the
 * lock ends with its object, and that an unwritable folder yields a lock object that holds
 * nothing.
 */
#include "engine/storage/DataFolderLock.h"
#include "engine/log/LogCapture.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

TEST(DataFolderLock, ASecondLockOnTheSameFolderIsRefusedUntilTheFirstGoes) {
    TempFolder folder;
    auto first = DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->Holds());
    {
        LogCapture log;
        EXPECT_FALSE(DataFolderLock::Take(folder.Path()).has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is in use by another copy"));
    }
    first.reset();
    auto again = DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->Holds());
}

TEST(DataFolderLock, AMovedLockStaysHeldOnce) {
    TempFolder folder;
    auto first = DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(first.has_value());
    DataFolderLock moved = std::move(*first);
    // Destroys the emptied source; the lock belongs to `moved` alone by now and must stay taken.
    first.reset();
    EXPECT_TRUE(moved.Holds());
    EXPECT_FALSE(DataFolderLock::Take(folder.Path()).has_value());
}

TEST(DataFolderLock, AFolderNobodyCanWriteRunsUnlockedWithAWarning) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
    TempFolder folder;
    ::chmod(folder.Path().c_str(), 0500);
    LogCapture log;
    auto lock = DataFolderLock::Take(folder.Path());
    ::chmod(folder.Path().c_str(), 0700);
    // The folder's mode is restored before this line because a failed ASSERT leaves the test at
    // once.
    ASSERT_TRUE(lock.has_value());
    EXPECT_FALSE(lock->Holds());
    EXPECT_EQ(log.Count(LogLevel::Warning, DataFolderLock::FileName), 1u);
}

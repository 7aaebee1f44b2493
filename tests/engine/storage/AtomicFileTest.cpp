/*
 * Checks the results of the file layer's calls in a fresh temporary folder: what is on disk
 * afterwards, what is returned and what is logged. Counting folder entries reveals temporary files
 * left behind, and capturing the log tells a quiet result from a reported failure.
 */
#include "engine/storage/AtomicFile.h"
#include "engine/log/LogCapture.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts direct entries only, files and folders alike, without going into subfolders.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

} // namespace

TEST(AtomicFile, WriteCreatesThenReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    auto file = folder / "save.json";
    ASSERT_TRUE(AtomicFile::Write(file, "a much longer first version of the contents"));
    // Five letters, a zero byte and six letters make 12; without the length the string would end
    // at the zero byte. It is shorter than the first text, so leftovers of the old contents would
    // show.
    ASSERT_TRUE(AtomicFile::Write(file, std::string("short\0binary", 12)));
    EXPECT_EQ(AtomicFile::Read(file), std::string("short\0binary", 12));
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(AtomicFile, WritesAnEmptyFile) {
    TempFolder folder;
    auto file = folder / "empty.txt";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    ASSERT_TRUE(AtomicFile::Write(file, ""));
    EXPECT_EQ(AtomicFile::Read(file), "");
}

TEST(AtomicFile, WriteIntoAMissingFolderFailsAndSaysWhichFile) {
    TempFolder folder;
    LogCapture log;
    auto file = folder / "missing" / "save.json";
    EXPECT_FALSE(AtomicFile::Write(file, "x"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    EXPECT_FALSE(AtomicFile::Exists(file));
}

TEST(AtomicFile, WriteOverAFolderFailsAndRemovesItsTemporaryFile) {
    TempFolder folder;
    LogCapture log;
    ASSERT_TRUE(AtomicFile::CreateDirectories(folder / "taken"));
    EXPECT_FALSE(AtomicFile::Write(folder / "taken", "x"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // The one entry is the folder `taken` itself.
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(AtomicFile, ReadOfAMissingFileIsEmptyWithoutAnError) {
    TempFolder folder;
    LogCapture log;
    // A missing file is an ordinary result: the reader gets `nullopt` and the log stays empty,
    // unlike the unreadable path in the next test.
    EXPECT_EQ(AtomicFile::Read(folder / "none.json"), std::nullopt);
    EXPECT_FALSE(AtomicFile::Exists(folder / "none.json"));
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(AtomicFile, ReadOfSomethingUnreadableIsEmptyAndLogged) {
    TempFolder folder;
    LogCapture log;
    EXPECT_EQ(AtomicFile::Read(folder.Path()), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, folder.Path().string()));
}

TEST(AtomicFile, ReadsLargeFilesWhole) {
    TempFolder folder;
    std::string text(100'000, 'x');
    // The different last byte shows that the end arrived in its place, not just the right number
    // of bytes.
    text.back() = 'y';
    ASSERT_TRUE(AtomicFile::Write(folder / "big", text));
    EXPECT_EQ(AtomicFile::Read(folder / "big"), text);
}

TEST(AtomicFile, CreateDirectoriesMakesParentsAndAcceptsAnExistingFolder) {
    TempFolder folder;
    auto nested = folder / "a" / "b" / "c";
    EXPECT_TRUE(AtomicFile::CreateDirectories(nested));
    EXPECT_TRUE(AtomicFile::CreateDirectories(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

TEST(AtomicFile, CreateDirectoriesFailsWhenAFileIsInTheWay) {
    TempFolder folder;
    LogCapture log;
    ASSERT_TRUE(AtomicFile::Write(folder / "file", "x"));
    EXPECT_FALSE(AtomicFile::CreateDirectories(folder / "file" / "sub"));
    // A file at the path itself is refused too, although something of that name exists; each of
    // the two refusals logs one error.
    EXPECT_FALSE(AtomicFile::CreateDirectories(folder / "file"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

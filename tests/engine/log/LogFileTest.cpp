/*
 * Runs the log against real files in a temporary folder and reads them back from disk. The tests
 * cover when buffered lines are flushed, how the size limit rolls the file over, and that a later
 * run appends. The log is global state, so the fixture closes the file and turns the console back
 * on after each test.
 */
#include "engine/log/Log.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace engine;

namespace {

/// Writes the log into a fresh folder for the test's life, with the console quiet.
class LogFileTest : public ::testing::Test {
protected:
    LogFileTest() { Log::SetConsoleEnabled(false); }
    ~LogFileTest() override {
        // Runs before the folder member is destroyed, so the log has let go of its file when the
        // folder is removed.
        Log::CloseFile();
        Log::SetConsoleEnabled(true);
    }

    // Opens the file anew, so it sees just what has been flushed so far. A missing file reads as
    // empty text.
    std::string FileText(const std::string& name = "nightgate.log") const {
        std::ifstream file(folder / name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TempFolder folder;
};

TEST_F(LogFileTest, InfoLinesWaitInTheBufferUntilAWarningAnErrorOrTheCloseFlushesThem) {
    ASSERT_TRUE(Log::OpenFile(folder.Path()));
    Log::Info("first info");
    EXPECT_EQ(FileText().find("first info"), std::string::npos);
    Log::Warning("a warning");
    EXPECT_NE(FileText().find("first info"), std::string::npos);
    EXPECT_NE(FileText().find("a warning"), std::string::npos);

    Log::Info("second info");
    Log::Error("an error");
    EXPECT_NE(FileText().find("an error"), std::string::npos);

    Log::Info("last info");
    Log::CloseFile();
    EXPECT_NE(FileText().find("last info"), std::string::npos);
}

TEST_F(LogFileTest, TheFileStaysBoundedAndKeepsOneOldFile) {
    constexpr std::size_t Limit = 4096;
    ASSERT_TRUE(Log::OpenFile(folder.Path(), Limit));
    // The messages alone come to 13,890 characters, more than two files of 4096 bytes can hold, so
    // the log must roll over more than once and drop its oldest lines.
    for (int i = 0; i < 1000; ++i) Log::InfoF("frame line {}", i);
    Log::CloseFile();
    EXPECT_LE(std::filesystem::file_size(folder / "nightgate.log"), Limit);
    EXPECT_LE(std::filesystem::file_size(folder / "nightgate.1.log"), Limit);
    EXPECT_FALSE(std::filesystem::exists(folder / "nightgate.2.log"));
    EXPECT_NE(FileText().find("frame line 999"), std::string::npos);
}

TEST_F(LogFileTest, ANewRunAppendsToTheFileOfTheLastOne) {
    ASSERT_TRUE(Log::OpenFile(folder.Path()));
    Log::Info("earlier run");
    Log::CloseFile();
    // Opening the same folder again stands for the next start of the program and must not truncate
    // the file.
    ASSERT_TRUE(Log::OpenFile(folder.Path()));
    Log::Info("this run");
    Log::CloseFile();
    EXPECT_NE(FileText().find("earlier run"), std::string::npos);
    EXPECT_NE(FileText().find("this run"), std::string::npos);
}

} // namespace

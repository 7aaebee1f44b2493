/*
 * Checks that the sink records an event twice, in memory and as a line of JSON appended to
 * `analytics.jsonl` in its folder, and that a missing folder or a failed append costs only the
 * file copy.
 */
#include "engine/storage/AnalyticsSink.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// An absent file gives no lines; a line that is not valid JSON makes the parse throw, which fails
// the test.
std::vector<nlohmann::json> LinesOf(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(AtomicFile::Read(file).value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

} // namespace

TEST(AnalyticsSink, AppendsEachEventAsOneJsonLineAndKeepsItInMemory) {
    TempFolder folder;
    ASSERT_TRUE(AtomicFile::Write(folder / "analytics.jsonl", "{\"event\":\"earlier\",\"properties\":{}}\n"));
    AnalyticsSink sink(folder.Path());
    sink.Send("level_start", {{"level", 3}, {"hero", "archer"}});
    sink.Send("quit");

    auto expectedStart =
        nlohmann::ordered_json{{"event", "level_start"}, {"properties", {{"level", 3}, {"hero", "archer"}}}};
    auto expectedQuit = nlohmann::ordered_json{{"event", "quit"}, {"properties", nlohmann::ordered_json::object()}};
    EXPECT_EQ(sink.Events(), (std::vector<nlohmann::ordered_json>{expectedStart, expectedQuit}));
    auto lines = LinesOf(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // Converted to plain `json`, the type `LinesOf` returns, so key order is compared only in the
    // in-memory check above.
    EXPECT_EQ(lines[1], nlohmann::json(expectedStart));
    EXPECT_EQ(lines[2], nlohmann::json(expectedQuit));
}

TEST(AnalyticsSink, WithoutAFolderKeepsEventsInMemoryOnly) {
    TempFolder folder;
    AnalyticsSink sink;
    sink.Send("boot", nullptr);
    EXPECT_EQ(sink.Events().size(), 1u);
    EXPECT_EQ(sink.Events()[0]["properties"], nlohmann::ordered_json::object());
    // Setting the folder does not write out earlier events: "boot" stays in memory and "menu" is
    // the file's only line.
    sink.SetFolder(folder.Path());
    sink.Send("menu");
    ASSERT_EQ(LinesOf(folder / "analytics.jsonl").size(), 1u);
    EXPECT_EQ(LinesOf(folder / "analytics.jsonl")[0]["event"], "menu");
}

TEST(AnalyticsSink, AFailedAppendIsLoggedAndTheEventKept) {
    TempFolder folder;
    AnalyticsSink sink(folder / "missing");
    LogCapture log;
    sink.Send("level_won");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "level_won"));
    EXPECT_EQ(sink.Events().size(), 1u);
}

TEST(AnalyticsSink, TextThatIsNotUtf8StillMakesAValidLine) {
    TempFolder folder;
    AnalyticsSink sink(folder.Path());
    sink.Send("rename", {{"name", "a\xff"}});
    sink.Send("after");
    auto lines = LinesOf(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // The byte FF cannot occur in UTF-8 and is replaced by U+FFFD, which is encoded as EF BF BD.
    EXPECT_EQ(lines[0]["properties"]["name"], "a\xEF\xBF\xBD");
}

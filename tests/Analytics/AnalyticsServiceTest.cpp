/*
 * Checks the exact JSON that AnalyticsService produces. A table pairs a report with the line
 * expected for it, and one test plays the table against a sink that writes into a temporary
 * folder, then reads the file back. The other test uses a sink built without a folder and looks at
 * the events it holds, to show that malformed properties end in the log and not in the sink.
 */
#include "Analytics/AnalyticsService.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/AnalyticsSink.h"
#include "engine/storage/AtomicFile.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::AnalyticsSink;

namespace {

// The expected line leaves out the trailing newline, which the test adds.
struct Case {
    const char* What;
    std::function<void(AnalyticsService&)> Report;
    const char* Line;
};

// The text is compared byte for byte, so key order, missing spaces and number formatting all
// count. The score 0.1f has to come out as 0.1, not as the widened double 0.10000000149011612.
const Case Cases[] = {
    {"start with a level", [](AnalyticsService& s) { s.ReportGameStarted("Tutorial"); },
     R"({"event":"GameStarted","properties":{"level":"Tutorial"}})"},
    {"start with two labels", [](AnalyticsService& s) { s.ReportGameStarted("Chapter: 0", "Night: 0"); },
     R"({"event":"GameStarted","properties":{"labels":["Chapter: 0","Night: 0"]}})"},
    {"finish with three labels",
     [](AnalyticsService& s) { s.ReportGameFinished(true, 0, "Chapter: 0", "Night: 0", "Exit"); },
     R"({"event":"GameFinished","properties":{"completed":true,"score":0,"labels":["Chapter: 0","Night: 0","Exit"]}})"},
    {"finish without a third label",
     [](AnalyticsService& s) { s.ReportGameFinished(true, 2, "Chapter: 1", "Night: 3", std::nullopt); },
     R"({"event":"GameFinished","properties":{"completed":true,"score":2,"labels":["Chapter: 1","Night: 3"]}})"},
    {"finish with a level", [](AnalyticsService& s) { s.ReportGameFinished(true, 0, "Tutorial"); },
     R"({"event":"GameFinished","properties":{"completed":true,"score":0,"level":"Tutorial"}})"},
    {"an abandoned game", [](AnalyticsService& s) { s.ReportGameFinished(false, 1, "Visited", "Night: 2", "Restart"); },
     R"({"event":"GameFinished","properties":{"completed":false,"score":1,"labels":["Visited","Night: 2","Restart"]}})"},
    {"a fractional score", [](AnalyticsService& s) { s.ReportGameFinished(true, 0.1f, "Tutorial"); },
     R"({"event":"GameFinished","properties":{"completed":true,"score":0.1,"level":"Tutorial"}})"},
    {"an upgrade with a category", [](AnalyticsService& s) { s.ReportUpgrade("Archer", "Damage", 3); },
     R"({"event":"Upgrade","properties":{"category":"Archer","upgrade":"Damage","level":3}})"},
    {"an upgrade without a category", [](AnalyticsService& s) { s.ReportUpgrade("Cannon", 7); },
     R"({"event":"Upgrade","properties":{"upgrade":"Cannon","level":7}})"},
    {"a custom event",
     [](AnalyticsService& s) {
         // ordered_json keeps keys in the order of insertion, where plain nlohmann::json would
         // sort them.
         s.ReportCustomEvent("CategoryUnlock", nlohmann::ordered_json{{"Category", "Hero"}});
     },
     R"({"event":"CategoryUnlock","properties":{"Category":"Hero"}})"},
    {"a custom event without properties", [](AnalyticsService& s) { s.ReportCustomEvent("Opened", nullptr); },
     R"({"event":"Opened","properties":{}})"},
};

} // namespace

TEST(AnalyticsService, EachReportIsExactlyOneLineOfTheAnalyticsFile) {
    for (const Case& c : Cases) {
        // A new folder for each row, so the file holds that row's line alone and can be compared
        // whole.
        TempFolder folder;
        AnalyticsSink sink(folder.Path());
        AnalyticsService service(sink);
        c.Report(service);
        // The sink is still alive here, so the line must be in the file once the report returns.
        // If Read gives no value, the empty text makes the row fail under its own name.
        EXPECT_EQ(engine::AtomicFile::Read(folder / "analytics.jsonl").value_or(""), std::string(c.Line) + "\n")
            << c.What;
    }
}

TEST(AnalyticsService, CustomPropertiesThatAreNotAnObjectAreLoggedAndNotSent) {
    AnalyticsSink sink;
    AnalyticsService service(sink);
    engine::LogCapture log;
    // An array has values but no keys, so it cannot serve as the properties object.
    service.ReportCustomEvent("CategoryUnlock", nlohmann::ordered_json::array({"Hero"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CategoryUnlock"));
    EXPECT_TRUE(sink.Events().empty());
}

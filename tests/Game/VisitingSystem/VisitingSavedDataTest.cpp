/*
 * Tests the allowance of visits, its saved text and its digest, and then the component that runs
 * the check in a scene. UpdateVisitsLeft takes the current moment as an argument, so the tests of
 * the allowance alone feed it chosen times and need no engine. A check writes a new stamp whether
 * or not it refills, and the next check measures from that stamp. The component's test pins the
 * engine clock instead.
 */
#include "Game/VisitingSystem/VisitingSavedData.h"

#include "Framework/Save/StampText.h"
#include "Game/ProgressTestBed.h"
#include "Game/VisitingSystem/CheckVisitsLeft.h"
#include "engine/log/LogCapture.h"
#include "engine/schedule/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

using progresstest::LocalMoment;

namespace {

// Shifts the UTC instant and keeps the offset, so a step is an exact number of elapsed hours;
// negative hours move back.
engine::DateTime HoursAfter(const engine::DateTime& moment, int hours) {
    return engine::DateTime{moment.Utc + std::chrono::hours{hours}, moment.OffsetMinutes};
}

} // namespace

TEST(VisitingSavedDataTest, FirstStartText) {
    VisitingSavedData allowance;
    EXPECT_EQ(allowance.SaveState(), R"({"VisitsLeft":2,"SavedDateTime":""})");
}

TEST(VisitingSavedDataTest, StampIsJsonTextInsideTheString) {
    VisitingSavedData allowance;
    allowance.UpdateVisitsLeft(LocalMoment(2026, 11, 1, 9, 30, 15, 1234567, 60));
    // The stamp is itself JSON text, quotes included, so its quotes are escaped inside the outer
    // string. The fraction has seven digits, 1234567 giving .1234567, and the offset of 60 minutes
    // is written as +01:00.
    EXPECT_EQ(allowance.SaveState(), R"({"VisitsLeft":2,"SavedDateTime":"\"2026-11-01T09:30:15.1234567+01:00\""})");
}

TEST(VisitingSavedDataTest, RefillsOnlyAfterAWholeDaySinceThePreviousCheck) {
    // Each step: hours after the previous check, the allowance before the check, the one after.
    struct Step {
        int hoursAfterPrevious;
        int visitsBefore;
        int visitsAfter;
    };
    const Step steps[] = {
        {25, 0, 2},  // a day and an hour: refill
        {23, 0, 0},  // 23 h after the refill: no refill
        {23, 0, 0},  // 46 h after the refill, but only 23 h after the previous check
        {24, -1, 2}, // exactly a day; a deficit below zero is refilled too
        {-48, 1, 1}, // the clock moved back: no refill, a new stamp
        {30, 0, 2},  // counted from the moved-back stamp
    };
    VisitingSavedData allowance;
    auto now = LocalMoment(2026, 11, 1, 9, 0, 0);
    allowance.UpdateVisitsLeft(now);
    for (auto& step : steps) {
        now = HoursAfter(now, step.hoursAfterPrevious);
        // Set by hand before each check, so only the stamp carries over from one row to the next.
        allowance.VisitsLeft = step.visitsBefore;
        allowance.UpdateVisitsLeft(now);
        EXPECT_EQ(allowance.VisitsLeft, step.visitsAfter) << step.hoursAfterPrevious;
        // Holds for rows without a refill too: if the stamp stayed put there, the third row would
        // measure 46 hours and refill.
        EXPECT_EQ(allowance.SavedDateTime, StampText::Write(now));
    }
}

TEST(VisitingSavedDataTest, FirstCheckRefillsAnInstallWithoutStamp) {
    VisitingSavedData allowance;
    // A new allowance already holds two visits, so it is emptied first to make the refill visible.
    allowance.VisitsLeft = 0;
    allowance.UpdateVisitsLeft(LocalMoment(2026, 1, 1, 0, 0, 0));
    EXPECT_EQ(allowance.VisitsLeft, 2);
}

TEST(VisitingSavedDataTest, UnreadableStampCountsAsNoStamp) {
    VisitingSavedData allowance;
    allowance.LoadState(R"({"VisitsLeft":0,"SavedDateTime":"last tuesday"})");
    auto now = LocalMoment(2026, 11, 1, 9, 0, 0);
    // The capture starts after loading, so the warning counted comes from the update.
    engine::LogCapture log;
    allowance.UpdateVisitsLeft(now);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "last tuesday"), 1u);
    EXPECT_EQ(allowance.VisitsLeft, 2);
    EXPECT_EQ(allowance.SavedDateTime, StampText::Write(now));
}

TEST(VisitingSavedDataTest, DigestFollowsVisitsAndStamp) {
    VisitingSavedData allowance;
    auto start = allowance.GetHash();
    allowance.VisitsLeft = 1;
    auto afterVisit = allowance.GetHash();
    EXPECT_NE(afterVisit, start);
    allowance.SavedDateTime = "\"x\"";
    EXPECT_NE(allowance.GetHash(), afterVisit);
}

TEST(VisitingSavedDataTest, LoadingKeepsFieldsOfMissingOrWronglyTypedMembers) {
    VisitingSavedData allowance;
    allowance.LoadState(R"({"VisitsLeft":1,"SavedDateTime":"\"2026-11-01T09:30:15+01:00\""})");
    // A string for the number, a number for the string and an unknown member are all passed over.
    allowance.LoadState(R"({"VisitsLeft":"one","SavedDateTime":7,"Other":true})");
    EXPECT_EQ(allowance.VisitsLeft, 1);
    EXPECT_EQ(allowance.SavedDateTime, "\"2026-11-01T09:30:15+01:00\"");
}

class CheckVisitsLeftTest : public progresstest::ProgressTestBed {};

TEST_F(CheckVisitsLeftTest, ChecksOnceBeforeItsFirstFrameAtTheEngineClock) {
    VisitingSavedData allowance;
    allowance.VisitsLeft = 0;
    Provide(allowance);
    auto now = LocalMoment(2026, 11, 2, 8, 0, 0);
    engine.GetClock().SetFixedNow(now);
    auto& check = Root().AddComponent<CheckVisitsLeft>();
    Inject(check);
    // Adding and injecting the component does not run the check yet; the frame does.
    EXPECT_EQ(allowance.VisitsLeft, 0);
    Frame();
    EXPECT_EQ(allowance.VisitsLeft, 2);
    EXPECT_EQ(allowance.SavedDateTime, StampText::Write(now));
    allowance.VisitsLeft = 0;
    // Two days on, with no visits left, another check would refill, so the zero that stays shows
    // there was none.
    engine.GetClock().SetFixedNow(HoursAfter(now, 48));
    Frame();
    EXPECT_EQ(allowance.VisitsLeft, 0);
}

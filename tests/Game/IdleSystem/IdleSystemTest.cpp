/*
 * Checks when the idle system writes its time stamp, what it logs, and how its state survives
 * saving and loading. A system whose hero flag is set stamps on its first frame, again after sixty
 * seconds of game time, and when focus is lost; without the flag it does nothing. The clock is
 * fixed, so a test moves the date by hand while frames advance game time separately.
 */
#include "Game/IdleSystem/IdleSystem.h"

#include "Framework/Save/StampText.h"
#include "Game/ProgressTestBed.h"
#include "Game/Upgrades/Upgrades.h"
#include "engine/log/LogCapture.h"
#include "engine/schedule/Clock.h"
#include "engine/schedule/ScopedTimeZone.h"

#include <gtest/gtest.h>

using engine::LogLevel;
using progresstest::LocalMoment;

class IdleSystemTest : public progresstest::ProgressTestBed {
protected:
    // Pins the clock so that stamps can be compared exactly. The start member is initialized
    // before this body runs, so it can be used here.
    IdleSystemTest() { engine.GetClock().SetFixedNow(start); }

    /// A live idle system loaded from `text`, as the composition root would leave it.
    IdleSystem& AddIdleSystem(const std::string& text) {
        auto& idle = Root().AddComponent<IdleSystem>();
        idle.LoadState(text);
        return idle;
    }

    engine::DateTime start = LocalMoment(2026, 11, 1, 9, 30, 0, 0, 60);
};

TEST_F(IdleSystemTest, FirstStartText) {
    IdleSystem idle;
    EXPECT_EQ(idle.SaveState(), R"({"SavedDateTime":"","HeroIsAvailable":false})");
}

TEST_F(IdleSystemTest, StaysDormantWithoutTheHeroFlag) {
    auto& idle = Root().AddComponent<IdleSystem>();
    engine::LogCapture log;
    for (int i = 0; i < 5; ++i) Frame();
    // Losing focus makes an active system stamp, so the dormant one has to ignore that too.
    engine.SetFocus(false);
    EXPECT_EQ(idle.SaveState(), R"({"SavedDateTime":"","HeroIsAvailable":false})");
    EXPECT_EQ(log.Count(LogLevel::Info), 0u);
}

TEST_F(IdleSystemTest, ActiveStampStampsBeforeTheFirstFrameAndLogsTheLoadedStampEveryFrame) {
    auto& idle = AddIdleSystem(R"({"SavedDateTime":"","HeroIsAvailable":true})");
    engine::LogCapture log;
    Frame();
    EXPECT_EQ(idle.SavedDateTime, StampText::Write(start));
    Frame();
    // Both frames log the empty stamp that was loaded, as year 1, month 1, day 1, 0:00, although
    // SavedDateTime already holds the new one after the first frame.
    EXPECT_EQ(log.Count(LogLevel::Info, "1 1 1 0 0"), 2u);
}

TEST_F(IdleSystemTest, LogsTheLoadedStampInTheMachinesTimeZone) {
    struct Case {
        const char* zone;
        const char* fields;
    };
    // 07:06 UTC; India is 5:30 ahead, Honolulu 10 hours behind (the day before).
    for (Case c : {Case{"UTC0", "2026 3 4 7 6"}, Case{"Asia/Kolkata", "2026 3 4 12 36"},
                   Case{"Pacific/Honolulu", "2026 3 3 21 6"}}) {
        SCOPED_TRACE(c.zone);
        ScopedTimeZone zone(c.zone);
        // The stamp is a quoted string inside a JSON string, hence the escaped quotes. Its offset
        // of -02:00 turns 05:06 into 07:06 UTC.
        auto& idle = AddIdleSystem(R"({"SavedDateTime":"\"2026-03-04T05:06:07.5-02:00\"","HeroIsAvailable":true})");
        engine::LogCapture log;
        Frame();
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.fields));
        // Otherwise this system would go on logging during the next case's frame.
        idle.SetEnabled(false);
    }
}

TEST_F(IdleSystemTest, RestampsEverySixtySecondsOfGameTimeAndOnFocusLoss) {
    auto& idle = AddIdleSystem(R"({"SavedDateTime":"","HeroIsAvailable":true})");
    Frame();
    auto later = LocalMoment(2026, 11, 1, 9, 31, 0, 0, 60);
    engine.GetClock().SetFixedNow(later);
    // 60 * 59 frames make 59 seconds at 60 frames a second. The clock already shows a minute
    // later, yet the stamp must not change, because the interval counts game time and not the
    // date.
    for (int i = 0; i < 60 * 59; ++i) Frame();
    EXPECT_EQ(idle.SavedDateTime, StampText::Write(start));
    // Together with the earlier frames this passes 60 seconds, and the stamp takes the clock's
    // current time.
    for (int i = 0; i < 61; ++i) Frame();
    EXPECT_EQ(idle.SavedDateTime, StampText::Write(later));

    auto away = LocalMoment(2026, 11, 1, 9, 32, 0, 0, 60);
    engine.GetClock().SetFixedNow(away);
    // Gaining focus must not stamp; only losing it does.
    engine.SetFocus(true);
    EXPECT_EQ(idle.SavedDateTime, StampText::Write(later));
    engine.SetFocus(false);
    EXPECT_EQ(idle.SavedDateTime, StampText::Write(away));
}

TEST_F(IdleSystemTest, UnreadableStampCountsAsNoStamp) {
    // Capturing starts before the load, since the warning is written while the text is being read.
    engine::LogCapture log;
    auto& idle = AddIdleSystem(R"({"SavedDateTime":"\"soon\"","HeroIsAvailable":true})");
    EXPECT_EQ(log.Count(LogLevel::Warning, "soon"), 1u);
    EXPECT_EQ(idle.SavedDateTime, "");
    // A bad stamp is dropped by itself: the flag from the same text still counts, so the next
    // frame stamps as usual.
    EXPECT_TRUE(idle.HeroIsAvailable);
    Frame();
    EXPECT_EQ(idle.SavedDateTime, StampText::Write(start));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "1 1 1 0 0"));
}

TEST_F(IdleSystemTest, DigestFollowsStampAndFlag) {
    IdleSystem idle;
    auto startHash = idle.GetHash();
    idle.HeroIsAvailable = true;
    auto afterFlag = idle.GetHash();
    EXPECT_NE(afterFlag, startHash);
    idle.SavedDateTime = "\"x\"";
    EXPECT_NE(idle.GetHash(), afterFlag);
}

TEST_F(IdleSystemTest, LoadingKeepsFieldsOfMissingOrWronglyTypedMembers) {
    IdleSystem idle;
    idle.LoadState(R"({"HeroIsAvailable":true})");
    // The number 1 isn't accepted as a boolean, nor false as a string, so the flag keeps the true
    // from the first load and the stamp stays empty.
    idle.LoadState(R"({"HeroIsAvailable":1,"SavedDateTime":false})");
    EXPECT_TRUE(idle.HeroIsAvailable);
    EXPECT_EQ(idle.SavedDateTime, "");
}

TEST_F(IdleSystemTest, IsInjectedWithUpgrades) {
    auto& upgrades = Root().AddComponent<Upgrades>();
    // Upgrades has to be provided before the idle system is injected, as the injection takes it
    // from there.
    Provide(upgrades);
    auto& idle = AddIdleSystem(R"({"SavedDateTime":"","HeroIsAvailable":true})");
    EXPECT_NO_THROW(Inject(idle));
    Frame();
    // A purchase must leave the flag and the stamp of an already active system as they were.
    upgrades.OnPurchasedHeroCategory.Invoke();
    EXPECT_TRUE(idle.HeroIsAvailable);
    EXPECT_EQ(idle.SavedDateTime, StampText::Write(start));
}

/*
 * Checks a key-value store kept in memory and in `prefs.json` in its folder. The constructor loads
 * the file, a change rewrites it, and getters answer from memory, so the tests look at the file
 * itself or open a second store to see what was really saved. A file with unusable contents is
 * moved aside; one that cannot be opened is left alone and not written over.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

nlohmann::json FileContents(const TempFolder& folder) {
    auto text = AtomicFile::Read(folder / "prefs.json");
    // A missing file gives null and broken text a discarded value, with no exception; neither
    // equals the objects the tests expect.
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

} // namespace

TEST(PreferenceStore, AMissingFileMeansNoPreferencesAndNoError) {
    TempFolder folder;
    LogCapture log;
    PreferenceStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetInt("volume", 7), 7);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_FALSE(AtomicFile::Exists(folder / "prefs.json"));
}

TEST(PreferenceStore, EveryChangeIsWrittenThroughAsOneJsonObject) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetInt("level", 3);
    EXPECT_EQ(FileContents(folder), (nlohmann::json{{"level", 3}}));
    // 0.25 has an exact binary form, so the float equals the double it is compared with below.
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Ada");
    EXPECT_EQ(FileContents(folder), (nlohmann::json{{"level", 3}, {"volume", 0.25}, {"name", "Ada"}}));
    store.DeleteKey("level");
    EXPECT_EQ(FileContents(folder), (nlohmann::json{{"volume", 0.25}, {"name", "Ada"}}));
    store.DeleteAll();
    EXPECT_EQ(FileContents(folder), nlohmann::json::object());
}

TEST(PreferenceStore, ANewStoreReadsBackWhatTheLastOneWrote) {
    TempFolder folder;
    {
        PreferenceStore store(folder.Path());
        store.SetInt("coins", -12);
        store.SetFloat("speed", 1.1f);
        // A float without a fraction must still come back through `GetFloat`, whether the file
        // spells it as 2 or 2.0.
        store.SetFloat("whole", 2.0f);
        store.SetString("lang", "fr");
        store.SetString("empty", "");
    }
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), -12);
    EXPECT_EQ(store.GetFloat("speed"), 1.1f);
    EXPECT_EQ(store.GetFloat("whole"), 2.0f);
    EXPECT_EQ(store.GetString("lang"), "fr");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
}

TEST(PreferenceStore, GettersGiveTheDefaultForAMissingKeyOrAnotherKind) {
    TempFolder folder;
    ASSERT_TRUE(AtomicFile::Write(folder / "prefs.json",
                                  R"({"int":5,"float":1.5,"text":"7","flag":true,"huge":9999999999,"list":[1]})"));
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    // Kinds are not converted: 1.5 is not cut to 1, "7" is not read as 7 and true is not 1.
    // 9999999999 is beyond the largest 32-bit int, 2147483647, and gives the default too.
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetInt("flag", -1), -1);
    EXPECT_EQ(store.GetInt("huge", -1), -1);
    EXPECT_EQ(store.GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(store.GetFloat("list", -1.0f), -1.0f);
    // The one conversion accepted here: an integer reads as a float, 5 as 5.0.
    EXPECT_EQ(store.GetFloat("int", -1.0f), 5.0f);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_TRUE(store.HasKey("list"));
}

TEST(PreferenceStore, SettingAKeyReplacesAValueOfAnotherKind) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetString("mode", "hard");
    store.SetInt("mode", 2);
    EXPECT_EQ(store.GetInt("mode"), 2);
    EXPECT_EQ(store.GetString("mode", "none"), "none");
}

TEST(PreferenceStore, RefusesFloatsThatJsonCannotHold) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetFloat("volume", 0.5f);
    LogCapture log;
    store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("volume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count(LogLevel::Warning, "volume"), 2u);
    // A new store reads the file, which shows that the refused values did not reach the disk.
    EXPECT_EQ(PreferenceStore(folder.Path()).GetFloat("volume"), 0.5f);
}

TEST(PreferenceStore, TextThatIsNotUtf8DoesNotStopLaterWrites) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetString("bad", "a\xff");
    // This write saves the whole set again, bad text included, so it would fail if that text could
    // not be serialised.
    store.SetInt("after", 1);
    PreferenceStore reloaded(folder.Path());
    EXPECT_EQ(reloaded.GetString("bad"), "a\xEF\xBF\xBD");
    EXPECT_EQ(reloaded.GetInt("after"), 1);
}

TEST(PreferenceStore, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    constexpr int depth = 50000;
    std::string tooDeep;
    // Builds 50000 nested objects around a 1: well-formed JSON that the store is still expected to
    // refuse.
    for (int i = 0; i < depth; ++i) tooDeep += R"({"0":)";
    tooDeep += "1" + std::string(depth, '}');
    // `[1, 2]` and `"text"` are valid JSON but not objects, so they have no keys to load.
    const std::string unreadable[] = {"{not json", "[1, 2]", "\"text\"", "", tooDeep};
    for (const std::string& text : unreadable) {
        TempFolder folder;
        ASSERT_TRUE(AtomicFile::Write(folder / "prefs.json", text));
        LogCapture log;
        PreferenceStore store(folder.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "prefs.json").string())) << text;
        // "0" is the outermost key of the deeply nested text, so this shows that nothing of it was
        // kept.
        EXPECT_FALSE(store.HasKey("0"));
        EXPECT_EQ(AtomicFile::Read(folder / "prefs.json.corrupt"), text);
        EXPECT_FALSE(AtomicFile::Exists(folder / "prefs.json")) << text;
        store.SetInt("after", 1); // writes the file afresh
        EXPECT_EQ(FileContents(folder), nlohmann::json({{"after", 1}}));
    }
}

TEST(PreferenceStore, AFileThatMayNotBeReadIsLeftAsItIsAndNeverOverwritten) {
    TempFolder folder;
    ASSERT_TRUE(AtomicFile::Write(folder / "prefs.json", R"({"kept":1})"));
    LogCapture log;
    // Tests run as root, which may read any file: the refusal comes from the file layer instead.
    AtomicFile::SetFaultForTests(AtomicFile::FaultStep::OpeningToRead);
    // The fault covers only the constructor's read. It is cleared before the calls below, so it is
    // the store itself that holds back the write.
    PreferenceStore store(folder.Path());
    AtomicFile::SetFaultForTests(AtomicFile::FaultStep::None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "prefs.json").string()));
    store.SetInt("new", 2);
    EXPECT_EQ(store.GetInt("new"), 2);
    // `new` lives in memory only; writing it would have replaced contents the store never saw.
    EXPECT_EQ(FileContents(folder), nlohmann::json({{"kept", 1}}));
    EXPECT_FALSE(AtomicFile::Exists(folder / "prefs.json.corrupt"));
}

TEST(PreferenceStore, KeepingAsideNeverOverwritesAnOlderCorruptFile) {
    TempFolder folder;
    ASSERT_TRUE(AtomicFile::Write(folder / "prefs.json.corrupt", "first"));
    ASSERT_TRUE(AtomicFile::Write(folder / "prefs.json.corrupt.1", "second"));
    ASSERT_TRUE(AtomicFile::Write(folder / "prefs.json", "third"));
    LogCapture log;
    PreferenceStore store(folder.Path());
    // The constructor has moved "third" to the first free name: `.corrupt` and `.corrupt.1` are
    // taken, so it becomes `.corrupt.2`. This write then creates `prefs.json` anew.
    store.SetInt("fresh", 1);
    EXPECT_EQ(AtomicFile::Read(folder / "prefs.json.corrupt"), "first");
    EXPECT_EQ(AtomicFile::Read(folder / "prefs.json.corrupt.1"), "second");
    EXPECT_EQ(AtomicFile::Read(folder / "prefs.json.corrupt.2"), "third");
    EXPECT_EQ(FileContents(folder), (nlohmann::json{{"fresh", 1}}));
}

TEST(PreferenceStore, AFailedWriteIsLoggedAndTheValueStaysInMemory) {
    TempFolder folder;
    // The folder does not exist yet, so there is nothing to load and the first write fails.
    PreferenceStore store(folder / "gone");
    LogCapture log;
    store.SetInt("level", 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "gone" / "prefs.json").string()));
    EXPECT_EQ(store.GetInt("level"), 4);
    ASSERT_TRUE(AtomicFile::CreateDirectories(folder / "gone"));
    store.SetInt("other", 5);
    // `level` reaches the disk with the write of `other`, since a write saves the whole set and
    // not only the changed key.
    EXPECT_EQ(PreferenceStore(folder / "gone").GetInt("level"), 4);
}

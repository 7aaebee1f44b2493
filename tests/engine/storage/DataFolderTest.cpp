/*
 * Checks how the data folder is chosen, created and remembered: an explicit path wins, then an
 * absolute `XDG_DATA_HOME`, then the home folder. The tests steer the choice through environment
 * variables, which belong to the whole process, so each change is scoped and undone.
 */
#include "engine/storage/DataFolder.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;

namespace {

/// Sets or unsets an environment variable for one scope and puts the old value back after it.
class ScopedEnvironment {
public:
    // A null `value` unsets the variable. The old value is copied into a string because `setenv`
    // may invalidate the pointer `getenv` returned.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Kept as a bare pointer, so the name must outlive the object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

TEST(DataFolder, ResolvesTheExplicitFolderFirstThenXdgThenHome) {
    struct Case {
        const char* Explicit;
        const char* XdgDataHome;
        const char* Expected;
    };
    // A relative `XDG_DATA_HOME` is passed over in favour of the home folder, while a relative
    // explicit path is taken as it stands.
    const Case cases[] = {
        {"/given/dir", "/xdg", "/given/dir"},
        {"relative/dir", "/xdg", "relative/dir"},
        {"", "/xdg", "/xdg/nightgate"},
        {"", nullptr, "/home/player/.local/share/nightgate"},
        {"", "", "/home/player/.local/share/nightgate"},
        {"", "not/absolute", "/home/player/.local/share/nightgate"},
    };
    ScopedEnvironment home("HOME", "/home/player");
    for (const Case& c : cases) {
        ScopedEnvironment xdg("XDG_DATA_HOME", c.XdgDataHome);
        EXPECT_EQ(DataFolder::Resolve(c.Explicit), std::filesystem::path(c.Expected))
            << "explicit '" << c.Explicit << "', XDG_DATA_HOME " << (c.XdgDataHome ? c.XdgDataHome : "unset");
    }
}

TEST(DataFolder, WithoutHomeFallsBackToTheAccountsHomeFolder) {
    ScopedEnvironment home("HOME", nullptr);
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    auto folder = DataFolder::Resolve();
    // With `HOME` unset the result depends on the account that runs the test, so only its form is
    // checked below.
    if (folder.empty()) GTEST_SKIP() << "this account has no home folder";
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_EQ(folder.filename(), "nightgate");
}

TEST(DataFolder, PrepareCreatesTheFolderWithItsParents) {
    TempFolder temp;
    // `setenv` copies the value, so the temporary path behind `c_str()` need only last for this
    // statement.
    ScopedEnvironment xdg("XDG_DATA_HOME", (temp / "data" / "home").c_str());
    auto folder = DataFolder::Prepare();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, temp / "data" / "home" / "nightgate");
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

TEST(DataFolder, PrepareFailsWhenAFileIsInTheWay) {
    TempFolder temp;
    ASSERT_TRUE(AtomicFile::Write(temp / "blocked", "x"));
    LogCapture log;
    EXPECT_EQ(DataFolder::Prepare(temp / "blocked"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, (temp / "blocked").string()));
}

TEST(DataFolder, TheFolderInUseIsTheOneGivenElseTheDefault) {
    DataFolder::Use("/somewhere/else");
    EXPECT_EQ(DataFolder::Current(), std::filesystem::path("/somewhere/else"));
    // The folder in use is static state; clearing it here also keeps the path above from reaching
    // later tests.
    DataFolder::Use({});
    EXPECT_EQ(DataFolder::Current(), DataFolder::Resolve());
}

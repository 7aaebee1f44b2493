/*
 * Puts a table of addresses through a headless opener and checks its answer against the log: an
 * accepted address appears at Info level, a refused one leaves exactly one Error.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(UrlOpenerTest, OnlyHttpsAddressesAreOpenedAndTheRestAreRefusedWithAnError) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The prefix must be in lower case, stand at the very start and have something after it.
    const Case cases[] = {
        {"https://nightgate.example.org/privacy", true},
        {"http://nightgate.example.org/privacy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"HTTPS://nightgate.example.org", false},
        {"https://", false},
        {"", false},
        {" https://nightgate.example.org", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        UrlOpener opener(true);
        EXPECT_EQ(opener.Open(c.url), c.opened);
        EXPECT_EQ(log.Count(LogLevel::Error), c.opened ? 0u : 1u);
        EXPECT_EQ(log.Contains(LogLevel::Info, c.url), c.opened) << "headless only logs what it would open";
    }
}

} // namespace

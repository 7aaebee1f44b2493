/*
 * Checks that a click on the privacy button passes the address in the settings to the engine's
 * opener, that an address other than https is refused with an error, and that the address in the
 * source assets passes the opener's own test. The first two tests set the address, click, and read
 * the outcome from a log capture.
 */
#include "UI/PrivacyPolicy.h"

#include "Data/PrivacyPolicySettings.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

/// A headless engine whose privacy button reads its address from `settings`.
class PrivacyPolicyTest : public ::testing::Test {
protected:
    PrivacyPolicyTest() {
        // The headless opener logs an address instead of launching a browser, which is what lets
        // the tests look for it at Info level.
        engine.SetUrlOpener(std::make_unique<UrlOpener>(true));
        engine.Scenes().Register("Menu", [this](Scene& scene) {
            GameObject& object = scene.CreateRoot("Privacy");
            button = &object.AddComponent<Button>();
            auto& link = object.AddComponent<PrivacyPolicy>();
            link.SetPrivacyPolicyButton(button);
            link.SetSettings(&settings);
        });
        engine.Scenes().LoadScene("Menu");
        engine.Frame(1.0 / 60);
    }

    // Declared before the engine and so destroyed after it, because the link component in the
    // engine's scene keeps a pointer to these settings.
    PrivacyPolicySettings settings;
    Engine engine;
    Button* button = nullptr;
};

TEST_F(PrivacyPolicyTest, AClickOpensTheAddressOfTheSettings) {
    // Set after the scene has loaded, so the component has to read the address at the time of the
    // click.
    settings.Url = "https://nightgate.example.org/privacy";
    LogCapture log;
    button->OnClick.Invoke();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "https://nightgate.example.org/privacy"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PrivacyPolicyTest, AnAddressThatIsNotHttpsIsRefused) {
    settings.Url = "file:///home/player/.ssh/id_rsa";
    LogCapture log;
    button->OnClick.Invoke();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(log.Contains(LogLevel::Info, settings.Url));
}

TEST_F(PrivacyPolicyTest, TheShippedAddressIsHttps) {
    // Reads the real asset from the source tree, so an edit of that file that breaks the rule
    // fails here.
    AssetCache assets(NIGHTGATE_SOURCE_ASSETS);
    assets.RegisterType<PrivacyPolicySettings>("PrivacyPolicySettings");
    const PrivacyPolicySettings* shipped = assets.Get<PrivacyPolicySettings>("PrivacyPolicy");
    ASSERT_NE(shipped, nullptr);
    EXPECT_TRUE(UrlOpener::IsOpenable(shipped->Url)) << shipped->Url;
}

} // namespace

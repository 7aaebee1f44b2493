#pragma once

#include "GameFixture.h"
#include "Scenes/MainMenuScene.h"

#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

/// The whole game booted headless into the main menu, with the menu's objects found by path.
class MainMenuTestBed : public GameFixture {
protected:
    /// Frames from a tap's release to the animated button's click (0.6 s of 1/60 s frames).
    static constexpr int ClickFrames = 36;

    void BootMenu() {
        Boot(MainMenuSceneName);
        Frames(2);
    }
    /// Boots the menu on a screen of `size` pixels with `insets` kept clear, on a fresh engine over
    /// the same data folder.
    void BootMenuOnScreen(engine::PixelSize size, engine::SafeAreaInsets insets) {
        application.reset();
        engine->Shutdown();
        engine = std::make_unique<engine::Engine>();
        // As the program does: the platform knows its screen before the application is made.
        auto headless = std::make_unique<engine::HeadlessPlatform>(size, insets);
        platform = headless.get();
        application = std::make_unique<engine::Application>(*engine, std::move(headless),
                                                            std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites");
        BootMenu();
    }
    engine::Scene* FindScene(const std::string& name) {
        for (auto& scene : engine->Scenes().Scenes())
            if (scene->Name() == name) return scene.get();
        return nullptr;
    }
    engine::Scene& Menu() {
        engine::Scene* menu = FindScene(MainMenuSceneName);
        if (!menu) throw std::runtime_error("the main menu is not loaded");
        return *menu;
    }
    /// The object at `path` below the menu's canvas ("MainMenu/SafeArea/Header/Title").
    engine::GameObject& Find(const std::string& path) {
        for (auto& root : Menu().RootObjects())
            if (root->Name() == "MenuCanvas") return FindPath(*root, path);
        throw std::runtime_error("the main menu has no canvas");
    }
    engine::GameObject& Page(const std::string& name) { return Find("MainMenu/SafeArea/Pages/" + name); }
    engine::GameObject& Header(const std::string& name) { return Find("MainMenu/SafeArea/Header/" + name); }
    std::string TextOf(engine::GameObject& object) { return object.GetComponent<engine::Text>()->GetText(); }
    /// The names of the pages shown, joined by "+".
    std::string ShownPage() {
        std::string shown;
        for (auto& page : Find("MainMenu/SafeArea/Pages").Children())
            if (page->ActiveSelf()) shown += (shown.empty() ? "" : "+") + page->Name();
        return shown;
    }
    std::string Title() { return TextOf(Header("Title")); }
    void TapButton(engine::Vector2 at) {
        Tap(at);
        Frames(ClickFrames);
    }
    static std::size_t MenuErrors(const engine::LogCapture& log) { return log.Count(engine::LogLevel::Error); }

    /// An object's rectangle on the screen, in pixels (y down).
    struct ScreenBox {
        float Left, Top, Right, Bottom;
    };
    static ScreenBox BoxOf(engine::GameObject& object) {
        auto corners = engine::RectTransform::Of(object).ScreenCorners();
        if (!corners) throw std::runtime_error("no screen rectangle for " + object.Name());
        ScreenBox box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (engine::Vector2 corner : *corners) {
            box.Left = std::min(box.Left, corner.x);
            box.Top = std::min(box.Top, corner.y);
            box.Right = std::max(box.Right, corner.x);
            box.Bottom = std::max(box.Bottom, corner.y);
        }
        return box;
    }
};

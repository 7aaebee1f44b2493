#pragma once

#include "UI/MainMenu/BaseMenuController.h"

#include "engine/scene/Weak.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class MainMenuPage;

/// The main menu's page controller: opens its first page before the first frame and, whenever a
/// page is shown, switches the shared header (background, settings button, back button, currency
/// holder, title) to that page's settings. Pages that are not MainMenuPages leave the header as it
/// is.
class MainMenuController : public BaseMenuController {
public:
    /// The header parts switched per page; any may be null.
    struct Header {
        engine::GameObject* Background = nullptr;
        engine::GameObject* SettingsButton = nullptr;
        engine::GameObject* BackButton = nullptr;
        engine::GameObject* GemHolder = nullptr;
        engine::Text* Title = nullptr;
    };
    void SetHeader(const Header& header);
    /// The settings button's object; null when none.
    engine::GameObject* SettingsButton() const { return _settingsButton.Get(); }

    /// As the base; a page shown updates the header.
    BaseMenuPage* OpenPage(const MenuPageTag* pageTag, bool force) override;
    /// As the base; a page shown updates the header.
    BaseMenuPage* GoBack() override;

protected:
    /// Opens the first collected page, with force.
    void OnStart() override;

private:
    BaseMenuPage* UpdateHeader(BaseMenuPage* shown);
    void ApplyHeader(const MainMenuPage& page);

    engine::Weak<engine::GameObject> _background;
    engine::Weak<engine::GameObject> _settingsButton;
    engine::Weak<engine::GameObject> _backButton;
    engine::Weak<engine::GameObject> _gemHolder;
    engine::Weak<engine::Text> _title;
};

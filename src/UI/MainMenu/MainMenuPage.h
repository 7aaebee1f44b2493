#pragma once

#include "UI/MainMenu/BaseMenuPage.h"

#include <string>

/// A page of the main menu: besides showing itself, it says which parts of the shared header are
/// shown with it and the header's title.
class MainMenuPage : public BaseMenuPage {
public:
    /// Kept for the scene data; the header itself is always shown.
    bool ShowHeader = true;
    /// Whether the currency holder, the back button, the settings button and the background are
    /// active while this page is shown.
    bool ShowGems = false;
    bool ShowBackButton = false;
    bool ShowSettings = false;
    bool ShowBackground = true;

    /// The header's title while this page is shown.
    const std::string& Title() const { return _title; }
    void SetTitle(std::string title) { _title = std::move(title); }

private:
    std::string _title;
};

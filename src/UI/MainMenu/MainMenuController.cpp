/*
 * Sends both ways of changing page, OpenPage and GoBack, through UpdateHeader, so that the shared
 * header follows whatever page the base class returns. The header parts are held weakly and looked
 * up at each use, so a missing one is skipped. SetHeader has to run before OnStart, or the first
 * page's settings reach no header part.
 */
#include "UI/MainMenu/MainMenuController.h"

#include "UI/MainMenu/MainMenuPage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace {

using engine::WeakOf;

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

} // namespace

void MainMenuController::SetHeader(const Header& header) {
    _background = WeakOf(header.Background);
    _settingsButton = WeakOf(header.SettingsButton);
    _backButton = WeakOf(header.BackButton);
    _gemHolder = WeakOf(header.GemHolder);
    _title = header.Title ? header.Title->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

void MainMenuController::OnStart() {
    if (MenuPages().empty()) return;
    // The call lands in this class's override, so the first page sets the header too.
    OpenPage(MenuPages().front()->Tag(), true);
}

BaseMenuPage* MainMenuController::OpenPage(const MenuPageTag* pageTag, bool force) {
    return UpdateHeader(BaseMenuController::OpenPage(pageTag, force));
}

BaseMenuPage* MainMenuController::GoBack() { return UpdateHeader(BaseMenuController::GoBack()); }

// A null `shown` fails the cast, leaves the header alone and is handed back to the caller as null.
BaseMenuPage* MainMenuController::UpdateHeader(BaseMenuPage* shown) {
    // Only main-menu pages carry header settings; any other page keeps the header as it was.
    if (auto* page = dynamic_cast<MainMenuPage*>(shown)) ApplyHeader(*page);
    return shown;
}

void MainMenuController::ApplyHeader(const MainMenuPage& page) {
    SetActive(_background, page.ShowBackground);
    SetActive(_settingsButton, page.ShowSettings);
    SetActive(_backButton, page.ShowBackButton);
    SetActive(_gemHolder, page.ShowGems);
    if (auto* title = _title.Get()) title->SetText(page.Title());
}

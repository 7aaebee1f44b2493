/*
 * Opens the front page of MenuPages() once the base creation step has run; with an empty list it
 * logs an error and opens nothing.
 */
#include "UI/MainMenu/InGameMenuController.h"

#include "UI/MainMenu/BaseMenuPage.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void InGameMenuController::OnCreate() {
    BaseMenuController::OnCreate();
    const std::vector<BaseMenuPage*> pages = MenuPages();
    if (pages.empty()) {
        engine::Log::ErrorF("The match menu on '{}' has no page to open", GetGameObject().Name());
        return;
    }
    OpenPage(pages.front()->Tag(), true);
}

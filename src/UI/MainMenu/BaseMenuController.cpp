#include "UI/MainMenu/BaseMenuController.h"

#include "Data/Tags/Menu/MenuPageTag.h"
#include "UI/MainMenu/BaseMenuPage.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"

void BaseMenuController::OnCreate() {
    _menuPages = GetGameObject().GetComponentsInChildren<BaseMenuPage>(true);
    HideAll();
}

BaseMenuPage* BaseMenuController::OpenPage(const MenuPageTag* pageTag, bool force) {
    BaseMenuPage* page = GetMenuPage(pageTag);
    if (!page) {
        std::string tagName = pageTag && GetEngine() ? GetEngine()->Assets().NameOf(pageTag) : std::string();
        engine::Log::InfoF("No menu page with {} was not found!", tagName);
        return nullptr;
    }
    if (force) CloseAllOpenPages();
    if (!_openPages.empty()) _openPages.back()->Hide(true);
    _openPages.push_back(page);
    page->Show(true);
    return page;
}

BaseMenuPage* BaseMenuController::GoBack() {
    if (_openPages.size() < 2) return nullptr;
    BaseMenuPage* top = _openPages.back();
    _openPages.pop_back();
    top->Hide(true);
    BaseMenuPage* shown = _openPages.back();
    shown->Show(true);
    return shown;
}

BaseMenuPage* BaseMenuController::GetMenuPage(const MenuPageTag* tag) const {
    if (!tag) return nullptr;
    for (BaseMenuPage* page : _menuPages)
        if (page->Tag() == tag) return page;
    return nullptr;
}

void BaseMenuController::CloseAllOpenPages() {
    while (_openPages.size() > 1) {
        BaseMenuPage* top = _openPages.back();
        _openPages.pop_back();
        top->Hide(true);
    }
}

void BaseMenuController::HideAll() {
    for (BaseMenuPage* page : _menuPages) page->Hide(true);
}

/*
 * Collects the pages below its object at creation and keeps a second list as the stack of opened
 * ones. Opening and going back both begin by dropping deleted pages from the two lists, because
 * the steps that follow dereference the remaining entries without a check.
 */
#include "UI/MainMenu/BaseMenuController.h"

#include "Data/Tags/Menu/MenuPageTag.h"
#include "UI/MainMenu/BaseMenuPage.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"

#include <vector>

namespace {

// Skips deleted pages without changing the list, so the const getters give live pages even between
// two cleanups.
std::vector<BaseMenuPage*> Existing(const std::vector<engine::Weak<BaseMenuPage>>& pages) {
    std::vector<BaseMenuPage*> existing;
    for (const auto& page : pages)
        if (BaseMenuPage* target = page.Get()) existing.push_back(target);
    return existing;
}

} // namespace

void BaseMenuController::OnCreate() {
    for (BaseMenuPage* page : GetGameObject().GetComponentsInChildren<BaseMenuPage>(true))
        _menuPages.push_back(page->GetWeakAs<BaseMenuPage>());
    HideAll();
}

std::vector<BaseMenuPage*> BaseMenuController::MenuPages() const { return Existing(_menuPages); }

std::vector<BaseMenuPage*> BaseMenuController::OpenPages() const { return Existing(_openPages); }

BaseMenuPage* BaseMenuController::OpenPage(const MenuPageTag* pageTag, bool force) {
    DropDeletedPages();
    BaseMenuPage* page = GetMenuPage(pageTag);
    if (!page) {
        std::string tagName = pageTag && GetEngine() ? GetEngine()->Assets().NameOf(pageTag) : std::string();
        engine::Log::InfoF("No menu page with {} was not found!", tagName);
        return nullptr;
    }
    // Leaves the bottom page on the stack for the next line to hide. With A, B, C open, forcing D
    // pops C and B, hides A and ends with A, D.
    if (force) CloseAllOpenPages();
    // Hiding comes before showing: if the requested page is already on top, the reverse order
    // would leave it invisible.
    if (!_openPages.empty()) _openPages.back()->Hide(true);
    _openPages.push_back(page->GetWeakAs<BaseMenuPage>());
    page->Show(true);
    return page;
}

BaseMenuPage* BaseMenuController::GoBack() {
    DropDeletedPages();
    if (_openPages.size() < 2) return nullptr;
    BaseMenuPage* top = _openPages.back().Get();
    // Popped before Hide raises StateChanged, so a listener that reads the open pages sees the
    // stack without this entry.
    _openPages.pop_back();
    top->Hide(true);
    BaseMenuPage* shown = _openPages.back().Get();
    shown->Show(true);
    return shown;
}

BaseMenuPage* BaseMenuController::GetMenuPage(const MenuPageTag* tag) const {
    if (!tag) return nullptr;
    for (const auto& page : _menuPages)
        if (page->Tag() == tag) return page.Get();
    return nullptr;
}

void BaseMenuController::DropDeletedPages() {
    auto deleted = [](const engine::Weak<BaseMenuPage>& page) { return !page.IsAlive(); };
    std::erase_if(_menuPages, deleted);
    std::erase_if(_openPages, deleted);
}

void BaseMenuController::CloseAllOpenPages() {
    while (_openPages.size() > 1) {
        BaseMenuPage* top = _openPages.back().Get();
        _openPages.pop_back();
        top->Hide(true);
    }
}

void BaseMenuController::HideAll() {
    for (const auto& page : _menuPages) page->Hide(true);
}

/*
 * Switches a page's object on and off and searches the loaded scenes for a page by its tag.
 * Listeners are called after the switch, so they read the new state.
 */
#include "UI/MainMenu/BaseMenuPage.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <stdexcept>

void BaseMenuPage::Show(bool /*instant*/) {
    GetGameObject().SetActive(true);
    StateChanged.Invoke(*this);
}

void BaseMenuPage::Hide(bool /*instant*/) {
    GetGameObject().SetActive(false);
    StateChanged.Invoke(*this);
}

bool BaseMenuPage::TryGetMenuPage(engine::Engine& engine, const MenuPageTag* entryMenuTag, BaseMenuPage*& page) {
    if (!entryMenuTag) throw std::invalid_argument("Value cannot be null. (Parameter 'entryMenuTag')");
    // Cleared first, so a failed search leaves null and not the caller's old pointer.
    page = nullptr;
    for (auto& scene : engine.Scenes().Scenes()) {
        for (auto& root : scene->RootObjects()) {
            for (BaseMenuPage* candidate : root->GetComponentsInChildren<BaseMenuPage>(true)) {
                // Tags are compared by address, not by content.
                if (candidate->Tag() != entryMenuTag) continue;
                page = candidate;
                return true;
            }
        }
    }
    return false;
}

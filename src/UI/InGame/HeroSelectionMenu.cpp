/*
 * Turns the purchased heroes into entries to choose from and hands the chosen one to the hero
 * controller. At start the hero list is filtered by purchase, entries are spawned from it and the
 * first hero is selected; a tap on an entry moves the selection, and play looks the stored tag up
 * in the hero list again. The tag's pointer is the shared key that ties entries, selection and
 * hero data together. References must be set before OnCreate, which subscribes to the play button,
 * and the upgrades, template and heroes before OnStart, which builds the entries.
 */
#include "UI/InGame/HeroSelectionMenu.h"

#include "Framework/Stats/CategoryElementTag.h"
#include "Game/GameStateMachine.h"
#include "Game/HeroSystem/HeroController.h"
#include "Game/HeroSystem/HeroData.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/Upgrades.h"
#include "UI/Buttons/CustomButtonAnimation.h"
#include "UI/InGame/HeroSelectionElement.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void HeroSelectionMenu::Initialize(Upgrades& upgrades, GameStateMachine& gameStateMachine) {
    _upgrades = upgrades.GetWeakAs<Upgrades>();
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
}

void HeroSelectionMenu::SetReferences(engine::RectTransform* selectionWindow, engine::RectTransform* holder,
                                      CustomButtonAnimation* playButton) {
    _selectionWindow =
        selectionWindow ? selectionWindow->GetWeakAs<engine::RectTransform>() : engine::Weak<engine::RectTransform>{};
    _holder = holder ? holder->GetWeakAs<engine::RectTransform>() : engine::Weak<engine::RectTransform>{};
    _customButtonAnimation =
        playButton ? playButton->GetWeakAs<CustomButtonAnimation>() : engine::Weak<CustomButtonAnimation>{};
}

void HeroSelectionMenu::OnCreate() {
    // The controller is held weakly and its absence is not reported here; Play checks for it when
    // it is needed.
    if (auto* controller = GetGameObject().GetComponentInParent<HeroController>())
        _heroController = controller->GetWeakAs<HeroController>();
    if (CustomButtonAnimation* play = _customButtonAnimation.Get())
        play->OnClick().Subscribe(*this, [this] { Play(); });
}

void HeroSelectionMenu::OnStart() {
    const std::vector<const HeroData*> owned = OwnedHeroes();
    if (owned.empty()) {
        SetWindowShown(false);
        return;
    }
    SetWindowShown(true);
    // Needs no null check: a non-empty list means OwnedHeroes has just found the upgrades.
    Upgrades* upgrades = _upgrades.Get();
    for (const HeroData* hero : owned) {
        if (!upgrades->FindHolder(*hero->Tag)) {
            // The list stops here and nothing is chosen; play then waits for a tap on an entry.
            engine::Log::Warning(" no category with tag " + EngineRef().Assets().NameOf<CategoryElementTag>(hero->Tag) +
                                 " was found");
            return;
        }
        SpawnElement(*hero);
    }
    // Selection goes by tag, so it takes hold only if an entry with the first hero's tag was
    // spawned.
    SelectElement(owned.front()->Tag);
}

std::vector<const HeroData*> HeroSelectionMenu::OwnedHeroes() const {
    std::vector<const HeroData*> owned;
    const Upgrades* upgrades = _upgrades.Get();
    if (!upgrades) {
        engine::Log::Error("The hero selection was not given the upgrades; it offers no hero");
        return owned;
    }
    // Null slots and heroes without a tag drop out, and the order of the list is kept. With heroes
    // A, null, B, C of which B and C are purchased, the result is B, C and OnStart selects B.
    for (const HeroData* hero : _heroes)
        if (hero && hero->Tag && upgrades->IsPermanentUpgradePurchased(*hero->Tag)) owned.push_back(hero);
    return owned;
}

void HeroSelectionMenu::SpawnElement(const HeroData& hero) {
    // Both the upgrades and the holder are used unchecked below, because OnStart calls this only
    // after finding a holder for the same tag.
    const PermanentUpgradeCategoryHolder* holder = _upgrades.Get()->FindHolder(*hero.Tag);
    engine::RectTransform* parent = _holder.Get();
    engine::GameObject* made = EngineRef().Instantiate(_model, parent ? &parent->GetGameObject() : nullptr);
    HeroSelectionElement* element = made ? made->GetComponent<HeroSelectionElement>() : nullptr;
    if (!element) {
        engine::Log::ErrorF("The hero entry template \"{0}\" makes no entry", _model);
        // An object made without the entry component is removed again, so it does not stay among
        // the entries.
        if (made) EngineRef().Destroy(*made);
        return;
    }
    _spawnedElements.push_back(element->GetWeakAs<HeroSelectionElement>());
    element->Setup(holder->Icon, holder->Name, hero.Tag);
    // The tag pointer is copied for the handler, which runs on later taps, when the `hero`
    // parameter no longer exists.
    const CategoryElementTag* tag = hero.Tag;
    if (CustomButtonAnimation* button = element->CustomButtonAnimation())
        button->OnClick().Subscribe(*this, [this, tag] { SelectElement(tag); });
}

void HeroSelectionMenu::SelectElement(const CategoryElementTag* tag) {
    // The loop does not stop at the match, so the previous mark is cleared whether it stands
    // before or after the new one.
    for (HeroSelectionElement* element : SpawnedElements()) {
        if (element->Tag() == tag) {
            element->SelectElement();
            _lastElementSelectedTag = tag;
        } else {
            element->DeselectElement();
        }
    }
}

std::vector<HeroSelectionElement*> HeroSelectionMenu::SpawnedElements() const {
    std::vector<HeroSelectionElement*> elements;
    for (const auto& weak : _spawnedElements)
        if (HeroSelectionElement* element = weak.Get()) elements.push_back(element);
    return elements;
}

void HeroSelectionMenu::Play() {
    const HeroData* chosen = nullptr;
    // Without this check a hero that has no tag would match the null tag that means nothing is
    // chosen.
    if (_lastElementSelectedTag)
        for (const HeroData* hero : _heroes)
            if (hero && hero->Tag == _lastElementSelectedTag) {
                chosen = hero;
                break;
            }
    if (!chosen) {
        // Only a list cut short by a missing category leaves nothing chosen; the window stays so
        // the player can choose an entry and press play again.
        engine::Log::Error("No hero is chosen: choose a hero before pressing play");
        return;
    }
    HeroController* controller = _heroController.Get();
    if (!controller) {
        engine::Log::Error("The hero selection has no hero controller above it; no hero was spawned");
        return;
    }
    controller->SpawnHero(chosen);
    // Reached only once a hero and a controller were found, so either failure above leaves the
    // window open.
    SetWindowShown(false);
}

void HeroSelectionMenu::SetWindowShown(bool shown) {
    if (engine::RectTransform* window = _selectionWindow.Get()) window->GetGameObject().SetActive(shown);
}

} // namespace UI

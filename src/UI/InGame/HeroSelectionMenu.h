#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
}
class CustomButtonAnimation;
class GameStateMachine;
class HeroController;
class HeroSelectionElement;
class Upgrades;
struct CategoryElementTag;
struct HeroData;

namespace UI {

/// The window that offers the heroes the player owns at the start of a match: one entry per owned
/// hero (its category purchased), the first one chosen, and a play button that spawns the chosen
/// hero beside the gate and closes the window for the rest of the match. Owning no hero, the
/// window stays hidden. It sits on its HeroController's object or below it.
class HeroSelectionMenu : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(Upgrades& upgrades, GameStateMachine& gameStateMachine);

    /// Scene data: the entry template, every hero the match can offer in display order, the window,
    /// the entries' parent and the play button.
    void SetModel(std::string templatePath) { _model = std::move(templatePath); }
    void SetHeroes(std::vector<const HeroData*> heroes) { _heroes = std::move(heroes); }
    void SetReferences(engine::RectTransform* selectionWindow, engine::RectTransform* holder,
                       CustomButtonAnimation* playButton);

    /// The entries, in display order (ones already gone are skipped).
    std::vector<HeroSelectionElement*> SpawnedElements() const;
    /// The chosen entry's tag; null until one is chosen.
    const CategoryElementTag* LastElementSelectedTag() const { return _lastElementSelectedTag; }

    /// Marks the entries of `tag` and unmarks the others; the tag becomes the chosen one when an
    /// entry has it.
    void SelectElement(const CategoryElementTag* tag);
    /// Spawns the chosen hero and closes the window; with no hero chosen it logs an error and the
    /// window stays open.
    void Play();

protected:
    /// Finds the hero controller and listens to the play button.
    void OnCreate() override;
    /// Shows the window with the owned heroes, or hides it when there are none.
    void OnStart() override;

private:
    std::vector<const HeroData*> OwnedHeroes() const;
    void SpawnElement(const HeroData& hero);
    void SetWindowShown(bool shown);

    std::string _model;
    std::vector<const HeroData*> _heroes;
    engine::Weak<engine::RectTransform> _selectionWindow;
    engine::Weak<engine::RectTransform> _holder;
    engine::Weak<CustomButtonAnimation> _customButtonAnimation;
    engine::Weak<HeroController> _heroController;
    engine::Weak<Upgrades> _upgrades;
    engine::Weak<GameStateMachine> _gameStateMachine;
    std::vector<engine::Weak<HeroSelectionElement>> _spawnedElements;
    const CategoryElementTag* _lastElementSelectedTag = nullptr;
};

} // namespace UI

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace DI {
class Container;
}
class BaseHero;
class GridController;
struct HeroData;

/// The match's hero spawner: puts the chosen hero beside the gate and injects it, and keeps a hero
/// mode that is on while a wave runs (nothing in the match reads it).
class HeroController : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(DI::Container& container);

    /// Instantiates the data's hero one unit above the gate cell's centre at depth -2, as a root of
    /// the active scene, and injects it with its descendants. An earlier hero stays. Without data,
    /// a template that makes a hero, a board or a container it logs an error and spawns nothing.
    void SpawnHero(const HeroData* data);
    /// Stores `data` (null is warned about and stored) and destroys the current hero, if any.
    void SelectHero(const HeroData* data);
    bool HeroMode() const { return _heroMode; }
    void SetHeroMode(bool heroMode) { _heroMode = heroMode; }
    void SwitchHeroMode() { _heroMode = !_heroMode; }

    /// The first board of the scene, looked up on first use; null when the scene has none.
    GridController* GetGridController();
    const HeroData* SelectedHeroData() const { return _selectedHeroData; }
    /// The hero spawned last; null before the first spawn or once it is gone.
    BaseHero* CurrentHero() const { return _currentHero.Get(); }

protected:
    /// Follows the board's playing machine: Playing turns the hero mode on, Paused and Preparing off.
    void OnStart() override;

private:
    const HeroData* _selectedHeroData = nullptr;
    engine::Weak<BaseHero> _currentHero;
    bool _heroMode = false;
    engine::Weak<GridController> _gridController;
    DI::Container* _container = nullptr;
};

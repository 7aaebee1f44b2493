#pragma once

#include "Game/Grid/InteractableActionBase.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

/// Evolves a tower (data asset "EvolveTower"): places an evolution under it, adds the cost to its
/// Worth and replaces its actions. The asset is shared by every tower offering it, so its lock
/// follows the level the last such tower wrote.
class EvolveTower : public InteractableActionBase {
public:
    static constexpr const char* NotATowerError = "You can't upgrade a non Tower interactable";

    /// Any target other than a tower logs NotATowerError and changes nothing. The lock is the
    /// build menu's to check, not this.
    void Activate(Interactable& target) override;
    /// Locked while the last written tower level is below the requirement.
    bool IsLocked() const override { return _currentTowerLevel < _levelRequirement; }

    int RequiredLevel() const { return _levelRequirement; }
    void SetCurrentTowerLevel(int level) { _currentTowerLevel = level; }
    int CurrentTowerLevel() const { return _currentTowerLevel; }
    /// The evolution template's resource path.
    const std::string& EvolutionPrefab() const { return _evolutionPrefab; }
    /// The tower's actions after this evolution (assets that outlive every tower).
    const std::vector<InteractableActionBase*>& NewInfos() const { return _newInfos; }

    /// The shared members, then "_levelRequirement", "_evolutionPrefab" and "_newInfos" (names of
    /// action assets of any kind; a name no kind has is logged and left out).
    friend void from_json(const nlohmann::json& json, EvolveTower& action);

private:
    int _levelRequirement = 0;
    std::string _evolutionPrefab;
    std::vector<InteractableActionBase*> _newInfos;
    int _currentTowerLevel = 0;
};

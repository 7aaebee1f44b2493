#pragma once

#include "Game/Grid/InteractableActionBase.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

/// Builds a tower on a foundation (data asset "BuildTowerInteractableAction"). The new tower's
/// Worth is the action's Cost, so selling it gives the price back.
class BuildTowerInteractableAction : public InteractableActionBase {
public:
    static constexpr const char* NotAFoundationError =
        "You tried to build Tower an interactable which is NOT Foundation";

    /// Puts the tower template under the foundation, registers it with the board (which injects
    /// it), announces it, then sets its Worth; any target other than a foundation logs
    /// NotAFoundationError and changes nothing.
    void Activate(Interactable& target) override;
    bool IsLocked() const override { return false; }

    /// The tower template's resource path.
    const std::string& TowerPrefab() const { return _towerPrefab; }
    void SetTowerPrefab(std::string templatePath) { _towerPrefab = std::move(templatePath); }

private:
    std::string _towerPrefab;
};

/// The shared members, then "_towerPrefab".
void from_json(const nlohmann::json& json, BuildTowerInteractableAction& action);

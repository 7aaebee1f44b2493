#pragma once

#include "Game/Grid/InteractableActionBase.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

/// Builds a foundation on a cell (data asset "BuildFoundationInteractableAction"). The new
/// foundation's Worth is the action's Cost, so selling it gives the price back.
class BuildFoundationInteractableAction : public InteractableActionBase {
public:
    static constexpr const char* NotACellError = "You tried to build Foundation on an interactable which is NOT Cell";

    /// Puts the foundation template under the cell, marks the cell occupied and sets up the
    /// foundation; any target other than a cell logs NotACellError and changes nothing.
    void Activate(Interactable& target) override;
    bool IsLocked() const override { return false; }

    /// The foundation template's resource path.
    const std::string& FoundationPrefab() const { return _foundationPrefab; }
    void SetFoundationPrefab(std::string templatePath) { _foundationPrefab = std::move(templatePath); }

private:
    std::string _foundationPrefab;
};

/// The shared members, then "_foundationPrefab".
void from_json(const nlohmann::json& json, BuildFoundationInteractableAction& action);

#pragma once

#include "Game/Grid/PurchaseType.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class Interactable;

/// Something a player can do to a board object (build, evolve, sell), kept as a shared data
/// asset. The build menu pays Cost before it calls Activate; the wave controller places prebuilt
/// items through the same actions for free.
class InteractableActionBase {
public:
    virtual ~InteractableActionBase() = default;

    /// Performs the action on the tapped object; a target of the wrong kind logs and changes nothing.
    virtual void Activate(Interactable& target) = 0;
    /// A locked action is shown locked and cannot be bought.
    virtual bool IsLocked() const = 0;

    /// Not offered while a wave runs.
    bool IgnoreInPlayingState = false;
    /// Its button is shown disabled.
    bool IsDisabled = false;
    /// DreamDust spent when bought; also the Worth a build action gives and an evolution adds.
    int Cost = 0;
    PurchaseType PurchaseMethod = PurchaseType::PAY;
    std::string Name;
    std::string Description;
    /// Sprite name of the button and tooltip icon.
    std::string Icon;
};

/// Reads the members every action asset shares: "IgnoreInPlayingState", "IsDisabled", "Cost",
/// "PurchaseMethod" ("PAY" or "REDEEM"), "Name", "Description", "Icon"; a missing member keeps its
/// default, an unknown purchase method throws (the asset is refused and logged).
void from_json(const nlohmann::json& json, InteractableActionBase& action);

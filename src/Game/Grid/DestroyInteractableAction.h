#pragma once

#include "Game/Grid/InteractableActionBase.h"

#include <nlohmann/json_fwd.hpp>

/// Sells a board object (data asset "DestroyInteractableAction"): it leaves the board's registry
/// and is destroyed with everything on it at the end of the frame; the refunds come from the
/// destroyed objects themselves.
class DestroyInteractableAction : public InteractableActionBase {
public:
    void Activate(Interactable& target) override;
    bool IsLocked() const override { return false; }
};

/// The shared members only.
void from_json(const nlohmann::json& json, DestroyInteractableAction& action);

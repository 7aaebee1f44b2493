#pragma once

/// Anything on the board a tap can land on: board objects derive from Interactable, heroes
/// implement this directly.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    /// A new touch began on this object; called before the UI is asked about the same touch.
    virtual void OnClicked() = 0;
};

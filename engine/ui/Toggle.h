#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Weak.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

/// An on/off switch: a click on it (when interactable) flips IsOn. Its check graphic (a tick or a
/// knob) is enabled exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Raised with the new value whenever IsOn changes, except through SetIsOnWithoutNotify.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Changes the value and raises OnValueChanged; setting the value it has does nothing.
    void SetIsOn(bool isOn);
    /// Changes the value and the look without raising OnValueChanged.
    void SetIsOnWithoutNotify(bool isOn);

    /// The graphic shown while on; null when none.
    Graphic* CheckGraphic() const { return _check.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    /// Flips IsOn (with OnValueChanged) when interactable; the EventSystem calls it.
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void ShowCheck();

    bool _isOn = false;
    Weak<Graphic> _check;
};

} // namespace engine

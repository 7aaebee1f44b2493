#pragma once

#include "engine/events/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <cstdint>
#include <functional>

namespace engine {

/// A tappable UI element: a finger that goes down and up again over it (without dragging) raises
/// OnClick, when the button is interactable. Listeners are added and removed by code.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised on every click, listeners in the order added.
    Event<> OnClick;

    /// Adds a listener; the id removes it again.
    std::uint64_t AddListener(std::function<void()> listener) { return OnClick.Add(std::move(listener)); }
    /// Safe from inside a click (the removed listener is not called after its removal).
    void RemoveListener(std::uint64_t id) { OnClick.Remove(id); }
    void RemoveAllListeners() { OnClick.Clear(); }

    /// Raises OnClick when interactable; the EventSystem calls it.
    void OnPointerClick(const PointerEventData& eventData) override;
};

} // namespace engine

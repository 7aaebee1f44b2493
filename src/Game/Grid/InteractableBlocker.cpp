#include "Game/Grid/InteractableBlocker.h"

// Swallowing the click is the whole point: the element is a handler, so the click goes no further.
void InteractableBlocker::OnPointerClick(const engine::PointerEventData& /*eventData*/) {}

/*
 * Moves the receipt into a component, so the owner's lifetime bounds it.
 */
#include "engine/events/Subscription.h"

#include "engine/scene/Component.h"

namespace engine {

// Moving empties this object, so its own destructor unsubscribes nothing.
void Subscription::AddTo(Component& owner) { owner.Own(std::make_unique<Subscription>(std::move(*this))); }

} // namespace engine

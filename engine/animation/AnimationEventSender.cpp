/*
 * Collects the receivers before calling any of them, because a called method may change the
 * object's component list and that would break a loop running over it.
 */
#include "engine/animation/AnimationEventSender.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace engine {

void AnimationEventSender::Send(GameObject& target, const std::string& method, const std::string& clip) {
    std::vector<Weak<Component>> receivers;
    for (const auto& component : target.Components())
        if (component->HasMethod(method)) receivers.push_back(component->GetWeak());
    if (receivers.empty()) {
        // Keyed by method name alone, so the same name missing on another target or clip stays
        // silent too.
        if (_reported.insert(method).second)
            Log::ErrorF("Animation event '{}' of clip '{}' on '{}': no component has a method of that name", method,
                        clip, target.Name());
        return;
    }
    for (const Weak<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (component && !component->IsDestroyed()) component->CallMethod(method);
    }
}

} // namespace engine

#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <optional>
#include <vector>

namespace engine {
class Camera;
}
class IInteractable;

/// Board taps in a match: on a new first touch it lets the board object under the finger handle
/// the tap, then tells its listeners whether the touch lies on the HUD or on the board.
class InputManager : public engine::Component {
public:
    /// (the tapped interactable or null, the touch's screen position in pixels, whether the touch
    /// lies on interactable UI).
    engine::Event<IInteractable*, engine::Vector2, bool> OnPointerDown;
    /// The touch lies on the HUD.
    engine::Event<> OnPointerDownUI;

    /// Scene data: the camera that looks at the board.
    void SetMainCamera(engine::Camera* camera);

    /// The interactable a tap at `screenPoint` lands on: the front-most collider that carries one.
    IInteractable* PickInteractable(engine::Vector2 screenPoint) const;

protected:
    void Update() override;

private:
    /// The position of this frame's new first touch, if one began while no finger was down; keeps
    /// the fingers that are down up to date.
    std::optional<engine::Vector2> TakeNewFirstTouch();

    engine::Weak<engine::Camera> _mainCamera;
    /// Fingers down after the last frame, in the order they went down.
    std::vector<int> _fingersDown;
};

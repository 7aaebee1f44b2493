#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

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
    engine::Weak<engine::Camera> _mainCamera;
};

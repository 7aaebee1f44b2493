#include "Game/Grid/InputManager.h"

#include "Game/GameLayers.h"
#include "Game/Grid/IInteractable.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

void InputManager::SetMainCamera(engine::Camera* camera) {
    _mainCamera = camera ? camera->GetWeakAs<engine::Camera>() : engine::Weak<engine::Camera>{};
}

IInteractable* InputManager::PickInteractable(engine::Vector2 screenPoint) const {
    engine::Camera* camera = _mainCamera.Get();
    engine::Scene* scene = GetScene();
    if (!camera || !scene) {
        engine::Log::Error("The input manager has no camera to look at the board through");
        return nullptr;
    }
    const engine::Vector2 world = camera->ScreenToWorldPoint(screenPoint);
    // Range circles, enemies and the gate are never on a pickable layer, so they cannot hide a cell.
    for (engine::Collider* hit : scene->Physics().PickPoint(world, GameLayers::Pickable))
        if (auto* interactable = hit->GetGameObject().GetComponentInChildren<IInteractable>()) return interactable;
    return nullptr;
}

std::optional<engine::Vector2> InputManager::TakeNewFirstTouch() {
    const auto& touches = EngineRef().GetInput().Touches();
    // The engine reports what fingers did, not which are down; a tap is the frame's first new
    // finger while no other was down, as a phone's first touch is.
    const bool othersWereDown = !_fingersDown.empty();
    std::optional<engine::Vector2> tap;
    for (const engine::TouchEvent& touch : touches) {
        if (touch.Phase == engine::TouchPhase::Began) {
            if (!othersWereDown && !tap) tap = touch.Position;
            if (std::find(_fingersDown.begin(), _fingersDown.end(), touch.FingerId) == _fingersDown.end())
                _fingersDown.push_back(touch.FingerId);
        } else if (touch.Phase == engine::TouchPhase::Ended || touch.Phase == engine::TouchPhase::Canceled) {
            std::erase(_fingersDown, touch.FingerId);
        }
    }
    return tap;
}

void InputManager::Update() {
    const std::optional<engine::Vector2> tap = TakeNewFirstTouch();
    if (!tap) return;
    const engine::Vector2 position = *tap;

    IInteractable* interactable = PickInteractable(position);
    // The board object hears the tap before the HUD is asked, so a button over a cell still reaches it.
    if (interactable) interactable->OnClicked();

    const engine::EventSystem uiRaycaster(EngineRef());
    auto anyOnLayer = [&](int layer) {
        const auto hits = uiRaycaster.RaycastAll(position);
        return std::any_of(hits.begin(), hits.end(), [layer](const engine::RaycastResult& hit) {
            return hit.Object && hit.Object->Layer() == layer;
        });
    };
    if (anyOnLayer(GameLayers::UI)) {
        OnPointerDownUI.Invoke();
        return;
    }
    if (OnPointerDown.Count() > 0) OnPointerDown.Invoke(interactable, position, anyOnLayer(GameLayers::InteractableUI));
}

#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine
class BuildMenuElement;
class Interactable;
class InteractableActionBase;
class InventorySystem;

namespace UI {

/// The ring of action buttons over a tapped board object. Setup builds one button per action of
/// the object, the ring is laid out clockwise from the top every frame, Show plays its opening on
/// unscaled time (so it opens while the match is paused) and Hide shrinks it to nothing at once,
/// which also takes its buttons out of reach of every touch. Buttons follow the wallet: an
/// action the DreamDust cannot pay for is dimmed and unpressable.
class BuildMenu : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(InventorySystem& inventorySystem);

    /// Scene data: the template of one button (a BuildMenuElement at its root).
    void SetButtonModel(std::string templatePath) { _buttonModel = std::move(templatePath); }
    /// Scene data: the parent of the buttons, the part that turns while the ring opens.
    void SetHolder(engine::GameObject* holder);
    /// Scene data: the ring's radius in the holder's units (default 100) and the opening's length
    /// in seconds (default 0.3).
    void SetRadius(float radius) { _radius = radius; }
    void SetDuration(float seconds) { _duration = seconds; }

    /// Replaces every button by one per action of `interactable` and moves the menu onto it, or
    /// as near it as keeps every button on the screen and below the board's top edge (where the
    /// HUD begins). The menu remembers the object only weakly: a button tapped after it is gone
    /// buys nothing.
    void Setup(Interactable& interactable);
    /// Marks the menu visible and plays the opening: the ring turns half a turn back to upright,
    /// the menu grows from 0.3 to full size and fades in. When the turn ends the buttons take the
    /// wallet's current balance.
    void Show();
    /// Marks the menu hidden and shrinks it to nothing at once; its buttons stay as they are.
    void Hide();
    /// Places every button on the ring and keeps it upright while the ring turns.
    void PositionElementsInCircle();
    /// Dims every button whose action costs more than `stash`, and undims the others.
    void RefreshElementsAvailibility(int stash);

    bool IsVisible() const { return _isVisible; }
    /// The point of the ring `angle` degrees clockwise from the top.
    engine::Vector2 GetPositionOnCircle(float angle) const;
    /// The buttons of the last Setup, in the order of the object's actions.
    std::vector<BuildMenuElement*> Elements() const;

protected:
    /// Takes the canvas group on its own object.
    void OnCreate() override;
    /// Follows the DreamDust balance for as long as the menu exists.
    void OnStart() override;
    /// After the frame's tweens, so the buttons stand upright against this frame's turn.
    void LateUpdate() override;

private:
    struct Entry {
        InteractableActionBase* Action = nullptr;
        engine::Weak<BuildMenuElement> Element;
    };

    void ClearElements();
    /// Nudges the menu from `wanted` the least that keeps the laid-out ring in view.
    void KeepRingInView(engine::Vector2 wanted, const Interactable& interactable);
    void AddElement(InteractableActionBase& action, const Interactable& interactable);
    /// The purchase of the index-th button's action for the object the menu opened on; the
    /// menu hides whatever happens.
    void TryBuy(std::size_t index);

    std::string _buttonModel;
    engine::Weak<engine::GameObject> _holder;
    float _radius = 100;
    float _duration = 0.3f;
    engine::Weak<engine::CanvasGroup> _canvasGroup;
    std::vector<Entry> _elements;
    InventorySystem* _inventorySystem = nullptr;
    bool _isVisible = false;
    /// The object of the last Setup; it may be sold or swept away while its ring is open.
    engine::Weak<Interactable> _openedOn;
};

} // namespace UI

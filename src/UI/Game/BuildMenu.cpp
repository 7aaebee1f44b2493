/*
 * Opens a ring of action buttons around a grid object and carries out the one tapped. Setup fills
 * the ring for one object and places it inside the view; Show then animates it open, and Hide
 * shrinks it to nothing. The entries list links each button to its action, and button listeners
 * refer to it by index. The wallet has to be set before OnStart, which subscribes to it, and the
 * holder before Setup, which creates the buttons under it.
 */
#include "UI/Game/BuildMenu.h"

#include "Game/Grid/GridController.h"
#include "Game/Grid/Interactable.h"
#include "Game/Grid/InteractableActionBase.h"
#include "Game/InventorySystem.h"
#include "UI/Game/BuildMenuElement.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace UI {

namespace {

/// The ring starts its opening half a turn away.
constexpr float ShowStartRotation = 180;
/// The menu grows from this fraction of its size.
constexpr float ShowStartScale = 0.3f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

} // namespace

void BuildMenu::Initialize(InventorySystem& inventorySystem) { _inventorySystem = &inventorySystem; }

void BuildMenu::SetHolder(engine::GameObject* holder) {
    _holder = holder ? holder->GetWeak() : engine::Weak<engine::GameObject>{};
}

void BuildMenu::OnCreate() {
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>())
        _canvasGroup = group->GetWeakAs<engine::CanvasGroup>();
}

void BuildMenu::OnStart() {
    // A menu without a wallet can still open, but TryBuy then only hides it.
    if (!_inventorySystem) {
        engine::Log::Error("The build menu has no wallet: its buttons will not follow the DreamDust");
        return;
    }
    _inventorySystem->DreamDust().Subscribe(*this, [this](const int& stash) { RefreshElementsAvailibility(stash); });
}

// Fills and places the ring without showing it. The position is corrected last because the ring's
// extent depends on the buttons just added.
void BuildMenu::Setup(Interactable& interactable) {
    ClearElements();
    _openedOn = interactable.GetWeakAs<Interactable>();
    const engine::Vector2 wanted = interactable.GetGameObject().GetTransform().Position();
    GetGameObject().GetTransform().SetPosition(wanted);
    for (InteractableActionBase* action : interactable.Infos())
        if (action) AddElement(*action, interactable);
    KeepRingInView(wanted, interactable);
}

// Shifts the menu so the opened ring fits the camera's view. The extent is worked out from each
// button's final place on the circle, not from its current position, which LateUpdate sets later.
void BuildMenu::KeepRingInView(engine::Vector2 wanted, const Interactable& interactable) {
    const auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    const engine::Camera* camera = canvas ? canvas->WorldCamera() : nullptr;
    const engine::GameObject* parent = GetGameObject().Parent();
    if (_elements.empty() || !camera || !parent) return;

    // The ring's extent round its centre once it has opened, in the menu's own units.
    engine::Vector2 low, high;
    const float step = 360.0f / static_cast<float>(_elements.size());
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        const BuildMenuElement* element = _elements[i].Element.Get();
        const auto* buttonRect = element ? element->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        const engine::Vector2 half = buttonRect ? buttonRect->Size() * 0.5f : engine::Vector2{};
        const engine::Vector2 at = GetPositionOnCircle(step * static_cast<float>(i));
        low = {std::min(low.x, at.x - half.x), std::min(low.y, at.y - half.y)};
        high = {std::max(high.x, at.x + half.x), std::max(high.y, at.y + half.y)};
    }
    // The parent's scale is used rather than the menu's own, because the menu's scale is animated
    // and is zero after Hide; measuring with it would make the ring look smaller than it will be.
    const engine::Vector2 toWorld = parent->GetTransform().LossyScale();
    low = engine::Vector2::Scale(low, toWorld);
    high = engine::Vector2::Scale(high, toWorld);

    const engine::Rect view = camera->VisibleWorldRect(EngineRef().GetScreen());
    float top = view.y + view.height;
    // The ring may not rise above the grid's upper bound plus half a cell, even where the view
    // reaches higher.
    if (const GridController* grid = interactable.GetGridController())
        top = std::min(top, grid->GridBounds().second.y + grid->CellSize() / 2);
    // Where the view is too small for the ring, it stays centred on what it can show.
    auto keep = [](float value, float min, float max) {
        // std::clamp needs min not above max, hence the separate case. With a view from -5 to 5
        // and a ring reaching 6 each way, min is 1 and max is -1, so the centre goes to 0.
        return min > max ? (min + max) / 2 : std::clamp(value, min, max);
    };
    // The low extents are negative, so subtracting them moves the limit inwards: a view from -5 to
    // 5 and a ring reaching 2 each way allow centres from -3 to 3, and a wanted 4 becomes 3.
    const engine::Vector2 placed{keep(wanted.x, view.x - low.x, view.x + view.width - high.x),
                                 keep(wanted.y, view.y - low.y, top - high.y)};
    GetGameObject().GetTransform().SetPosition(placed);
}

void BuildMenu::ClearElements() {
    for (const Entry& entry : _elements)
        if (BuildMenuElement* element = entry.Element.Get()) EngineRef().Destroy(element->GetGameObject());
    _elements.clear();
}

// Adds one button for an action. The failure paths return before an entry is stored, so the list
// holds no empty slots.
void BuildMenu::AddElement(InteractableActionBase& action, const Interactable& interactable) {
    // Duplicates are told apart by address, not by name: two separate actions with the same name
    // both get a button.
    const bool offeredTwice =
        std::any_of(_elements.begin(), _elements.end(), [&](const Entry& entry) { return entry.Action == &action; });
    if (offeredTwice) {
        engine::Log::ErrorF("{0} offers the action \"{1}\" twice; the build menu shows it once",
                            interactable.GetGameObject().Name(), action.Name);
        return;
    }
    engine::GameObject* made = EngineRef().Instantiate(_buttonModel, _holder.Get());
    BuildMenuElement* element = made ? made->GetComponent<BuildMenuElement>() : nullptr;
    if (!element) {
        engine::Log::ErrorF("The build menu's button template \"{0}\" has no BuildMenuElement", _buttonModel);
        if (made) EngineRef().Destroy(*made);
        return;
    }
    const bool isSell = action.PurchaseMethod == PurchaseType::REDEEM;
    // A sale shows what the object is worth. This price is for display only; TryBuy and the
    // availability check use the action's cost.
    const int price = isSell ? interactable.Worth : action.Cost;
    engine::Button* button = element->Setup(action.Icon, price, isSell, action.IsDisabled);
    // The lock is read once, here. A locked action gets no listener, so one that unlocks while the
    // ring is open needs another Setup before it can be bought.
    if (action.IsLocked()) {
        element->Lock();
    } else {
        element->UnLock();
        // The size before the push is the index this entry will get, so the push below must follow
        // without another entry being added in between.
        const std::size_t index = _elements.size();
        // The button lives under the menu's own ring, so it never outlives the menu.
        if (button) button->AddListener([this, index] { TryBuy(index); });
    }
    // Only the action's address is kept, so the action must stay valid for as long as its entry is
    // in the ring.
    _elements.push_back({&action, element->GetWeakAs<BuildMenuElement>()});
}

void BuildMenu::TryBuy(std::size_t index) {
    Interactable* target = _openedOn.Get();
    // The object may have been sold, or swept away with its wave, while its ring stayed open:
    // there is nothing left to buy for, and nothing is spent.
    if (!target || target->IsDestroyed() || index >= _elements.size() || !_inventorySystem) {
        Hide();
        return;
    }
    InteractableActionBase& action = *_elements[index].Action;
    // The balance is checked again at the tap, and an exact match is enough: 50 buys a cost of 50.
    // The dust is spent before the action runs, and the menu closes whether or not the purchase
    // went through.
    if (_inventorySystem->DreamDust().Value() >= action.Cost) {
        _inventorySystem->SpendDust(action.Cost);
        action.Activate(*target);
    }
    Hide();
}

// Spins the holder upright while the menu grows and fades in, all on unscaled time so it also
// opens while the game is paused.
void BuildMenu::Show() {
    _isVisible = true;
    engine::TweenScheduler& tweens = EngineRef().Tweens();
    if (engine::GameObject* holder = _holder.Get()) {
        holder->GetTransform().SetLocalRotation(ShowStartRotation);
        // Setup does not compare costs with the wallet, so the buttons get their affordable or
        // unaffordable state here, once the spin ends, or earlier if the dust changes.
        tweens.LocalRotate(*holder, 0, _duration).SetUnscaled().OnComplete([this] {
            if (_inventorySystem) RefreshElementsAvailibility(_inventorySystem->DreamDust().Value());
        });
    }
    engine::GameObject& menu = GetGameObject();
    // Stops a growth left from an earlier Show, which would otherwise compete with the new one for
    // the scale.
    tweens.KillTarget(&menu);
    menu.GetTransform().SetLocalScale({ShowStartScale, ShowStartScale});
    tweens.Scale(menu, {1, 1}, _duration).SetUnscaled();
    tweens
        .Number(0, 1, _duration,
                [this](float alpha) {
                    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
                })
        .SetEase(engine::Ease::OutSine)
        .SetUnscaled()
        .SetLink(*this);
}

// Hides by scale alone: the object stays active and keeps its buttons and target until the next
// Setup.
void BuildMenu::Hide() {
    _isVisible = false;
    engine::GameObject& menu = GetGameObject();
    // A growth still running would bring a hidden menu back.
    if (engine::Engine* engine = GetEngine()) engine->Tweens().KillTarget(&menu);
    menu.GetTransform().SetLocalScale({0, 0});
}

// Runs every frame because the buttons must be turned back as the holder spins.
void BuildMenu::LateUpdate() {
    if (!_elements.empty()) PositionElementsInCircle();
}

void BuildMenu::PositionElementsInCircle() {
    const engine::GameObject* holder = _holder.Get();
    // Cancels the holder's rotation, so icons stay level: a holder at 90 degrees gives each button
    // -90.
    const float upright = holder ? -holder->GetTransform().Rotation() : 0;
    const float step = 360.0f / static_cast<float>(_elements.size());
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        BuildMenuElement* element = _elements[i].Element.Get();
        // A destroyed button leaves a gap, since the step still counts its entry.
        if (!element) continue;
        engine::Transform& transform = element->GetGameObject().GetTransform();
        transform.SetLocalPosition(GetPositionOnCircle(step * static_cast<float>(i)));
        transform.SetLocalRotation(upright);
    }
}

// Angle 0 is the top and angles grow clockwise, as sine drives x and cosine y: with a radius of
// 100, 90 degrees gives (100, 0). Four buttons therefore sit at top, right, bottom and left.
engine::Vector2 BuildMenu::GetPositionOnCircle(float angle) const {
    return {std::sin(Radians(angle)) * _radius, std::cos(Radians(angle)) * _radius};
}

void BuildMenu::RefreshElementsAvailibility(int stash) {
    for (const Entry& entry : _elements) {
        BuildMenuElement* element = entry.Element.Get();
        if (!element) continue;
        // Only a stash strictly below the cost disables the button, matching the check in TryBuy.
        if (stash < entry.Action->Cost) element->DisableButton();
        else element->EnableButton();
    }
}

// Returns non-owning pointers to the buttons still alive. Destroyed ones are left out, so a
// position here can differ from the index TryBuy uses.
std::vector<BuildMenuElement*> BuildMenu::Elements() const {
    std::vector<BuildMenuElement*> elements;
    for (const Entry& entry : _elements)
        if (BuildMenuElement* element = entry.Element.Get()) elements.push_back(element);
    return elements;
}

} // namespace UI

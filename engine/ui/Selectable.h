#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Graphic;

/// The shared part of buttons and toggles: an interactable flag and the looks of a target graphic,
/// tinted while a finger is down on it and over it, dimmed when not interactable (also through a
/// CanvasGroup). The target is the first Graphic on the same object unless set. A subclass that
/// overrides OnCreate, OnDisable or LateUpdate calls this class's version first.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// Its own flag (default true).
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its flag, and every CanvasGroup above it interactable, and the component active and enabled.
    bool IsInteractable() const;
    /// Whether a finger pressed on it is down and over it now.
    bool IsPressed() const { return _pointerDown && _pointerInside; }

    /// The graphic tinted by the looks; null when none.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    /// Tints multiplied into the target's colour. Defaults: white; pressed 78 % grey; disabled
    /// 78 % grey at half alpha.
    Color NormalColor() const { return _normal; }
    void SetNormalColor(Color color);
    Color PressedColor() const { return _pressed; }
    void SetPressedColor(Color color);
    Color DisabledColor() const { return _disabled; }
    void SetDisabledColor(Color color);

    /// Press tracking for the look: down and enter set it, up and exit clear it.
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    /// Keeps the look in step with CanvasGroups, which do not announce their changes.
    void LateUpdate() override;
    /// Sets the target's tint for the current state.
    void RefreshLook();

private:
    bool _interactable = true;
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _targetSet = false;
    mutable Weak<Graphic> _target;
    Color _normal = Color::White();
    Color _pressed{0.78f, 0.78f, 0.78f, 1};
    Color _disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

} // namespace engine

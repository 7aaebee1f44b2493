#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRevision.h"

#include <cstdint>

namespace engine {

class RectTransform;
struct GraphicPaint;

/// Something a Canvas draws in its object's rectangle (an image, a text), and that the UI ray
/// cast can hit. Drawn colour = colour × state tint (a button's pressed look), its alpha further
/// multiplied by the CanvasGroups above.
class Graphic : public Component {
public:
    Graphic() { UiRevision::Bump(); }
    ~Graphic() override { UiRevision::Bump(); }
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether the UI ray cast can hit it (on by default).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// The tint a Selectable sets for its looks; white when nothing sets it.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }
    /// The colour it is drawn with under `groupAlpha`.
    Color DrawnColor(float groupAlpha) const;

    /// The object's rect transform (added when missing).
    RectTransform& GetRectTransform() const;
    /// Draws the graphic in its rectangle; the canvas calls it in hierarchy order.
    virtual void Paint(const GraphicPaint& paint) = 0;

protected:
    /// Gives the object its rect transform; a subclass that overrides it calls this first.
    void OnCreate() override;

private:
    // Kept while no UI component was made or destroyed anywhere (see UiRevision).
    mutable RectTransform* _rect = nullptr;
    mutable std::uint64_t _rectRevision = 0;
    Color _color = Color::White();
    Color _stateTint = Color::White();
    bool _raycastTarget = true;
};

} // namespace engine

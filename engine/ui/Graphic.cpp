/*
 * Computes a graphic's drawn colour and finds its rect transform, repeating the lookup only after
 * the UI revision has moved.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::DrawnColor(float groupAlpha) const {
    Color c = _color * _stateTint;
    c.a *= groupAlpha;
    return c;
}

void Graphic::OnCreate() { RectTransform::Of(GetGameObject()); }

RectTransform& Graphic::GetRectTransform() const {
    if (_rect && _rectRevision == UiRevision::Current()) return *_rect;
    _rect = &RectTransform::Of(GetGameObject());
    // Read after the lookup, because Of may add a RectTransform and its constructor bumps the
    // revision.
    _rectRevision = UiRevision::Current();
    return *_rect;
}

} // namespace engine

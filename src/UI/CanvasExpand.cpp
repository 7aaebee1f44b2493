/*
 * Chooses each frame whether the canvas scales by width or by height, from the screen's shape.
 */
#include "UI/CanvasExpand.h"

#include "engine/Engine.h"
#include "engine/math/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

void CanvasExpand::OnCreate() { Fit(); }

void CanvasExpand::Update() { Fit(); }

void CanvasExpand::Fit() {
    engine::Canvas* canvas = GetGameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    const engine::PixelSize size = EngineRef().GetScreen().Size;
    if (size.width <= 0 || size.height <= 0) return;
    const engine::Vector2 reference = canvas->ReferenceResolution();
    // Compares the two aspect ratios by cross-multiplying, without dividing. For a 720 × 1280
    // reference, 768 × 1024 gives 983040 > 737280, so height is matched.
    const bool squatterThanReference = size.width * reference.y > size.height * reference.x;
    canvas->SetMatchWidthOrHeight(squatterThanReference ? 1.0f : 0.0f);
}

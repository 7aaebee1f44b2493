#pragma once

#include "engine/scene/Component.h"

/// Keeps the overlay canvas on its own object at least its reference resolution in both
/// directions: it keeps the reference width on screens taller than the reference shape and the
/// reference height on squatter ones (a 3:4 tablet), so a layout made for 720 × 1280 never runs
/// short of height and only gains room at its sides or its top and bottom.
class CanvasExpand : public engine::Component {
protected:
    /// Fits the canvas before anything lays out on it.
    void OnCreate() override;
    /// Follows a screen that changes shape (a turned or resized window).
    void Update() override;

private:
    void Fit();
};

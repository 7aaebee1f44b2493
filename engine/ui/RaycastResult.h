#pragma once

namespace engine {

class Canvas;
class GameObject;
class Graphic;

/// One UI element under a screen point. Valid for the frame it was made in.
struct RaycastResult {
    /// The object of the graphic that was hit.
    GameObject* Object = nullptr;
    Graphic* Target = nullptr;
    Canvas* SourceCanvas = nullptr;
};

} // namespace engine

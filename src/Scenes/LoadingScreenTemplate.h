#pragma once

namespace engine {
class GameObject;
}

/// The resource path of the loading screen's template.
inline constexpr const char* LoadingScreenPath = "Prefabs/LoadingScreen";

/// The template at "Prefabs/LoadingScreen": a full-screen overlay canvas above every room's canvas,
/// on the night background, with the title, the loading bar and its "LOADING n %" label. Its canvas
/// group fades it and, while it shows, swallows every touch.
void BuildLoadingScreen(engine::GameObject& root);

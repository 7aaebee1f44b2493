#pragma once

namespace engine {
class GameObject;
}

/// The template at "Prefabs/OneShotSound": an effects AudioSource and a OneShotSound.
void BuildOneShotSound(engine::GameObject& root);

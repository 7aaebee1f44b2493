/*
 * Draws one index from the engine's random generator at creation and applies that sprite once, so
 * the list has to be set before OnCreate runs.
 */
#include "Game/Grid/RandomFoundationSprite.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

void RandomFoundationSprite::OnCreate() {
    auto* renderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer || _sprites.empty()) {
        engine::Log::ErrorF("{0} has no sprite renderer or no sprites to choose from", GetGameObject().Name());
        return;
    }
    _spriteRenderer = renderer->GetWeakAs<engine::SpriteRenderer>();
    // Relies on Range leaving out its upper bound: three sprites give 0, 1 or 2.
    const int pick = EngineRef().GetRandom().Range(0, static_cast<int>(_sprites.size()));
    renderer->SetSprite(_sprites[static_cast<std::size_t>(pick)]);
}

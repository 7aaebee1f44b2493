#pragma once

#include "Data/GameSkinData.h"

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class SpriteRenderer;
}
class WaveSaver;

/// Dresses the board's backdrop in the saved chapter's background and carpet before the first
/// frame. A chapter without a skin keeps the pictures the scene gave and logs an error.
class GameSkinController : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(WaveSaver& waveSaver);
    /// Scene data.
    void SetGameSkins(const GameSkinData* skins) { _gameSkins = skins; }
    void SetRenderers(engine::SpriteRenderer* background, engine::SpriteRenderer* carpet);

    /// Shows the skin's background and carpet.
    void Setup(const GameSkinData::ChapterSkin& skin);

protected:
    void OnStart() override;

private:
    const GameSkinData* _gameSkins = nullptr;
    engine::Weak<engine::SpriteRenderer> _background;
    engine::Weak<engine::SpriteRenderer> _carpet;
    WaveSaver* _waveSaver = nullptr;
};

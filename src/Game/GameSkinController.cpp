/*
 * Swaps the two backdrop sprites at start-up for those of the chapter stored in the wave saver.
 * The renderers are held weakly, so one that was not set or no longer exists is passed over while
 * the other still gets its sprite.
 */
#include "Game/GameSkinController.h"

#include "Game/WaveSaver.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

void GameSkinController::Initialize(WaveSaver& waveSaver) { _waveSaver = &waveSaver; }

void GameSkinController::SetRenderers(engine::SpriteRenderer* background, engine::SpriteRenderer* carpet) {
    _background = background ? background->GetWeakAs<engine::SpriteRenderer>() : engine::Weak<engine::SpriteRenderer>();
    _carpet = carpet ? carpet->GetWeakAs<engine::SpriteRenderer>() : engine::Weak<engine::SpriteRenderer>();
}

void GameSkinController::Setup(const GameSkinData::ChapterSkin& skin) {
    if (auto* background = _background.Get()) background->SetSprite(skin.Background);
    if (auto* carpet = _carpet.Get()) carpet->SetSprite(skin.Carpet);
}

void GameSkinController::OnStart() {
    if (!_waveSaver) {
        engine::Log::Error("The board's skin was not injected; the scene's pictures stay");
        return;
    }
    const int chapter = _waveSaver->CapitolIndex().Value();
    // The chapter indexes the list from 0: with three skins, 0 to 2 pass, while 3 and negative
    // values are refused.
    if (!_gameSkins || chapter < 0 || chapter >= static_cast<int>(_gameSkins->GameSkins.size())) {
        engine::Log::ErrorF("No board skin for chapter {0}; the scene's pictures stay", chapter);
        return;
    }
    Setup(_gameSkins->GameSkins[chapter]);
}

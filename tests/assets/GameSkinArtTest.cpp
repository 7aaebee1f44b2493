/*
 * Loads the game's chapter skins and chapter list through its own asset registration, then checks
 * that each skin names a background and a carpet the sprite cache can load. The cache reads from
 * the source asset folder and draws through a headless platform.
 */
#include "Data/GameSkinData.h"
#include "Game/Grid/NightCollection.h"
#include "RegisterGame.h"
#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace engine;

namespace {

const std::filesystem::path GameSprites = std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites";

TEST(GameSkinArtTest, EveryChapterIsDressedInSpritesThatExist) {
    // Declared before the engine, so errors logged while the assets register and the sprites load
    // count towards the check at the end.
    LogCapture log;
    Engine engine;
    engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
    RegisterGame(engine);
    HeadlessPlatform platform{{64, 64}};
    TextureCache sprites{platform.Renderer(), GameSprites};

    const auto* skins = engine.Assets().Get<GameSkinData>("Default");
    const auto* chapters = engine.Assets().Get<NightCollection>("Default");
    ASSERT_NE(skins, nullptr);
    ASSERT_NE(chapters, nullptr);
    // The skin is looked up by the saved chapter index, so a chapter without one shows a bare board.
    EXPECT_GE(skins->GameSkins.size(), size_t(chapters->CapitolCount()));
    // Walks the skins rather than the chapters, so a skin beyond the last chapter must name
    // loadable sprites too.
    for (size_t chapter = 0; chapter < skins->GameSkins.size(); ++chapter) {
        const GameSkinData::ChapterSkin& skin = skins->GameSkins[chapter];
        for (const std::string& sprite : {skin.Background, skin.Carpet}) {
            EXPECT_FALSE(sprite.empty()) << "chapter " << chapter;
            EXPECT_TRUE(sprites.IsLoaded(sprite, {64, 64})) << "chapter " << chapter << ": " << sprite;
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace

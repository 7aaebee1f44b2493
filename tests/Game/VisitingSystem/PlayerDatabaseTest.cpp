/*
 * Checks that a player list must hold at least one player, and that the shipped list loads with
 * ten or more, none with an empty name.
 */
#include "Game/VisitingSystem/PlayerDatabase.h"

#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

TEST(PlayerDatabaseTest, AListWithoutPlayersIsRefused) {
    // A missing member and an empty array are refused alike, so a database read without an
    // exception has a player to offer.
    for (const char* text : {R"({})", R"({"_players": []})"}) {
        SCOPED_TRACE(text);
        PlayerDatabase database;
        EXPECT_THROW(from_json(nlohmann::json::parse(text), database), std::invalid_argument);
    }
}

TEST(PlayerDatabaseTest, TheShippedListLoadsWithNamedPlayers) {
    engine::AssetCache assets;
    assets.SetRoot(NIGHTGATE_SOURCE_ASSETS);
    assets.RegisterType<PlayerDatabase>("PlayerDatabase");
    const PlayerDatabase* database = assets.Get<PlayerDatabase>("FakePlayers");
    ASSERT_NE(database, nullptr);
    EXPECT_GE(database->Players().size(), 10u);
    for (const PlayerDatabase::Player& player : database->Players()) EXPECT_FALSE(player.Name().empty());
}

} // namespace

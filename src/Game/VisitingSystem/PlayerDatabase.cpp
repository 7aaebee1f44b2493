/*
 * Fills a PlayerDatabase from JSON, replacing the players it held; an entry without a name gets an
 * empty text and one without a level gets 0.
 */
#include "Game/VisitingSystem/PlayerDatabase.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

void from_json(const nlohmann::json& json, PlayerDatabase& database) {
    database._players.clear();
    for (const nlohmann::json& entry : json.value("_players", nlohmann::json::array())) {
        PlayerDatabase::Player player;
        player._name = entry.value("_name", std::string());
        player._level = entry.value("_level", 0);
        database._players.push_back(std::move(player));
    }
    // The former players are cleared by now, so a refused list leaves the database empty.
    if (database._players.empty()) throw std::invalid_argument("the player list names no player to visit");
}

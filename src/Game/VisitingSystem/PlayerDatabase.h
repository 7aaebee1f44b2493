#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

/// The made-up opponents a visit is played against (data asset "PlayerDatabase"). Read-only.
class PlayerDatabase {
public:
    struct Player {
        const std::string& Name() const { return _name; }

        std::string _name;
        /// Kept from the data; nothing reads it.
        int _level = 0;
    };

    /// Never empty once loaded.
    const std::vector<Player>& Players() const { return _players; }

    /// Reads "_players": objects with "_name" and "_level". An empty or missing list is refused
    /// (throws std::invalid_argument), since the visiting search draws its opponent from it.
    friend void from_json(const nlohmann::json& json, PlayerDatabase& database);

private:
    std::vector<Player> _players;
};

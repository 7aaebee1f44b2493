#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

/// How the board is dressed in each chapter (data asset "GameSkinData").
struct GameSkinData {
    /// The backdrop pictures of one chapter, as sprite names.
    struct ChapterSkin {
        std::string Background;
        std::string Carpet;
    };

    /// One element per chapter, indexed by the chapter index.
    std::vector<ChapterSkin> GameSkins;
};

/// Reads "GameSkins": objects with "Background" and "Carpet"; missing members stay empty.
void from_json(const nlohmann::json& json, GameSkinData& data);

// Stand-in until the evolution tag's reader is merged; weak, so the real one wins once it is in.
#include "Game/Grid/EvolutionTag.h"

#include <nlohmann/json.hpp>

[[gnu::weak]] void from_json(const nlohmann::json& json, EvolutionTag& tag) {
    tag.SetName(json.value("Name", std::string()));
}

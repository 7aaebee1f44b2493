/*
 * Loads the tag's name from JSON, keeping the current one when absent.
 */
#include "Game/Grid/EvolutionTag.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, EvolutionTag& tag) { tag._name = json.value("Name", tag._name); }

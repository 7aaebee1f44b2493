/*
 * Reads the gate's health over its default and throws when the result is too low: 1 passes, 0 does
 * not.
 */
#include "Data/GateSettings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

void from_json(const nlohmann::json& json, GateSettings& settings) {
    settings.MaxHealth = json.value("MaxHealth", settings.MaxHealth);
    if (settings.MaxHealth < 1) throw std::invalid_argument("the gate needs at least 1 health");
}

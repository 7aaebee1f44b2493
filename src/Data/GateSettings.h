#pragma once

#include <nlohmann/json_fwd.hpp>

/// How much the match's gate can take (data asset "GateSettings").
struct GateSettings {
    int MaxHealth = 10;
};

/// "MaxHealth"; a missing member keeps the default, a value below 1 is refused (the gate would fall
/// before the first enemy).
void from_json(const nlohmann::json& json, GateSettings& settings);

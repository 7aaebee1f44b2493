#pragma once

#include <nlohmann/json_fwd.hpp>

/// The kind of an upgradeable stat and of the bonuses that improve it. An identity asset: two tags
/// are the same key only when they are the same asset instance (compare addresses).
struct UpgradeTag {};

/// Tags have no fields; this only lets the asset cache load them.
void from_json(const nlohmann::json& json, UpgradeTag& tag);

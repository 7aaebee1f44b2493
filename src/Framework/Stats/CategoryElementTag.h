#pragma once

#include <nlohmann/json_fwd.hpp>

/// The key of a permanent-upgrade category, which also stands for a hero. An identity asset: two
/// tags are the same key only when they are the same asset instance (compare addresses).
struct CategoryElementTag {};

/// Tags have no fields; this only lets the asset cache load them.
void from_json(const nlohmann::json& json, CategoryElementTag& tag);

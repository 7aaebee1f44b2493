#pragma once

#include <nlohmann/json_fwd.hpp>

/// The identity of a menu page. An identity asset: two tags are the same page only when they are
/// the same asset instance (compare addresses).
struct MenuPageTag {};

/// Tags have no fields; this only lets the asset cache load them.
void from_json(const nlohmann::json& json, MenuPageTag& tag);

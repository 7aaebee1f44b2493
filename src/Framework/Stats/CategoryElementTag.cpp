/*
 * Accepts any JSON and leaves the tag unchanged, since only its address matters.
 */
#include "Framework/Stats/CategoryElementTag.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& /*json*/, CategoryElementTag& /*tag*/) {}

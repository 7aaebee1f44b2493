/*
 * Leaves the tag untouched, whatever the JSON holds.
 */
#include "Data/Tags/Menu/MenuPageTag.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& /*json*/, MenuPageTag& /*tag*/) {}

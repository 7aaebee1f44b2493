#pragma once

#include <nlohmann/json_fwd.hpp>

namespace UI {

/// The kinds of floating graphic a match can show; a type's value indexes its pool.
enum class GraphicType { DAMAGE_DEFAULT = 0, DAMAGE_CRIT = 1 };

/// Reads "DAMAGE_DEFAULT" or "DAMAGE_CRIT"; anything else throws, which refuses the asset.
void from_json(const nlohmann::json& json, GraphicType& type);

} // namespace UI

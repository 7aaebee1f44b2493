/*
 * Turns a type's name in JSON into its enum value; the match is exact, including case, and a value
 * that is not a string throws too.
 */
#include "UI/InGame/DamageUI/GraphicType.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace UI {

void from_json(const nlohmann::json& json, GraphicType& type) {
    const std::string name = json.get<std::string>();
    if (name == "DAMAGE_DEFAULT") type = GraphicType::DAMAGE_DEFAULT;
    else if (name == "DAMAGE_CRIT") type = GraphicType::DAMAGE_CRIT;
    else throw std::invalid_argument("unknown GraphicType \"" + name + "\"");
}

} // namespace UI

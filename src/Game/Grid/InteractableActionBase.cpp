/*
 * Fills the members shared by all actions from JSON, where an absent key leaves the member's
 * present value and a value of the wrong kind throws.
 */
#include "Game/Grid/InteractableActionBase.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

// Accepts the number or the name, so 1 passes and 2 falls through to the throw. So do true and
// 1.0, which are not JSON integers.
PurchaseType ReadPurchaseType(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const int number = value.get<int>();
        if (number == 0 || number == 1) return static_cast<PurchaseType>(number);
    } else if (value.is_string()) {
        const auto text = value.get<std::string>();
        if (text == "PAY") return PurchaseType::PAY;
        if (text == "REDEEM") return PurchaseType::REDEEM;
    }
    throw std::invalid_argument("PurchaseMethod is neither PAY nor REDEEM: " + value.dump());
}

} // namespace

void from_json(const nlohmann::json& json, InteractableActionBase& action) {
    action.IgnoreInPlayingState = json.value("IgnoreInPlayingState", action.IgnoreInPlayingState);
    action.IsDisabled = json.value("IsDisabled", action.IsDisabled);
    action.Cost = json.value("Cost", action.Cost);
    // Looked up by hand because the value needs its own reader, which runs only when the key is
    // present.
    if (auto method = json.find("PurchaseMethod"); method != json.end())
        action.PurchaseMethod = ReadPurchaseType(*method);
    action.Name = json.value("Name", action.Name);
    action.Description = json.value("Description", action.Description);
    action.Icon = json.value("Icon", action.Icon);
}

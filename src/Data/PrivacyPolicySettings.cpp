/*
 * Reads the address as it stands, without checking its form.
 */
#include "Data/PrivacyPolicySettings.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, PrivacyPolicySettings& settings) {
    settings.Url = json.value("Url", settings.Url);
}

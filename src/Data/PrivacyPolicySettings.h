#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

/// Where the privacy-policy page lives (data asset "PrivacyPolicySettings").
struct PrivacyPolicySettings {
    /// An https address; the opener refuses anything else.
    std::string Url;
};

/// "Url"; a missing member leaves it empty, which the opener refuses.
void from_json(const nlohmann::json& json, PrivacyPolicySettings& settings);

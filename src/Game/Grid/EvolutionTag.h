#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

/// Keys an evolution's bonus to the attacker stats it improves (data asset "EvolutionTag"). Bonuses
/// match tags by name; evolution callbacks match the tag asset itself.
class EvolutionTag {
public:
    /// The asset's name, which bonuses are matched by.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Reads "Name", the name bonuses are matched by (a tag copied under the same name matches).
    friend void from_json(const nlohmann::json& json, EvolutionTag& tag);

private:
    std::string _name;
};

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

struct UpgradeTag;

/// What every purchasable upgrade shows and is keyed by. Part of a data asset.
class BaseUpgradeInfo {
public:
    virtual ~BaseUpgradeInfo() = default;

    /// Identity of the upgrade and of the stats it raises; never null in a loaded asset.
    const UpgradeTag* Tag() const { return _tag; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    /// The sprite's name under assets/sprites; empty for none.
    const std::string& IconSprite() const { return _iconSprite; }

    /// Reads "Tag" (an UpgradeTag asset name, required), "Name", "Description" and "Icon".
    friend void from_json(const nlohmann::json& json, BaseUpgradeInfo& info);

protected:
    const UpgradeTag* _tag = nullptr;
    std::string _name;
    std::string _description;
    std::string _iconSprite;
};

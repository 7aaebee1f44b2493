#pragma once

#include "Data/CategoryData.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

/// What one upgrades page offers (data asset "MenuUpgradesDataHolder"): its categories, in tab order.
class MenuUpgradesDataHolder {
public:
    const std::vector<CategoryData>& CategoryDatas() const { return _categoryDatas; }

    /// Reads "CategoryDatas", an array of CategoryData objects.
    friend void from_json(const nlohmann::json& json, MenuUpgradesDataHolder& holder);

private:
    std::vector<CategoryData> _categoryDatas;
};

/*
 * Reads the categories, each through CategoryData's own from_json; a missing array gives an empty
 * list.
 */
#include "Data/MenuUpgradesDataHolder.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, MenuUpgradesDataHolder& holder) {
    holder._categoryDatas = json.value("CategoryDatas", std::vector<CategoryData>());
}

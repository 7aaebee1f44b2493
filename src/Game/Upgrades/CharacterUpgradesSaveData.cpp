/*
 * Converts the owned categories and upgrades to and from JSON text and offers a digest that is
 * cheap to compute. Each setter replaces its list and bumps that list's counter, and GetHash
 * combines the two counters without reading the lists. LoadState installs through the same
 * setters, so a load changes the digest as well.
 */
#include "Game/Upgrades/CharacterUpgradesSaveData.h"

#include "Framework/Save/Hash128Builder.h"
#include "Framework/Save/JsonFields.h"

#include <optional>

namespace {

using PurchasedPermanentUpgrade = CharacterUpgradesSaveData::PurchasedPermanentUpgrade;

/// The list in `json`, or nullopt when it is not an array of objects.
std::optional<std::vector<PurchasedPermanentUpgrade>> ReadUpgrades(const nlohmann::ordered_json& json) {
    if (!json.is_array()) return std::nullopt;
    std::vector<PurchasedPermanentUpgrade> upgrades;
    for (auto& item : json) {
        // One bad element rejects the whole list: an object followed by the number 5 gives
        // nullopt, and LoadState then keeps the upgrades it had.
        if (!item.is_object()) return std::nullopt;
        PurchasedPermanentUpgrade upgrade;
        JsonFields::Read(item, "TagName", upgrade.TagName);
        JsonFields::Read(item, "Level", upgrade.Level);
        upgrades.push_back(std::move(upgrade));
    }
    return upgrades;
}

} // namespace

void CharacterUpgradesSaveData::SetPurchasedCategoryElements(std::vector<std::string> names) {
    _purchasedCategoryElements = std::move(names);
    ++_categoriesGeneration;
}

void CharacterUpgradesSaveData::SetPurchasedPermanentUpgrades(std::vector<PurchasedPermanentUpgrade> upgrades) {
    _purchasedPermanentUpgrades = std::move(upgrades);
    ++_upgradesGeneration;
}

Hash128 CharacterUpgradesSaveData::GetHash() const {
    // Installing a list equal to the old one still counts as a change.
    return Hash128Builder().Add(_upgradesGeneration).Add(_categoriesGeneration).Result();
}

void CharacterUpgradesSaveData::LoadState(const std::string& state) {
    // Parsing comes first, so text that makes it throw leaves both lists untouched and raises no
    // event.
    auto json = JsonFields::ParseObject(state);
    if (std::vector<std::string> names; JsonFields::Read(json, "PurchasedCategoryElements", names))
        SetPurchasedCategoryElements(std::move(names));
    if (auto* upgrades = JsonFields::Find(json, "PurchasedPermanentUpgrades")) {
        if (auto list = ReadUpgrades(*upgrades)) SetPurchasedPermanentUpgrades(std::move(*list));
        else JsonFields::Reject("PurchasedPermanentUpgrades");
    }
    // Both events come after both lists are settled, and they are raised even if `state` held
    // neither list; listeners then get the current ones.
    OnLoadedUpgrades.Invoke(_purchasedPermanentUpgrades);
    OnLoadedCategorys.Invoke(_purchasedCategoryElements);
}

std::string CharacterUpgradesSaveData::SaveState() { return CurrentText(); }

std::string CharacterUpgradesSaveData::CurrentText() const {
    // Made an array explicitly, because a default JSON value is null: with no upgrades the text
    // must hold [], which ReadUpgrades accepts.
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::array();
    for (auto& upgrade : _purchasedPermanentUpgrades) {
        nlohmann::ordered_json entry;
        entry["TagName"] = upgrade.TagName;
        entry["Level"] = upgrade.Level;
        upgrades.push_back(std::move(entry));
    }
    nlohmann::ordered_json json;
    json["PurchasedCategoryElements"] = _purchasedCategoryElements;
    json["PurchasedPermanentUpgrades"] = std::move(upgrades);
    return json.dump();
}

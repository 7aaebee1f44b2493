/*
 * Turns save text into a JSON object and copies single members out of it into typed fields. A
 * caller parses once with ParseObject, then calls Read for each member; every overload finds the
 * key, checks the JSON type and assigns only when the check has passed. A missing key returns
 * false silently, while one that is present but unusable, null included, goes through Reject.
 */
#include "Framework/Save/JsonFields.h"
#include "Framework/Save/RejectedMembers.h"

#include "engine/storage/BoundedJson.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

nlohmann::ordered_json JsonFields::ParseObject(const std::string& text) {
    auto json = engine::BoundedJson::Parse<nlohmann::ordered_json>(text);
    if (!json.is_object()) throw std::runtime_error("A saved record must be a JSON object");
    return json;
}

bool JsonFields::Reject(std::string_view key) {
    RejectedMembers::Note(key);
    return false;
}

const nlohmann::ordered_json* JsonFields::Find(const nlohmann::ordered_json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool JsonFields::IsInt32(const nlohmann::ordered_json& value) {
    // Tested first because is_number_integer is also true for unsigned values:
    // 18446744073709551615 taken as int64 would become -1 and pass the range check below.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
    }
    // Floating-point numbers end here, so 3.0 is refused although its value is whole.
    return false;
}

bool JsonFields::Read(const nlohmann::ordered_json& object, std::string_view key, int& field) {
    auto* value = Find(object, key);
    if (!value) return false;
    if (!IsInt32(*value)) return Reject(key);
    field = value->get<int>();
    return true;
}

bool JsonFields::Read(const nlohmann::ordered_json& object, std::string_view key, bool& field) {
    auto* value = Find(object, key);
    if (!value) return false;
    if (!value->is_boolean()) return Reject(key);
    field = value->get<bool>();
    return true;
}

bool JsonFields::Read(const nlohmann::ordered_json& object, std::string_view key, std::string& field) {
    auto* value = Find(object, key);
    if (!value) return false;
    if (!value->is_string()) return Reject(key);
    field = value->get<std::string>();
    return true;
}

bool JsonFields::Read(const nlohmann::ordered_json& object, std::string_view key, std::vector<std::string>& field) {
    auto* value = Find(object, key);
    if (!value) return false;
    if (!value->is_array()) return Reject(key);
    // Gathered apart so that a bad item halfway leaves the field untouched; an empty array is
    // valid and empties it.
    std::vector<std::string> items;
    for (auto& item : *value) {
        if (!item.is_string()) return Reject(key);
        items.push_back(item.get<std::string>());
    }
    field = std::move(items);
    return true;
}

#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

/// Reading saved records leniently: a member that is missing or of the wrong JSON type leaves its
/// field as it was, and members nobody asks for are ignored. Only a text that is not a JSON object
/// at all is an error. Each Read returns whether it filled the field; a member that is there but
/// cannot fill it is noted with RejectedMembers.
class JsonFields {
public:
    /// The JSON object in `text`; throws when the text is not JSON, nests too deep to be written
    /// back (engine::BoundedJson) or holds something other than an object.
    static nlohmann::ordered_json ParseObject(const std::string& text);

    /// A whole number within the 32-bit range.
    static bool Read(const nlohmann::ordered_json& object, std::string_view key, int& field);
    static bool Read(const nlohmann::ordered_json& object, std::string_view key, bool& field);
    static bool Read(const nlohmann::ordered_json& object, std::string_view key, std::string& field);
    /// An array of strings; an array holding anything else counts as the wrong type.
    static bool Read(const nlohmann::ordered_json& object, std::string_view key, std::vector<std::string>& field);

    /// Whether `value` is a whole number within the 32-bit range.
    static bool IsInt32(const nlohmann::ordered_json& value);
    /// The member `key` of `object`, or null when it is missing.
    static const nlohmann::ordered_json* Find(const nlohmann::ordered_json& object, std::string_view key);
    /// Notes `key` with RejectedMembers; false, for Read to return.
    static bool Reject(std::string_view key);
};

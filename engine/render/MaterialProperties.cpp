/*
 * Keeps floats and colours in two lists searched by name: setters replace or append, getters fall
 * back to the caller's value.
 */
#include "engine/render/MaterialProperties.h"

#include <algorithm>

namespace engine {
namespace {

// The list type is deduced, so one search serves the const getters and the setters, which need an
// iterator they can write through.
template <class List> auto FindNamed(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.first == name; });
}

template <class Value>
void SetNamed(std::vector<std::pair<std::string, Value>>& list, std::string_view name, Value value) {
    // Setting a name again overwrites its entry, so names stay unique within a list.
    auto found = FindNamed(list, name);
    if (found != list.end()) found->second = value;
    else list.emplace_back(std::string(name), value);
}

} // namespace

void MaterialProperties::SetFloat(std::string_view name, float value) { SetNamed(_floats, name, value); }

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    auto found = FindNamed(_floats, name);
    return found != _floats.end() ? found->second : fallback;
}

bool MaterialProperties::HasFloat(std::string_view name) const { return FindNamed(_floats, name) != _floats.end(); }

// Colours have their own list, so a float of the same name is untouched.
void MaterialProperties::SetColor(std::string_view name, Color value) { SetNamed(_colors, name, value); }

Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
    auto found = FindNamed(_colors, name);
    return found != _colors.end() ? found->second : fallback;
}

bool MaterialProperties::HasColor(std::string_view name) const { return FindNamed(_colors, name) != _colors.end(); }

} // namespace engine

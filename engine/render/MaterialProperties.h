#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Named float and colour properties of an object's look ("_FlashAmount", "_Radius", "_Color"),
/// read each frame by the renderers on the same object that use them; tweens and game code set them.
class MaterialProperties : public Component {
public:
    void SetFloat(std::string_view name, float value);
    /// The value set under `name`, else `fallback`.
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;

    void SetColor(std::string_view name, Color value);
    /// The colour set under `name`, else `fallback`.
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    bool HasColor(std::string_view name) const;

private:
    // A handful of properties per object: a linear search beats hashing and needs no allocation.
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, Color>> _colors;
};

} // namespace engine

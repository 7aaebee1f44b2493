#pragma once

#include "UI/InGame/DamageUI/GraphicType.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace UI {

class GraphicEffect;

/// Per graphic type: the template of its elements, how many the pool may create and the effects
/// they play. A holder lists one model per type and its types are 0 to (models − 1), each once:
/// the controller's pools are indexed by the type's value. Loading refuses a holder that breaks
/// this.
class VisualScreenGraphicElementsHolder {
public:
    struct GraphicElementModel {
        int MaxElements = 10;
        /// Template path of the element; its root carries a SceneGraphicElement.
        std::string Model;
        UI::GraphicType GraphicType = UI::GraphicType::DAMAGE_DEFAULT;
        /// Played in this order; the effects are shared assets.
        std::vector<GraphicEffect*> Effects;
    };

    /// The first model of `type`; null when the holder has none.
    const GraphicElementModel* Find(GraphicType type) const;
    /// Model, MaxElements and Effects of the first model of `type`; empty, 0 and none without one.
    std::string GetModel(GraphicType type) const;
    int GetMaxCount(GraphicType type) const;
    std::vector<GraphicEffect*> GetEffects(GraphicType type) const;
    int GetModelsCount() const { return static_cast<int>(Elements.size()); }

    std::vector<GraphicElementModel> Elements;
};

/// Reads "Elements": [{"MaxElements", "Model", "GraphicType", "Effects": ["<EffectFolder>/<Name>",
/// ...]}]. Throws (refusing the asset) when the types are not 0 to (models − 1) each once, or an
/// effect is of an unknown kind or missing.
void from_json(const nlohmann::json& json, VisualScreenGraphicElementsHolder& holder);

} // namespace UI

/*
 * Loads the table of models per graphic type and answers lookups in it. Loading reads each entry,
 * turns its effect references into pointers to cached assets and finally checks that the types fit
 * the controller's pools. The lookups all go through Find and give an empty result for a type that
 * is not listed.
 */
#include "UI/InGame/DamageUI/VisualScreenGraphicElementsHolder.h"

#include "UI/InGame/DamageUI/GraphicEffectFade.h"
#include "UI/InGame/DamageUI/GraphicEffectMove.h"

#include "engine/storage/AssetCache.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace UI {

namespace {

/// "GraphicEffectFade/Name" or "GraphicEffectMove/Name": the effect's asset folder and name.
GraphicEffect* ResolveEffect(const std::string& reference) {
    // "GraphicEffectFade/Hit" gives the kind "GraphicEffectFade" and the name "Hit". Without a
    // slash, the whole text is the kind and the name is empty.
    const auto slash = reference.find('/');
    const std::string kind = reference.substr(0, slash);
    const std::string name = slash == std::string::npos ? std::string() : reference.substr(slash + 1);
    GraphicEffect* effect = nullptr;
    if (kind == "GraphicEffectFade") effect = engine::AssetCache::Resolve<GraphicEffectFade>(name);
    else if (kind == "GraphicEffectMove") effect = engine::AssetCache::Resolve<GraphicEffectMove>(name);
    else throw std::invalid_argument(fmt::format("effect \"{}\" is of no known kind", reference));
    // Refusing a missing effect here keeps null pointers out of the models' effect lists.
    if (!effect) throw std::invalid_argument(fmt::format("effect \"{}\" is missing", reference));
    return effect;
}

/// The pools are indexed by type, so every index from 0 to (models − 1) needs exactly one model.
void CheckTypesCoverPools(const VisualScreenGraphicElementsHolder& holder) {
    // Checking for two things is enough: if n models all have types below n and none repeats,
    // every index is taken. A single model of type 1 fails the first test (1 >= 1); two models of
    // type 0 fail the second. An empty holder passes.
    const int count = holder.GetModelsCount();
    std::vector<int> seen(static_cast<std::size_t>(count), 0);
    for (const auto& model : holder.Elements) {
        const int type = static_cast<int>(model.GraphicType);
        if (type >= count)
            throw std::invalid_argument(
                fmt::format("graphic type {} has a model but the holder has only {} models", type, count));
        if (++seen[static_cast<std::size_t>(type)] > 1)
            throw std::invalid_argument(fmt::format("graphic type {} has more than one model", type));
    }
}

} // namespace

// The pointer leads into Elements, so it is good only until that list changes.
const VisualScreenGraphicElementsHolder::GraphicElementModel*
VisualScreenGraphicElementsHolder::Find(GraphicType type) const {
    for (const auto& model : Elements)
        if (model.GraphicType == type) return &model;
    return nullptr;
}

std::string VisualScreenGraphicElementsHolder::GetModel(GraphicType type) const {
    const GraphicElementModel* model = Find(type);
    return model ? model->Model : std::string();
}

int VisualScreenGraphicElementsHolder::GetMaxCount(GraphicType type) const {
    const GraphicElementModel* model = Find(type);
    return model ? model->MaxElements : 0;
}

// The list is copied, but its pointers still lead to the shared effects.
std::vector<GraphicEffect*> VisualScreenGraphicElementsHolder::GetEffects(GraphicType type) const {
    const GraphicElementModel* model = Find(type);
    return model ? model->Effects : std::vector<GraphicEffect*>{};
}

void from_json(const nlohmann::json& json, VisualScreenGraphicElementsHolder& holder) {
    // Loading into a holder that is already filled replaces its models instead of adding to them.
    holder.Elements.clear();
    if (auto elements = json.find("Elements"); elements != json.end())
        for (const auto& entry : *elements) {
            VisualScreenGraphicElementsHolder::GraphicElementModel model;
            model.MaxElements = entry.value("MaxElements", model.MaxElements);
            model.Model = entry.value("Model", model.Model);
            // An entry without a type stays DAMAGE_DEFAULT, so two such entries are refused as
            // duplicates.
            if (auto type = entry.find("GraphicType"); type != entry.end()) from_json(*type, model.GraphicType);
            if (auto effects = entry.find("Effects"); effects != entry.end())
                for (const auto& effect : *effects) model.Effects.push_back(ResolveEffect(effect.get<std::string>()));
            holder.Elements.push_back(std::move(model));
        }
    // This must wait until all entries are read, since the number of models sets the allowed range
    // of types.
    CheckTypesCoverPools(holder);
}

} // namespace UI

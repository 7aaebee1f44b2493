#pragma once

namespace engine {
class Engine;
}

/// The folder of the evolution templates: "Evolutions/<evolve action's name>".
inline constexpr const char* EvolutionTemplateFolder = "Evolutions/";

/// Registers one template per "TowerEvolutionData" asset: a TowerEvolution with the asset's tag,
/// value and bonus type, and the asset's sprite drawn over the tower.
void RegisterEvolutionTemplates(engine::Engine& engine);

#include "Scenes/UpgradePages.h"

#include "engine/log/Log.h"

void BuildUpgradePage(engine::GameObject&, engine::AssetCache&, const std::string& holderName,
                      const engine::AnimatorController*) {
    engine::Log::ErrorF("The upgrade page '{}' has no content yet", holderName);
}

#include "GameBoot.h"

#include "Framework/Save/SaveSystem.h"
#include "RegisterGame.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/storage/AnalyticsSink.h"
#include "engine/storage/AssetCache.h"
#include "engine/storage/PreferenceStore.h"

void BootGame(engine::Engine& engine, const GameBootOptions& options) {
    SaveSystem::SetPersistentDataPath(options.DataFolder);
    engine.SetDataFolder(options.DataFolder);
    engine.Assets().SetRoot(options.AssetsFolder);
    engine.SetPreferences(std::make_unique<engine::PreferenceStore>(options.DataFolder));
    engine.Analytics().SetFolder(options.DataFolder);
    engine.SetAudio(
        std::make_unique<engine::AudioSystem>(engine::AudioOptions{options.AssetsFolder / "sounds", options.Headless}));
    engine.SetHaptics(std::make_unique<engine::Haptics>(options.Headless));
    RegisterGame(engine);
    engine.Boot(options.FirstScene.empty() ? FirstSceneName : options.FirstScene);
}

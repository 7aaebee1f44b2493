#include "GameBoot.h"

#include "RegisterGame.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"

void BootGame(engine::Engine& engine, const GameBootOptions& options) {
    engine::DataFolder::Use(options.DataFolder);
    engine.Assets().SetRoot(options.AssetsFolder);
    engine.SetPreferences(std::make_unique<engine::PreferenceStore>(engine::DataFolder::Current()));
    engine.Analytics().SetFolder(engine::DataFolder::Current());
    engine.SetAudio(
        std::make_unique<engine::AudioSystem>(engine::AudioOptions{options.AssetsFolder / "sounds", options.Headless}));
    engine.SetHaptics(std::make_unique<engine::Haptics>(options.Headless));
    RegisterGame(engine);
    engine.Boot(options.FirstScene.empty() ? FirstSceneName : options.FirstScene);
}

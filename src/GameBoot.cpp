/*
 * Brings the game up in a fixed order: services, registrations, choice of the first scene, a check
 * of the assets it needs, and then the boot itself. The outcome is passed along the steps, and the
 * first failure stops the boot before a scene is loaded.
 */
#include "GameBoot.h"

#include "RegisterGame.h"
#include "Room.h"
#include "RoomManagerLoader.h"
#include "Scenes/StartScreenScene.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/log/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/AnalyticsSink.h"
#include "engine/storage/AssetCache.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace {

void InstallServices(engine::Engine& engine, const GameBootOptions& options) {
    // Must come first: the preference store and the analytics below take their folder from
    // DataFolder::Current().
    engine::DataFolder::Use(options.DataFolder);
    engine.Assets().SetRoot(options.AssetsFolder);
    engine.SetPreferences(std::make_unique<engine::PreferenceStore>(engine::DataFolder::Current()));
    engine.Analytics().SetFolder(engine::DataFolder::Current());
    engine.SetAudio(
        std::make_unique<engine::AudioSystem>(engine::AudioOptions{options.AssetsFolder / "sounds", options.Headless}));
    engine.SetHaptics(std::make_unique<engine::Haptics>(options.Headless));
    engine.SetUrlOpener(std::make_unique<engine::UrlOpener>(options.Headless));
}

/// The first room's scene; empty, logged, when the name is no room or the room cannot be read.
std::string FirstRoomScene(engine::AssetCache& assets, const std::string& name, BootOutcome& outcome) {
    auto names = assets.ListNames<Room>();
    // Checked against the list before loading, so that a mistyped name ends as UnknownRoom and a
    // room that exists but cannot be read as BrokenAsset.
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        engine::Log::ErrorF("There is no room named '{}' (the rooms are {})", name, fmt::join(names, ", "));
        outcome = BootOutcome::UnknownRoom;
        return {};
    }
    Room* room = assets.Get<Room>(name);
    if (!room) outcome = BootOutcome::BrokenAsset;
    return room ? room->Name() : std::string();
}

/// Without the room list no room change can happen, and without the rooms it moves on to the
/// start screen would stay up for good: neither is a game that can be played.
bool BootAssetsReadable(engine::AssetCache& assets, const std::string& firstScene) {
    if (!RoomManagerLoader::Load(assets)) return false;
    // Only the start screen moves on to other rooms by itself, so a different first scene needs
    // just the room list.
    return firstScene != FirstSceneName || StartScreenCanMoveOn(assets);
}

} // namespace

BootOutcome BootGame(engine::Engine& engine, const GameBootOptions& options) {
    InstallServices(engine, options);
    // Has to precede the lookups below and the boot, as it registers the Room asset type and the
    // scenes by name.
    RegisterGame(engine);
    BootOutcome outcome = BootOutcome::Started;
    std::string firstScene = options.FirstScene.empty() ? FirstSceneName : options.FirstScene;
    // A room's name doubles as its scene's name. On failure the scene is empty and the outcome
    // already says why.
    if (!options.FirstRoom.empty()) firstScene = FirstRoomScene(engine.Assets(), options.FirstRoom, outcome);
    // Skipped after an earlier failure, so UnknownRoom is not overwritten with BrokenAsset.
    if (outcome == BootOutcome::Started && !BootAssetsReadable(engine.Assets(), firstScene))
        outcome = BootOutcome::BrokenAsset;
    if (outcome == BootOutcome::BrokenAsset)
        engine::Log::Error("Nightgate cannot start: an asset it needs cannot be read (see above)");
    if (outcome != BootOutcome::Started) return outcome;
    engine.Boot(firstScene);
    return outcome;
}

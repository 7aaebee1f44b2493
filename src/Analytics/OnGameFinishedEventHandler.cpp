/*
 * Reports finished and abandoned matches, each through an AnalyticsService made on the spot from
 * the engine's sink. Finished waves arrive by the subscription made in OnStart, so Initialize must
 * run before it, and the scene type picks what is sent. Abandoned matches come from the two button
 * methods and take their numbers from the wave saver, whatever the scene type.
 */
#include "Analytics/OnGameFinishedEventHandler.h"

#include "Analytics/AnalyticsService.h"
#include "Game/Grid/WaveController.h"
#include "Game/WaveSaver.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace {

// The start report uses the same two label formats, so changing one side alone would make the
// labels of the two events differ.
std::string ChapterLabel(int index) { return fmt::format("Chapter: {0}", index); }
std::string NightLabel(int index) { return fmt::format("Night: {0}", index); }

} // namespace

void OnGameFinishedEventHandler::Initialize(WaveController& waveController, WaveSaver& waveSaver) {
    // The controller is held weakly and checked in OnStart; the saver is a plain pointer, so it
    // must still exist when a button is clicked.
    _waveController = waveController.GetWeakAs<WaveController>();
    _waveSaver = &waveSaver;
}

void OnGameFinishedEventHandler::OnCreate() {
    RegisterMethod("ExitClicked", [this] { ExitClicked(); });
    RegisterMethod("RestartClicked", [this] { RestartClicked(); });
}

void OnGameFinishedEventHandler::OnStart() {
    WaveController* controller = _waveController.Get();
    if (!controller) {
        engine::Log::Error("The game-finished report was not injected; no wave is reported");
        return;
    }
    controller->OnGameFinished.Subscribe(
        *this, [this](bool win, int wave, int capitol, int night) { HandleGameFinished(win, wave, capitol, night); });
}

void OnGameFinishedEventHandler::HandleGameFinished(bool win, int waveIndex, int capitolIndex, int nightIndex) {
    AnalyticsService analytics(EngineRef().Analytics());
    switch (_sceneType) {
    // A single text selects the level overload, so this event carries "level" where the other
    // cases carry "labels".
    case SceneType::Tutorial: analytics.ReportGameFinished(true, 0, "Tutorial"); break;
    case SceneType::Visiting: analytics.ReportGameFinished(win, 0, "Visited", NightLabel(nightIndex)); break;
    case SceneType::Game:
        // Wave 7 of chapter 2, night 3 is sent as score 7 with ["Chapter: 2", "Night: 3"]; the
        // indices go out unshifted.
        analytics.ReportGameFinished(win, static_cast<float>(waveIndex), ChapterLabel(capitolIndex),
                                     NightLabel(nightIndex));
        break;
    default: break;
    }
}

void OnGameFinishedEventHandler::ExitClicked() { ReportAbandoned("Exit"); }
void OnGameFinishedEventHandler::RestartClicked() { ReportAbandoned("Restart"); }

// The reason becomes the third label: an exit in saved wave 4 of chapter 1, night 2 sends score 4
// with ["Chapter: 1", "Night: 2", "Exit"].
void OnGameFinishedEventHandler::ReportAbandoned(const char* reason) {
    if (!_waveSaver) {
        engine::Log::Error("The game-finished report was not injected; the abandoned match is not reported");
        return;
    }
    AnalyticsService(EngineRef().Analytics())
        .ReportGameFinished(false, static_cast<float>(_waveSaver->WaveIndex.Value()),
                            ChapterLabel(_waveSaver->CapitolIndex().Value()),
                            NightLabel(_waveSaver->NightIndex().Value()), reason);
}

/*
 * Sends at most one start event when the component starts, with its content chosen by the scene
 * type. Outside the tutorial the wave saver must have been injected before then.
 */
#include "Analytics/OnGameStartedEventHandler.h"

#include "Analytics/AnalyticsService.h"
#include "Game/WaveSaver.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

void OnGameStartedEventHandler::Initialize(WaveSaver& waveSaver) { _waveSaver = &waveSaver; }

void OnGameStartedEventHandler::OnStart() {
    AnalyticsService analytics(EngineRef().Analytics());
    // Handled ahead of the null check because the tutorial report uses no saved data and so works
    // without a saver.
    if (_sceneType == SceneType::Tutorial) {
        analytics.ReportGameStarted("Tutorial");
        return;
    }
    if (!_waveSaver) {
        engine::Log::Error("The game-start report was not injected; nothing is reported");
        return;
    }
    const std::string night = fmt::format("Night: {0}", _waveSaver->NightIndex().Value());
    switch (_sceneType) {
    case SceneType::Visiting: analytics.ReportGameStarted("Visiting", night); break;
    case SceneType::Game:
        analytics.ReportGameStarted(fmt::format("Chapter: {0}", _waveSaver->CapitolIndex().Value()), night);
        break;
    default: break;
    }
}

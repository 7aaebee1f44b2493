/*
 * Passes the engine clock's current moment to the injected allowance when the component starts, so
 * injection has to happen before the start; otherwise the check is logged and skipped.
 */
#include "Game/VisitingSystem/CheckVisitsLeft.h"

#include "Game/VisitingSystem/VisitingSavedData.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/schedule/Clock.h"

void CheckVisitsLeft::Initialize(VisitingSavedData& visitingSavedData) { _visitingSavedData = &visitingSavedData; }

void CheckVisitsLeft::OnStart() {
    if (!_visitingSavedData) {
        engine::Log::Error("CheckVisitsLeft has no VisitingSavedData; the daily check is skipped");
        return;
    }
    _visitingSavedData->UpdateVisitsLeft(EngineRef().GetClock().Now());
}

#pragma once

#include "engine/scene/Component.h"

class VisitingSavedData;

/// Runs the visiting allowance's daily check once, before its first frame, at the engine clock's
/// current moment. Which scenes hold one is scene data.
class CheckVisitsLeft : public engine::Component {
public:
    /// Inject method: the allowance to check (a long-lived service that outlives every scene).
    void Initialize(VisitingSavedData& visitingSavedData);

protected:
    /// The daily check; skipped with an error when nothing was injected.
    void OnStart() override;

private:
    VisitingSavedData* _visitingSavedData = nullptr;
};

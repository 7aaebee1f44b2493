/*
 * Ends itself during the start if its preference key is stored; without a preference store it
 * waits, as for an absent key.
 */
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialIntreruptorPP.h"

#include "engine/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace Tutorial {

void TutorialIntreruptorPP::StartTutorialStep() {
    const engine::PreferenceStore* preferences = EngineRef().Preferences();
    if (preferences && preferences->HasKey(_saveName)) EndTutorialStep();
}

} // namespace Tutorial

/*
 * Fills the progression labels and switches the chapter decorations once, in OnStart, from the
 * saved chapter and night indices. It subscribes to nothing, so progress made later doesn't reach
 * the labels through this code. The references and the level list must therefore be set before
 * OnStart. Both early returns come before the first change to the scene.
 */
#include "UI/GameProgressionIndicator.h"

#include "Game/Grid/NightCollection.h"
#include "Game/WaveSaver.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <fmt/format.h>

void GameProgressionIndicator::SetTexts(engine::Text* night, engine::Text* wave) {
    _night = night ? night->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
    _wave = wave ? wave->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

void GameProgressionIndicator::SetCarpetImage(engine::UIImage* carpetImage) {
    _carpetImage = carpetImage ? carpetImage->GetWeakAs<engine::UIImage>() : engine::Weak<engine::UIImage>{};
}

std::string GameProgressionIndicator::ChapterText(int capitolIndex, const std::string& capitolName) {
    return fmt::format("{0}: {1}", capitolIndex + 1, capitolName);
}

std::string GameProgressionIndicator::NightText(int nightIndex, int nightCount) {
    return fmt::format("LEVEL: {0} / {1}", nightIndex + 1, nightCount);
}

void GameProgressionIndicator::OnStart() {
    if (!_waveSaver || !_nightCollection) {
        engine::Log::ErrorF("The progression indicator on '{0}' has no progress or chapters to show",
                            GetGameObject().Name());
        return;
    }
    const int capitolIndex = _waveSaver->CapitolIndex().Value();
    // A null result is how the collection reports an index it has no chapter for, so it is checked
    // before the name and nights are read.
    const NightCollection::Capitol* capitol = _nightCollection->GetCapitol(capitolIndex);
    if (!capitol) {
        // Only a damaged save names a chapter past the collection; showing another chapter would
        // hide that, so the labels keep what the scene gave them.
        engine::Log::ErrorF("The saved chapter {0} is not one of the {1} chapters", capitolIndex,
                            _nightCollection->CapitolCount());
        return;
    }
    // Each label is optional by itself: a missing one is skipped and the rest of the page is still
    // filled in.
    if (engine::Text* night = _night.Get()) night->SetText(ChapterText(capitolIndex, capitol->Name));
    if (engine::Text* wave = _wave.Get())
        wave->SetText(NightText(_waveSaver->NightIndex().Value(), static_cast<int>(capitol->Nights.size())));
    ShowChapterLook(capitolIndex);
}

// Visits every level, not just the matching one, because the other chapters' decorations have to
// be switched off. With chapter 1 current and levels 0, 1 and 2 listed, the elements of 1 go on
// and those of 0 and 2 go off. If no level matches, all listed elements are hidden and the carpet
// keeps its sprite.
void GameProgressionIndicator::ShowChapterLook(int capitolIndex) {
    for (const ProgressionLevel& level : _progressionLevels) {
        const bool current = level.Level == capitolIndex;
        if (current)
            if (engine::UIImage* carpet = _carpetImage.Get()) carpet->SetSprite(level.Carpet);
        // Levels apply in list order, so an object listed under two of them ends up as the later
        // entry sets it.
        for (const engine::Weak<engine::GameObject>& element : level.EnableElements)
            if (engine::GameObject* object = element.Get()) object->SetActive(current);
    }
}

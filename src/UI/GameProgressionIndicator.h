#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class UIImage;
} // namespace engine
class NightCollection;
class WaveSaver;

/// The main page's standing: the chapter's number and name, the night reached out of the chapter's
/// nights, and the chapter's decorations and carpet. Set once before the first frame.
class GameProgressionIndicator : public engine::Component {
public:
    /// One chapter's look.
    struct ProgressionLevel {
        /// Shown on this chapter, hidden on the others.
        std::vector<engine::Weak<engine::GameObject>> EnableElements;
        /// 0-based chapter index.
        int Level = 0;
        /// Sprite name of the chapter's carpet.
        std::string Carpet;
    };

    /// Inject-marked.
    void Initialize(WaveSaver& waveSaver) { _waveSaver = &waveSaver; }
    /// Scene data.
    void SetTexts(engine::Text* night, engine::Text* wave);
    void SetNightCollection(const NightCollection* nightCollection) { _nightCollection = nightCollection; }
    void SetCarpetImage(engine::UIImage* carpetImage);
    void SetProgressionLevels(std::vector<ProgressionLevel> levels) { _progressionLevels = std::move(levels); }

    /// "2: Name" for the 0-based chapter index 1.
    static std::string ChapterText(int capitolIndex, const std::string& capitolName);
    /// "LEVEL: 5 / 10" for the 0-based night index 4 of a chapter of 10 nights.
    static std::string NightText(int nightIndex, int nightCount);

protected:
    /// A saved chapter the collection does not have is logged once and leaves every label and
    /// decoration as the scene built them.
    void OnStart() override;

private:
    void ShowChapterLook(int capitolIndex);

    engine::Weak<engine::Text> _night;
    engine::Weak<engine::Text> _wave;
    const NightCollection* _nightCollection = nullptr;
    engine::Weak<engine::UIImage> _carpetImage;
    std::vector<ProgressionLevel> _progressionLevels;
    WaveSaver* _waveSaver = nullptr;
};

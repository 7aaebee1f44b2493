#pragma once

#include "Game/Grid/Gate.h"
#include "Game/Grid/TowerTestBed.h"
#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"
#include "Game/Tutorial/NewTutorial/TutorialManager.h"
#include "UI/CutoutShade.h"
#include "UI/FocusCutout.h"
#include "UI/HandController.h"
#include "UI/Tutorial/TextBubble.h"
#include "engine/TempFolder.h"

#include "engine/log/LogCapture.h"
#include "engine/render/MaterialProperties.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <functional>
#include <memory>
#include <string>

namespace battletutorial {

/// The shipped board (TowerTestBed) with what a battle lesson needs around it: the gate, the
/// three overlay widgets on one overlay canvas (the spotlight's shade blocks no tap, as in battle),
/// a UI event system so taps reach their buttons, and a "Lesson" object carrying a TutorialManager
/// with the key "battleLesson", whose steps a test adds below it before the scene loads. The
/// board is injected with the grid too, as a match scene is; the first frame has run after Load.
class BattleTutorialTestBed : public towertest::TowerTestBed {
public:
    static constexpr const char* Key = "battleLesson";
    static constexpr float CellRadius = 0.025f;

protected:
    BattleTutorialTestBed() {
        engine.SetPreferences(std::make_unique<engine::PreferenceStore>(prefsFolder.Path()));
        engine.AddSystem(events);
    }
    ~BattleTutorialTestBed() override { engine.RemoveSystem(events); }

    /// Loads the board; `addSteps` places steps under the lesson (itself, before the manager
    /// collects them) and may add more to the scene.
    void LoadLesson(const std::function<void(engine::GameObject& lesson, engine::Scene& scene)>& addSteps,
                    const std::function<void(engine::Scene&)>& furnish = {}) {
        LoadBoard([this, addSteps, furnish](engine::Scene& built) {
            Provide(*grid);
            gate = &built.CreateRoot("Gate").AddComponent<Gate>();
            AddOverlay(built);
            engine::GameObject& lesson = built.CreateRoot("Lesson");
            manager = &lesson.AddComponent<Tutorial::TutorialManager>();
            manager->SetTutorialSaveName(Key);
            if (addSteps) addSteps(lesson, built);
            if (furnish) furnish(built);
        });
    }

    /// Adds a step of kind T on a new child of `lesson` named `name`, standing at `world`.
    template <class T> T& AddStep(engine::GameObject& lesson, const std::string& name, engine::Vector2 world = {}) {
        engine::GameObject& object = lesson.AddChild(name);
        object.GetTransform().SetPosition(world);
        return object.AddComponent<T>();
    }

    /// Runs `seconds` in frames of 1/60 s.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    void Tap(engine::Vector2 screenPoint) {
        Touch({{0, engine::TouchPhase::Began, screenPoint}});
        Touch({{0, engine::TouchPhase::Ended, screenPoint}});
    }
    /// A tap on the screen pixel over the cell's centre.
    void TapCell(int x, int y) { Tap(ScreenOf(grid->GetCellPosition({x, y}))); }
    /// The spotlight's tap, as its button receives it.
    void ClickSpotlight() { spotlightButton->OnClick.Invoke(); }
    void ClickDismiss() { dismissButton->OnClick.Invoke(); }
    bool BubbleShown() const { return bubbleRect->Size().x > 0; }
    bool DismissShown() const { return dismissButton->GetGameObject().ActiveSelf(); }
    /// The spotlight's centre on the screen.
    engine::Vector2 SpotlightOnScreen() const {
        const auto corners = engine::RectTransform::Of(cutout->GetGameObject()).ScreenCorners();
        return corners ? ((*corners)[0] + (*corners)[2]) * 0.5f : engine::Vector2{-1, -1};
    }
    bool ActiveStepIs(const std::string& name) const {
        return manager->ActiveTutorial() && manager->ActiveTutorial()->GetGameObject().Name() == name;
    }
    bool LessonDone() { return engine.Preferences()->HasKey(Key); }

    TempFolder prefsFolder;
    engine::EventSystem events{engine};
    engine::LogCapture log;
    Gate* gate = nullptr;
    Tutorial::TutorialManager* manager = nullptr;
    engine::Canvas* overlay = nullptr;
    engine::MaterialProperties* shadeMaterial = nullptr;
    FocusCutout* cutout = nullptr;
    engine::Button* spotlightButton = nullptr;
    HandController* hand = nullptr;
    engine::CanvasGroup* handGroup = nullptr;
    TextBubble* bubble = nullptr;
    engine::RectTransform* bubbleRect = nullptr;
    engine::Text* bubbleLabel = nullptr;
    engine::Button* dismissButton = nullptr;

private:
    static engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = parent.AddChild(name);
        engine::RectTransform& rect = engine::RectTransform::Of(object);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return object;
    }
    void AddOverlay(engine::Scene& built) {
        engine::GameObject& canvasObject = built.CreateRoot("TutorialOverlay");
        engine::RectTransform::Of(canvasObject);
        overlay = &canvasObject.AddComponent<engine::Canvas>();

        engine::GameObject& shadeObject = Stretched(canvasObject, "Shade");
        shadeMaterial = &shadeObject.AddComponent<engine::MaterialProperties>();
        auto& shade = shadeObject.AddComponent<CutoutShade>();

        engine::GameObject& cutoutObject = canvasObject.AddChild("Spotlight");
        engine::RectTransform::Of(cutoutObject).SetSizeDelta({120, 120});
        cutoutObject.AddComponent<engine::UIImage>().SetColor({1, 1, 1, 0});
        spotlightButton = &cutoutObject.AddComponent<engine::Button>();
        cutout = &cutoutObject.AddComponent<FocusCutout>();
        cutout->SetReferences(shadeMaterial, camera, spotlightButton);
        shade.SetHole(&engine::RectTransform::Of(cutoutObject));

        engine::GameObject& handObject = canvasObject.AddChild("Hand");
        engine::RectTransform::Of(handObject).SetSizeDelta({96, 96});
        handGroup = &handObject.AddComponent<engine::CanvasGroup>();
        hand = &handObject.AddComponent<HandController>();
        hand->SetReferences(handGroup, camera);

        engine::GameObject& bubbleObject = canvasObject.AddChild("Bubble");
        bubbleRect = &engine::RectTransform::Of(bubbleObject);
        bubbleLabel = &bubbleObject.AddChild("Label").AddComponent<engine::Text>();
        engine::RectTransform::Of(bubbleLabel->GetGameObject());
        engine::GameObject& dismissObject = bubbleObject.AddChild("Dismiss");
        engine::RectTransform::Of(dismissObject).SetSizeDelta({96, 96});
        dismissButton = &dismissObject.AddComponent<engine::Button>();
        bubble = &bubbleObject.AddComponent<TextBubble>();
        bubble->SetReferences(dismissButton, bubbleLabel);
    }
};

} // namespace battletutorial

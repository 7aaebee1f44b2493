/*
 * Sets up an engine, one number template and two effects with known timing, so that tests can
 * predict where a damage number is and when it ends. LoadWith must come before any request, since
 * it fills the holder and finds the controller. Request and Wait then drive the controller, and
 * Playing and Free report its two lists by name. The effects are members that the holder points
 * to, so a test can edit them while the scene runs.
 */
#pragma once

#include "UI/InGame/DamageUI/DamageDisplayController.h"
#include "UI/InGame/DamageUI/GraphicEffectFade.h"
#include "UI/InGame/DamageUI/GraphicEffectMove.h"
#include "UI/InGame/DamageUI/SceneGraphicElement.h"
#include "UI/InGame/DamageUI/VisualScreenGraphicElementsHolder.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A scene holding a DamageDisplayController whose one model ("Test/Number", named Number1,
/// Number2... in the order they are made) plays a fade of 1 s and a move of 0.5 s.
class DamageDisplayTestBed {
public:
    static constexpr double Step = 1.0 / 60;

    DamageDisplayTestBed() {
        // This switch is static and outlives the bed, so the destructor turns the console back on.
        engine::Log::SetConsoleEnabled(false);
        fade._duration = 1;
        fade._smoothEffect = engine::AnimationCurve::Linear(0, 0, 1, 1);
        // Random movement would make the final positions unpredictable.
        move.DoRandomMove = false;
        move.duration = 0.5f;
        // The curve scales this offset from 0 to 1, so a number rises one unit in total.
        move.PositionOffset = {0, 1};
        move.Y_animation = engine::AnimationCurve::Linear(0, 0, 1, 1);
        engine.Templates().Register("Test/Number", [this](engine::GameObject& root) {
            // Counted up before use, so the first element is Number1.
            root.SetName("Number" + std::to_string(++made));
            root.AddComponent<engine::Text>();
            root.AddComponent<UI::SceneGraphicElement>();
        });
    }
    ~DamageDisplayTestBed() {
        // Shut down by hand while the effects and the holder still exist. They are declared after
        // the engine and so are destroyed before it, while the scene's controller still points at
        // the holder.
        engine.Shutdown();
        engine::Log::SetConsoleEnabled(true);
    }

    /// Loads the scene with a pool of at most `maxElements`.
    void LoadWith(int maxElements) {
        // Stores the addresses of this bed's effects, not copies of them.
        holder.Elements = {{maxElements, "Test/Number", UI::GraphicType::DAMAGE_DEFAULT, {&fade, &move}}};
        engine.Scenes().Register("Match", [this](engine::Scene& scene) {
            scene.CreateRoot("Damage").AddComponent<UI::DamageDisplayController>().SetElementDataHolder(&holder);
        });
        scene = engine.Scenes().LoadScene("Match");
        controller = scene->FindObjectOfType<UI::DamageDisplayController>();
    }
    void Request(const std::string& text, engine::Vector2 at = {}) {
        controller->RequestGraphicElement(at, UI::GraphicType::DAMAGE_DEFAULT, text);
    }
    void Wait(double seconds) {
        // Runs whole frames until the time is covered: 0.6 s is 36 frames and 0.52 s is 32. The
        // small margin stops rounding in the summed steps from adding one more frame.
        for (double t = 0; t < seconds - 1e-9; t += Step) engine.Frame(Step);
    }
    static std::vector<std::string> Names(const std::vector<UI::SceneGraphicElement*>& elements) {
        std::vector<std::string> names;
        for (auto* element : elements) names.push_back(element->GetGameObject().Name());
        return names;
    }
    static std::string TextOf(const UI::SceneGraphicElement& element) {
        return element.GetGameObject().GetComponent<engine::Text>()->GetText();
    }
    std::vector<std::string> Playing() const { return Names(controller->InUseElements()); }
    // Free lists are kept per type, so this shows DAMAGE_DEFAULT alone, while Playing covers every
    // number in use.
    std::vector<std::string> Free() const { return Names(controller->FreeElements(UI::GraphicType::DAMAGE_DEFAULT)); }

    engine::LogCapture log;
    engine::Engine engine;
    UI::GraphicEffectFade fade;
    UI::GraphicEffectMove move;
    UI::VisualScreenGraphicElementsHolder holder;
    engine::Scene* scene = nullptr;
    UI::DamageDisplayController* controller = nullptr;
    int made = 0;
};

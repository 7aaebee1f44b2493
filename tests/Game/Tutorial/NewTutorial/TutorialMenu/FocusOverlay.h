#pragma once

#include "Game/Tutorial/NewTutorial/TutorialManager.h"
#include "UI/CutoutShade.h"
#include "UI/FocusCutout.h"
#include "UI/HandController.h"

#include "engine/Engine.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <string>

/// The menu tutorial's overlay as a scene lays it out: one full-screen parent holding the step
/// list's manager, the focus steps' proxy rectangles (added by the test), a shade that blocks taps
/// outside its hole, the spotlight with its 160 × 160 tap button, and the hand. On the default
/// 720 × 1280 screen a canvas point (x, y) is the screen pixel (360 + x, 640 − y).
struct FocusOverlay {
    engine::GameObject* Frame = nullptr;
    Tutorial::TutorialManager* Manager = nullptr;
    engine::MaterialProperties* Material = nullptr;
    FocusCutout* Cutout = nullptr;
    HandController* Hand = nullptr;
    engine::CanvasGroup* HandGroup = nullptr;

    static engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = parent.AddChild(name);
        engine::RectTransform& rect = engine::RectTransform::Of(object);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return object;
    }

    /// The frame under `parent` with a manager keyed `key`; the widgets come after the proxies, so
    /// call Finish once the proxies are in.
    static FocusOverlay Begin(engine::GameObject& parent, const std::string& key) {
        FocusOverlay overlay;
        overlay.Frame = &Stretched(parent, "Tutorial");
        overlay.Manager = &overlay.Frame->AddComponent<Tutorial::TutorialManager>();
        overlay.Manager->SetTutorialSaveName(key);
        return overlay;
    }
    /// A proxy rectangle of 120 × 80 anchored at `anchor`, at `position` from it.
    template <class Step> Step& AddProxy(const std::string& name, engine::Vector2 anchor, engine::Vector2 position) {
        engine::GameObject& proxy = Frame->AddChild(name);
        engine::RectTransform& rect = engine::RectTransform::Of(proxy);
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta({120, 80});
        rect.SetAnchoredPosition(position);
        return proxy.AddComponent<Step>();
    }
    /// Adds the shade, the spotlight and the hand after the proxies.
    void Finish() {
        engine::GameObject& shadeObject = Stretched(*Frame, "Shade");
        Material = &shadeObject.AddComponent<engine::MaterialProperties>();
        auto& shade = shadeObject.AddComponent<CutoutShade>();
        shade.SetBlocksTaps(true);
        engine::GameObject& cutoutObject = Frame->AddChild("Cutout");
        engine::RectTransform::Of(cutoutObject).SetSizeDelta({160, 160});
        cutoutObject.AddComponent<engine::UIImage>().SetColor({1, 1, 1, 0});
        auto& button = cutoutObject.AddComponent<engine::Button>();
        Cutout = &cutoutObject.AddComponent<FocusCutout>();
        Cutout->SetReferences(Material, nullptr, &button);
        shade.SetHole(&engine::RectTransform::Of(cutoutObject));
        engine::GameObject& handObject = Frame->AddChild("Hand");
        engine::RectTransform::Of(handObject);
        HandGroup = &handObject.AddComponent<engine::CanvasGroup>();
        HandGroup->SetBlocksRaycasts(false);
        Hand = &handObject.AddComponent<HandController>();
        Hand->SetReferences(HandGroup, nullptr);
    }

    engine::Vector2 CutoutPosition() const {
        return engine::RectTransform::Of(Cutout->GetGameObject()).AnchoredPosition();
    }
    engine::Vector2 HandPosition() const { return engine::RectTransform::Of(Hand->GetGameObject()).AnchoredPosition(); }
    /// The screen pixel of a canvas point.
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) { return {360 + canvasPoint.x, 640 - canvasPoint.y}; }
};

/// A finger down and up at a screen pixel, over two frames.
inline void Tap(engine::Engine& engine, engine::Vector2 screenPoint) {
    engine.GetInput().SetFrameTouches({{0, engine::TouchPhase::Began, screenPoint}});
    engine.Frame(1.0 / 60);
    engine.GetInput().SetFrameTouches({{0, engine::TouchPhase::Ended, screenPoint}});
    engine.Frame(1.0 / 60);
    engine.GetInput().SetFrameTouches({});
}

/// Frames of 1/60 s for `seconds` of real time while the game is paused.
inline void RealSeconds(engine::Engine& engine, double seconds) {
    engine.SetTimeScale(0);
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
}

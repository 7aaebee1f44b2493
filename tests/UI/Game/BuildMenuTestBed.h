#pragma once

#include "Game/Grid/BoardTestBed.h"
#include "Game/Grid/InteractableActionBase.h"
#include "Game/Grid/SimpleInteractable.h"
#include "Scenes/BuildMenuTemplates.h"
#include "UI/Game/BuildMenu.h"
#include "UI/Game/BuildMenuElement.h"
#include "UI/Game/BuildMenuUIController.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

/// An action that records what it saw: how often it ran and the DreamDust at that moment.
class RecordingAction : public InteractableActionBase {
public:
    explicit RecordingAction(InventorySystem& wallet, int cost = 0) : _wallet(wallet) { Cost = cost; }
    void Activate(Interactable& target) override {
        ++Activations;
        DustSeen = _wallet.DreamDust().Value();
        LastTarget = &target;
    }
    bool IsLocked() const override { return Locked; }

    int Activations = 0;
    int DustSeen = -1;
    Interactable* LastTarget = nullptr;
    bool Locked = false;

private:
    InventorySystem& _wallet;
};

/// The match's real build menu (template and all) over a small board, with a UI event system so
/// taps reach its buttons, and a toy interactable "Toy" off the board, over its middle cell, to open it on.
class BuildMenuTestBed : public BoardTestBed {
protected:
    void SetUp() override {
        // A board tall enough for a whole ring round a cell in its middle.
        layout.Columns = 5;
        layout.Rows = 6;
        rugSize = {5, 7};
        Load([this](engine::Scene& built) {
            Provide(*grid);
            controller = AddBuildMenu(built, engine.Assets()).GetComponent<UI::BuildMenuUIController>();
            toy = &built.CreateRoot("Toy").AddComponent<SimpleInteractable>();
        });
        engine.AddSystem(events);
        Frame();
        menu = controller->Menu();
        toy->GetGameObject().GetTransform().SetPosition(grid->GetCellPosition({2, 3}));
    }
    void TearDown() override { engine.RemoveSystem(events); }

    RecordingAction& NewAction(int cost, PurchaseType method = PurchaseType::PAY) {
        actions.push_back(std::make_unique<RecordingAction>(wallet, cost));
        actions.back()->PurchaseMethod = method;
        actions.back()->Icon = "icon_build";
        return *actions.back();
    }
    /// Opens the menu on `target` with `offered` as its actions, as a tap on it would.
    void OpenOn(Interactable& target, const std::vector<RecordingAction*>& offered) {
        Interactable::Actions infos(offered.begin(), offered.end());
        target.SetInfos(infos);
        menu->Setup(target);
        menu->Show();
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60) + 1); }

    BuildMenuElement& Element(std::size_t index) const { return *menu->Elements().at(index); }
    static float AlphaOf(const BuildMenuElement& element) {
        return element.GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha();
    }
    /// The screen pixel at the centre of a button, as it stands now.
    static engine::Vector2 CentreOf(const BuildMenuElement& element) {
        auto corners = element.GetGameObject().GetComponent<engine::RectTransform>()->ScreenCorners();
        engine::Vector2 sum;
        for (engine::Vector2 corner : *corners) sum += corner;
        return sum * 0.25f;
    }
    void TapScreen(engine::Vector2 at) {
        Touch({{0, engine::TouchPhase::Began, at}});
        Touch({{0, engine::TouchPhase::Ended, at}});
    }
    void TapButton(std::size_t index) { TapScreen(CentreOf(Element(index))); }
    void TapWorld(engine::Vector2 world) { TapScreen(ScreenOf(world)); }

    engine::EventSystem events{engine};
    UI::BuildMenuUIController* controller = nullptr;
    UI::BuildMenu* menu = nullptr;
    SimpleInteractable* toy = nullptr;
    std::vector<std::unique_ptr<RecordingAction>> actions;
};

/*
 * Assembles the hero selection in two halves that meet at HeroSelectionElementTemplatePath:
 * AddHeroSelection builds the canvas and window and hands that path to the HeroSelectionMenu,
 * while BuildHeroSelectionElementTemplate fills one entry. LoadHeroes supplies the menu with
 * HeroData pointers. Both halves build the child objects first, pass their addresses to the
 * controlling component, and apply the UI layer last, because that walk reaches only objects that
 * already exist.
 */
#include "Scenes/HeroParts.h"

#include "Game/GameLayers.h"
#include "Game/HeroSystem/HeroController.h"
#include "Game/HeroSystem/HeroData.h"
#include "Scenes/SceneWidgets.h"
#include "UI/Buttons/CustomButtonAnimation.h"
#include "UI/InGame/HeroSelectionElement.h"
#include "UI/InGame/HeroSelectionMenu.h"
#include "UI/Palette.h"

#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2;

/// Under the HUD's canvas, so the match's pages and end screen cover the window.
constexpr int HeroCanvasSortingOrder = -1;
/// Just above the play button (its top is 224 units above the bottom edge).
constexpr Vector2 WindowSize{620, 260};
// Measured from the bottom edge to the window's centre: 370 - 260 / 2 puts its lower edge at 240,
// 16 units clear of the play button.
constexpr Vector2 WindowPosition{0, 370};
constexpr Vector2 EntrySize{170, 170};
constexpr Vector2 EntriesSize{360, 180};
constexpr Vector2 EntriesPosition{-105, -28};
constexpr Vector2 PlayButtonSize{170, 120};
// The entries span x from -285 to 75 and this button from 105 to 275, which leaves a gap of 30
// inside the window's half width of 310.
constexpr Vector2 PlayButtonPosition{190, -28};
constexpr float EntrySpacing = 24;
constexpr float MarkThickness = 6;

/// The heroes a match offers, in display order.
constexpr const char* OfferedHeroes[] = {"Pillowguard", "Starling"};

// A hero whose asset is missing is logged and skipped, so the result keeps the display order but
// can be shorter or even empty. The pointers come from the cache and are not owned here.
std::vector<const HeroData*> LoadHeroes(engine::AssetCache& assets) {
    std::vector<const HeroData*> heroes;
    for (const char* name : OfferedHeroes) {
        if (const HeroData* data = assets.Get<HeroData>(name)) heroes.push_back(data);
        else engine::Log::ErrorF("The hero selection leaves out {0}: its HeroData is missing", name);
    }
    return heroes;
}

/// Everything in the window takes the touches as HUD, so they never reach the board's listeners.
void PutOnUILayer(GameObject& object) {
    object.SetLayer(GameLayers::UI);
    for (const auto& child : object.Children()) PutOnUILayer(*child);
}

CustomButtonAnimation& AddPlayButton(GameObject& window, const engine::AnimatorController* press) {
    using namespace SceneWidgets;
    GameObject& play = AddCentered(window, "PlayButton", PlayButtonSize, PlayButtonPosition);
    MakeAnimatedButton(play, "ui_button_primary", press);
    AddLabel(AddStretched(play, "Caption"), "GO", 52, Palette::NightBackground);
    // Relies on MakeAnimatedButton having put this component on `play`, since the lookup is
    // dereferenced directly.
    return *play.GetComponent<CustomButtonAnimation>();
}

} // namespace

void AddHeroSelection(engine::Scene& scene, engine::AssetCache& assets) {
    using namespace SceneWidgets;
    GameObject& canvas = AddCanvas(scene, "Heroes", HeroCanvasSortingOrder);
    canvas.AddComponent<HeroController>();

    GameObject& selection = AddStretched(canvas, "HeroSelection");
    GameObject& window = AddElement(selection, "Window", {0.5f, 0}, {0.5f, 0}, WindowSize, WindowPosition);
    AddPanel(window).SetRaycastTarget(true);
    // Centred 36 below the top edge and 56 tall, the title ends at 64, just above the entries,
    // which begin at 68.
    AddLabel(AddElement(window, "Title", {0, 1}, {1, 1}, {0, 56}, {0, -36}), "Choose your hero", 34, Palette::Text);
    GameObject& entries = AddCentered(window, "Entries", EntriesSize, EntriesPosition);
    auto& row = entries.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(EntrySpacing);
    row.SetChildAlignment(engine::LayoutAlignment::MiddleCenter);
    CustomButtonAnimation& play = AddPlayButton(window, assets.Get<engine::AnimatorController>("ButtonPress"));

    // The menu sits on the window's parent, so deactivating the window alone leaves the menu's own
    // object active.
    auto& menu = selection.AddComponent<UI::HeroSelectionMenu>();
    menu.SetModel(HeroSelectionElementTemplatePath);
    menu.SetHeroes(LoadHeroes(assets));
    menu.SetReferences(&engine::RectTransform::Of(window), &engine::RectTransform::Of(entries), &play);
    PutOnUILayer(canvas);
}

void BuildHeroSelectionElementTemplate(GameObject& root, engine::AssetCache& assets) {
    using namespace SceneWidgets;
    root.SetName("HeroSelectionElement");
    root.SetLayer(GameLayers::UI);
    engine::RectTransform::Of(root).SetSizeDelta(EntrySize);
    MakeAnimatedButton(root, "ui_panel", assets.Get<engine::AnimatorController>("ButtonPress"));

    GameObject& mark = AddStretched(root, "SelectedMark");
    auto& frame = mark.AddComponent<engine::UIImage>();
    // A clear fill leaves just the outline, so the mark frames the entry without tinting it.
    frame.SetColor({0, 0, 0, 0});
    frame.SetOutlineColor(Palette::DreamDust);
    frame.SetOutlineThickness(MarkThickness);
    frame.SetCornerRadius(20);
    // The mark covers the whole button, so it must let touches through to it.
    frame.SetRaycastTarget(false);
    mark.SetActive(false);

    // In the 170-unit entry the icon takes 10 to 114 from the top and the name 122 to 162, so the
    // two never overlap.
    engine::UIImage& icon = AddPicture(AddElement(root, "Icon", {0.5f, 1}, {0.5f, 1}, {104, 104}, {0, -62}), "");
    engine::Text& name = AddLabel(AddElement(root, "Name", {0, 0}, {1, 0}, {-16, 40}, {0, 28}), "", 22, Palette::Text);
    root.AddComponent<HeroSelectionElement>().SetReferences(&icon, &name, &mark);
    PutOnUILayer(root);
}

/*
 * Builds the in-match display out of widgets and hands each display component the labels, pictures
 * and rectangles it drives; the counters' values are not updated here. AddMatchHud fills the given
 * top bar with health, dust and waves, then hangs the wave panel and the info panel in the
 * canvas's bottom corners. SetLayerDeep runs after the parts are in place, since it reaches only
 * objects that already exist. BuildEnemyCardTemplate makes the wave panel's card separately: the
 * panel names it by EnemyCardTemplatePath, and both sides share CardSize.
 */
#include "Scenes/MatchHud.h"

#include "Game/GameLayers.h"
#include "Game/Grid/Gate.h"
#include "Scenes/SceneWidgets.h"
#include "UI/InGame/EnemyCardController.h"
#include "UI/InGame/InGameTooltip.h"
#include "UI/InGame/UiDisplayDreamDust.h"
#include "UI/InGame/UiDisplayHealthCounter.h"
#include "UI/InGame/UiDisplayWaveCount.h"
#include "UI/InGame/UiDisplayWaveProgress.h"
#include "UI/InGame/WaveDisplayController.h"
#include "UI/Palette.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RigImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace SceneWidgets;

/// The bottom panels keep this far from the screen's edges.
constexpr float Margin = 12;
/// Each bottom panel's width; the bottom centre between them stays free for the play button.
constexpr float BottomPanelWidth = 236;
// Centred 24 below the panel's top, the title covers 6 to 42 and ends 2 units above the cards at
// CardsTop.
constexpr float TitleHeight = 36;
constexpr Vector2 CardSize{52, 72};
constexpr Vector2 CardSpacing{4, 6};
// Four cards and three gaps take 4 * 52 + 3 * 4 = 220 units, exactly the panel's 236 less 8 on
// either side. A wider card or another column needs a wider panel.
constexpr int CardColumns = 4;
/// Two rows: every kind of a night fits them.
constexpr float CardsHeight = 2 * CardSize.y + CardSpacing.y;
constexpr float CardsTop = 44;
// The contracted panel is 44 + 72 + 12 = 128 high. The info panel uses the same height, so the two
// line up along the bottom.
constexpr float ContractedHeight = CardsTop + CardSize.y + Margin;
constexpr float PanelResizeSeconds = 0.25f;
// One rig unit draws as 46 canvas units, a little under the 52 by 52 left for the portrait above
// the count.
constexpr float PortraitUnitsPerRigUnit = 46;
constexpr float CountHeight = 20;

// Sets the layer on the object and then, recursively, on its whole subtree. Children added later
// are not covered and need their own call.
void SetLayerDeep(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerDeep(*child, layer);
}

/// The heart and the health, right of the back button.
void AddHealthCounter(GameObject& bar, const Gate& gate) {
    // Positions in the bar are centres, so the heart covers 144 to 200 from the left edge and the
    // number 204 to 280. Widening either one pushes into the dust counter, which starts at 286.
    GameObject& heart = AddElement(bar, "Heart", {0, 0.5f}, {0, 0.5f}, {56, 56}, {172, 6});
    AddPicture(heart, "icon_heart");
    GameObject& label = AddElement(bar, "HealthText", {0, 0.5f}, {0, 0.5f}, {76, 56}, {242, 6});
    engine::Text& text =
        AddLabel(label, std::to_string(gate.MaxHealth()), 36, Palette::Text, engine::HorizontalAlignment::Left);
    bar.AddComponent<UiDisplayHealthCounter>().SetReferences(&text, &heart);
}

// The dust amount, following the health: the icon covers 286 to 334 from the bar's left edge and
// the number 340 to 470.
void AddDustCounter(GameObject& bar) {
    AddPicture(AddElement(bar, "DustIcon", {0, 0.5f}, {0, 0.5f}, {48, 48}, {310, 6}), "icon_dust");
    GameObject& label = AddElement(bar, "DustText", {0, 0.5f}, {0, 0.5f}, {130, 56}, {405, 6});
    engine::Text& text = AddLabel(label, "0", 36, Palette::DreamDust, engine::HorizontalAlignment::Left);
    bar.AddComponent<UiDisplayDreamDust>().SetAmountText(&text);
}

/// The wave counter over its bar, at the bar's right end.
void AddWaveCounter(GameObject& bar) {
    // Left of the pause button, which takes the bar's right corner.
    GameObject& waves = AddElement(bar, "Waves", {1, 0.5f}, {1, 0.5f}, {120, 96}, {-200, 6});
    // The block is 96 high: the caption takes the top 24, the number 32 to 72 from the bottom, and
    // the bar 6 to 22.
    AddLabel(AddElement(waves, "WaveLabel", {0, 1}, {1, 1}, {0, 24}, {0, -12}), "WAVE", 18, Palette::SecondaryText);
    engine::Text& text =
        AddLabel(AddElement(waves, "WaveText", {0, 0.5f}, {1, 0.5f}, {0, 40}, {0, 4}), "1/1", 34, Palette::Text);
    GameObject& track = AddElement(waves, "WaveBar", {0, 0}, {1, 0}, {0, 16}, {0, 14});
    engine::UIImage& back = AddPanel(track);
    back.SetCornerRadius(8);
    back.SetShadow(false);
    GameObject& fillObject = AddStretched(track, "Fill");
    auto& fill = fillObject.AddComponent<engine::UIImage>();
    fill.SetColor(Palette::Good);
    fill.SetCornerRadius(8);
    fill.SetRaycastTarget(false);
    // The bar starts empty; the same image goes to UiDisplayWaveProgress below.
    fill.SetFillAmount(0);
    waves.AddComponent<UiDisplayWaveCount>().SetWaveText(&text);
    waves.AddComponent<UiDisplayWaveProgress>().SetImageFill(&fill);
}

// The button hangs on the holder itself, not in the clipped viewport, and is anchored to the top
// right corner, so it follows the top edge when the panel's height changes.
engine::Button& AddExpandButton(GameObject& holder) {
    GameObject& object = AddElement(holder, "ExpandButton", {1, 1}, {1, 1}, {44, 44}, {-28, -24});
    AddPicture(object, "ui_button_round", true);
    auto& button = object.AddComponent<engine::Button>();
    AddPicture(AddCentered(object, "Arrow", {26, 26}), "icon_arrow");
    return button;
}

/// The wave panel at the bottom left; it grows upward from its bottom edge when expanded.
void AddWavePanel(GameObject& canvas) {
    GameObject& holder = AddElement(canvas, "WavePanel", {0, 0}, {0, 0}, {BottomPanelWidth, ContractedHeight});
    engine::RectTransform& holderRect = engine::RectTransform::Of(holder);
    holderRect.SetPivot({0.5f, 0});
    // Set after the pivot, because the position places the pivot: x = 12 + 118 = 130 puts the left
    // edge at 12, and y = 12 is the bottom edge.
    holderRect.SetAnchoredPosition({Margin + BottomPanelWidth / 2, Margin});
    AddPanel(holder);
    // Rows beyond the first stay hidden inside the panel while it is contracted.
    GameObject& viewport = AddStretched(holder, "Viewport");
    auto& clip = viewport.AddComponent<engine::ScrollRect>();
    // The scroll rect serves only to clip its content, so both scroll directions are off.
    clip.SetVertical(false);
    clip.SetHorizontal(false);

    // The title is 236 - 72 = 164 wide and shifted 20 left, so it covers 16 to 180 and stops short
    // of the expand button, which begins at 186.
    engine::Text& title =
        AddLabel(AddElement(viewport, "Title", {0, 1}, {1, 1}, {-72, TitleHeight}, {-20, -24}),
                 WaveDisplayController::NextWaveTitle, 22, Palette::SecondaryText, engine::HorizontalAlignment::Left);
    GameObject& cards =
        AddElement(viewport, "Cards", {0, 1}, {1, 1}, {-2 * 8, CardsHeight}, {0, -CardsTop - CardsHeight / 2});
    // The height of 150 is centred at 44 + 75 = 119 below the top, so the first row starts exactly
    // at CardsTop.
    auto& grid = cards.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(CardSize);
    grid.SetSpacing(CardSpacing);
    grid.SetColumnCount(CardColumns);

    WaveDisplayController::References references;
    references.CardPrefab = EnemyCardTemplatePath;
    references.Title = &title;
    references.CardsParent = &engine::RectTransform::Of(cards);
    // The holder's own rectangle, whose height is the one that ContractedHeight and Duration
    // describe.
    references.MainHolder = &holderRect;
    references.ExpandButton = &AddExpandButton(holder);
    references.ContractedHeight = ContractedHeight;
    references.Duration = PanelResizeSeconds;
    holder.AddComponent<WaveDisplayController>().SetReferences(references);
}

/// The info panel at the bottom right.
void AddTooltip(GameObject& canvas) {
    // The pivot stays in the middle here, so half the height is added to the margin: the centre
    // lies at 12 + 64 = 76, and the lower edge at 12 like the wave panel's.
    GameObject& panel = AddElement(canvas, "Tooltip", {1, 0}, {1, 0}, {BottomPanelWidth, ContractedHeight},
                                   {-Margin - BottomPanelWidth / 2, Margin + ContractedHeight / 2});
    AddPanel(panel);
    engine::Text& title = AddLabel(AddElement(panel, "Title", {0, 1}, {1, 1}, {-24, 30}, {0, -22}), "", 22,
                                   Palette::Text, engine::HorizontalAlignment::Left);
    // The description fills the rest of the panel: 128 - 48 = 80 high and lowered by 14, it begins
    // 38 below the top, just under the title's end at 37.
    GameObject& body = AddElement(panel, "Description", {0, 0}, {1, 1}, {-24, -48}, {0, -14});
    auto& description = body.AddComponent<engine::Text>();
    description.SetFontSize(18);
    description.SetColor(Palette::SecondaryText);
    description.SetRaycastTarget(false);
    panel.AddComponent<InGameTooltip>().SetTexts(&title, &description);
}

} // namespace

void AddMatchHud(GameObject& canvas, engine::RectTransform& topBar, const Gate& gate) {
    GameObject& bar = topBar.GetGameObject();
    AddHealthCounter(bar, gate);
    AddDustCounter(bar);
    AddWaveCounter(bar);
    // Covers everything in the bar so far, including what was there before this call.
    SetLayerDeep(bar, GameLayers::UI);

    AddWavePanel(canvas);
    AddTooltip(canvas);
    // The panels are found by the names their builders gave them. Renaming one there without
    // changing it here leaves that panel on its old layer, with no message.
    if (GameObject* panel = canvas.FindChild("WavePanel")) SetLayerDeep(*panel, GameLayers::UI);
    if (GameObject* tooltip = canvas.FindChild("Tooltip")) SetLayerDeep(*tooltip, GameLayers::UI);
}

void BuildEnemyCardTemplate(GameObject& root) {
    root.SetName("EnemyCard");
    root.SetLayer(GameLayers::UI);
    engine::RectTransform::Of(root).SetSizeDelta(CardSize);
    engine::UIImage& back = AddPanel(root);
    back.SetColor(Palette::PanelOutline);
    back.SetCornerRadius(10);
    back.SetShadow(false);

    GameObject& portraitObject = AddElement(root, "Portrait", {0, 0}, {1, 1}, {0, 0});
    // Lifting the lower edge by 20 keeps the count's strip free and leaves a square of 52 by 52.
    engine::RectTransform::Of(portraitObject).SetOffsetMin({0, CountHeight});
    auto& portrait = portraitObject.AddComponent<engine::RigImage>();
    portrait.SetUnitsPerRigUnit(PortraitUnitsPerRigUnit);
    portrait.SetRaycastTarget(false);

    GameObject& circle = AddElement(root, "CountBack", {0, 0}, {1, 0}, {-8, CountHeight}, {0, CountHeight / 2 + 2});
    engine::UIImage& circleImage = AddPanel(circle);
    circleImage.SetCornerRadius(CountHeight / 2);
    circleImage.SetShadow(false);
    // The number is a sibling of its backdrop, added after it so that it draws on top; the
    // controller receives the two separately.
    engine::Text& count = AddLabel(
        AddElement(root, "Count", {0, 0}, {1, 0}, {0, CountHeight}, {0, CountHeight / 2 + 2}), "0", 18, Palette::Text);

    // Raised 10 above the card's centre at 36, the tick sits at 46, the middle of the portrait.
    GameObject& done = AddCentered(root, "Done", {34, 34}, {0, 10});
    AddPicture(done, "icon_check");
    done.SetActive(false);

    root.AddComponent<EnemyCardController>().SetReferences(&portrait, &count, &done, &circle);
    SetLayerDeep(root, GameLayers::UI);
}

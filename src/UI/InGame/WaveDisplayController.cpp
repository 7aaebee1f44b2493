/*
 * Rebuilds the cards for a prepared wave, counts them down as enemies die and resizes the panel
 * between its contracted and expanded heights. Events from the wave controller drive the cards,
 * while state entries from the playing state machine drive the title and contract the panel on
 * Preparing. A preparation also schedules the row check by its registered name, and that check
 * decides whether the expand button is shown. Contract and Expand both end in ResizeHolder.
 * Initialize and SetReferences must come before OnStart, which makes the subscriptions.
 */
#include "UI/InGame/WaveDisplayController.h"

#include "Game/Grid/Enemy.h"
#include "Game/Grid/WaveController.h"
#include "Game/PlayingStateMachine.h"
#include "UI/InGame/EnemyCardController.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* CheckExpandButtonMethod = "CheckExpandButton";

using engine::WeakOf;

} // namespace

void WaveDisplayController::Initialize(WaveController& waveController, PlayingStateMachine& playingStateMachine) {
    _waveController = waveController.GetWeakAs<WaveController>();
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
}

void WaveDisplayController::SetReferences(const References& references) {
    _cardPrefab = references.CardPrefab;
    _title = WeakOf(references.Title);
    _cardsParent = WeakOf(references.CardsParent);
    _mainHolder = WeakOf(references.MainHolder);
    _expandButton = WeakOf(references.ExpandButton);
    _contractedHeight = references.ContractedHeight;
    _duration = references.Duration;
}

void WaveDisplayController::OnCreate() {
    RegisterMethod(CheckExpandButtonMethod, [this] { CheckExpandButton(); });
}

void WaveDisplayController::OnStart() {
    if (engine::Button* button = _expandButton.Get()) {
        button->OnClick.Subscribe(*this, [this] { ToggleExpand(); });
        engine::GameObject& object = button->GetGameObject();
        // The arrow is taken to be the button's first child; with no child the handle stays empty
        // and the flips are skipped.
        if (object.ChildCount() > 0) _expandButtonArrow = WeakOf(object.Child(0).GetComponent<engine::RectTransform>());
    }
    // The wave and the state subscriptions stand apart: without a wave controller the title still
    // follows the states.
    if (WaveController* waves = _waveController.Get()) {
        waves->OnWavesPrepared.Subscribe(
            *this, [this](const std::vector<WaveData::WaveGroup>& groups) { HandleWavesPrepared(groups); });
        waves->OnEnemeyDied.Subscribe(*this, [this](Enemy& enemy) { HandleEnemyDied(enemy); });
    } else {
        engine::Log::ErrorF("The wave panel on '{0}' has no wave controller to follow", GetGameObject().Name());
    }
    if (PlayingStateMachine* playing = _playingStateMachine.Get()) {
        playing->StateEnterObs()
            .Where([](const PlayingStateMachine::StateEnter& record) { return record.To() == PlayingState::Preparing; })
            .Subscribe(*this, [this](const PlayingStateMachine::StateEnter&) {
                Contract();
                SetTitle(NextWaveTitle);
            });
        playing->StateEnterObs()
            .Where([](const PlayingStateMachine::StateEnter& record) { return record.To() == PlayingState::Playing; })
            .Subscribe(*this, [this](const PlayingStateMachine::StateEnter&) { SetTitle(CurrentWaveTitle); });
    }
}

void WaveDisplayController::HandleWavesPrepared(const std::vector<WaveData::WaveGroup>& groups) {
    engine::RectTransform* parent = _cardsParent.Get();
    // Clears whatever stands under the parent, not just the cards in `_cards`, so nothing else
    // should be placed there.
    if (parent)
        for (const auto& child : parent->GetGameObject().Children()) EngineRef().Destroy(*child);
    _enemyGroups.clear();
    for (const WaveData::WaveGroup& group : groups) {
        // Groups of the same template are merged into one kind. A with 3, B with 2 and A with 4
        // become A with 7 and B with 2; the linear search over a vector keeps the order of first
        // appearance, which is also the order of the cards.
        auto entry = std::find_if(_enemyGroups.begin(), _enemyGroups.end(),
                                  [&](const auto& kind) { return kind.first == group.Prefab; });
        if (entry == _enemyGroups.end()) _enemyGroups.emplace_back(group.Prefab, group.EnemyCount);
        else entry->second += group.EnemyCount;
    }
    _cards.clear();
    for (const auto& [prefab, count] : _enemyGroups) {
        // Without a parent no card is made, and each kind is logged as not shown.
        engine::GameObject* made = parent ? EngineRef().Instantiate(_cardPrefab, &parent->GetGameObject()) : nullptr;
        auto* card = made ? made->GetComponent<EnemyCardController>() : nullptr;
        if (!card) {
            engine::Log::ErrorF("The wave panel cannot show '{0}': its card template '{1}' made no card", prefab,
                                _cardPrefab);
            continue;
        }
        _cards.push_back(card->GetWeakAs<EnemyCardController>());
        card->SetCard(prefab, count);
    }
    Invoke(CheckExpandButtonMethod, ButtonCheckDelay);
}

void WaveDisplayController::HandleEnemyDied(const Enemy& enemy) {
    // Tags are compared by pointer. A card without a tag is passed over, so it cannot match an
    // enemy whose tag is null as well. The loop does not stop at a match: each card with the tag
    // counts down.
    for (const auto& weak : _cards)
        if (EnemyCardController* card = weak.Get(); card && card->EnemyTag && card->EnemyTag == enemy.GetEnemyTag())
            card->EnemeyDied();
}

bool WaveDisplayController::CardsFillMoreThanOneRow() {
    std::vector<EnemyCardController*> cards;
    for (const auto& weak : _cards)
        if (EnemyCardController* card = weak.Get()) cards.push_back(card);
    // No card (a wave with no groups) fills no row.
    if (cards.empty()) return false;
    // Must precede the reading of positions, which would otherwise come from a layout older than
    // the current cards.
    if (engine::RectTransform* parent = _cardsParent.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    // Takes each card's origin in canvas space, so that the heights compared share one coordinate
    // system.
    auto rowOf = [](EnemyCardController& card) {
        return engine::RectTransform::Of(card.GetGameObject()).LocalToCanvasPoint({0, 0}).y;
    };
    // The tolerance of 1 absorbs small layout differences: heights of 0 and -0.4 count as one row,
    // 0 and -110 as two. A single card is compared with itself and gives 0.
    return std::abs(rowOf(*cards.front()) - rowOf(*cards.back())) > 1;
}

void WaveDisplayController::CheckExpandButton() {
    engine::Button* button = _expandButton.Get();
    if (!button) return;
    const bool manyRows = CardsFillMoreThanOneRow();
    button->GetGameObject().SetActive(manyRows);
    // The hidden button could no longer close an expanded panel, so it is contracted here.
    if (!manyRows) Contract();
}

void WaveDisplayController::ToggleExpand() {
    // Blocks further taps during the resize, so a second one cannot start a competing tween;
    // ResizeHolder's completion handler lifts the block.
    if (engine::Button* button = _expandButton.Get()) button->SetInteractable(false);
    if (_isExpanded) Contract();
    else Expand();
}

void WaveDisplayController::Contract() {
    // A y scale of -1 turns the arrow upside down while contracted; Expand sets it upright again.
    if (engine::RectTransform* arrow = _expandButtonArrow.Get())
        arrow->GetGameObject().GetTransform().SetLocalScale({1, -1});
    ResizeHolder(_contractedHeight);
    _isExpanded = false;
}

void WaveDisplayController::Expand() {
    if (engine::RectTransform* arrow = _expandButtonArrow.Get())
        arrow->GetGameObject().GetTransform().SetLocalScale({1, 1});
    const engine::RectTransform* parent = _cardsParent.Get();
    // The height is taken from the cards' parent at the moment of expanding: cards 330 high give
    // 330 + 140 = 470, and without a parent only the extra 140 remains.
    ResizeHolder((parent ? parent->Size().y : 0) + ExpandedExtraHeight);
    _isExpanded = true;
}

void WaveDisplayController::ResizeHolder(float height) {
    engine::RectTransform* holder = _mainHolder.Get();
    if (!holder) return;
    // A weak copy goes into the completion handler, as the button may be gone when the tween ends.
    // The tween keeps the width the holder has now and changes only its height.
    engine::Weak<engine::Button> button = _expandButton;
    engine::UiTweens::Size(*holder, {holder->Size().x, height}, _duration).OnComplete([button] {
        if (engine::Button* expand = button.Get()) expand->SetInteractable(true);
    });
}

void WaveDisplayController::SetTitle(const char* title) {
    if (engine::Text* text = _title.Get()) text->SetText(title);
}

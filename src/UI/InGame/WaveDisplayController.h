#pragma once

#include "Game/Grid/WaveData.h"

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class Enemy;
class EnemyCardController;
class PlayingStateMachine;
class WaveController;

/// The wave panel: a card per enemy kind of the wave being prepared or run, with the count left,
/// under a title that names which wave it is. The panel shows one row while contracted; its
/// button expands it over every row, and is hidden when the cards fit one row.
class WaveDisplayController : public engine::Component {
public:
    static constexpr const char* NextWaveTitle = "NEXT WAVE";
    static constexpr const char* CurrentWaveTitle = "CURRENT WAVE";
    /// Seconds after a preparation before the button's check: the destroyed cards are gone by then.
    static constexpr double ButtonCheckDelay = 0.1;
    /// Added to the cards' height when expanded: the title and the button.
    static constexpr float ExpandedExtraHeight = 140;

    /// Inject-marked.
    void Initialize(WaveController& waveController, PlayingStateMachine& playingStateMachine);

    /// Scene data.
    struct References {
        /// The card template's path; its root carries an EnemyCardController.
        std::string CardPrefab;
        engine::Text* Title = nullptr;
        engine::RectTransform* CardsParent = nullptr;
        engine::RectTransform* MainHolder = nullptr;
        engine::Button* ExpandButton = nullptr;
        float ContractedHeight = 120;
        float Duration = 0.25f;
    };
    void SetReferences(const References& references);

    const std::vector<engine::Weak<EnemyCardController>>& Cards() const { return _cards; }
    bool IsExpanded() const { return _isExpanded; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void HandleWavesPrepared(const std::vector<WaveData::WaveGroup>& groups);
    void HandleEnemyDied(const Enemy& enemy);
    void CheckExpandButton();
    /// Whether the first and the last card stand in different rows.
    bool CardsFillMoreThanOneRow();
    void ToggleExpand();
    void Contract();
    void Expand();
    /// Tweens the holder's height; the button takes taps again once it is there.
    void ResizeHolder(float height);
    void SetTitle(const char* title);

    std::string _cardPrefab;
    engine::Weak<engine::Text> _title;
    engine::Weak<engine::RectTransform> _cardsParent;
    engine::Weak<engine::RectTransform> _mainHolder;
    engine::Weak<engine::Button> _expandButton;
    float _contractedHeight = 120;
    float _duration = 0.25f;
    engine::Weak<engine::RectTransform> _expandButtonArrow;
    bool _isExpanded = false;
    engine::Weak<WaveController> _waveController;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    /// Enemy template to total count, kinds in the order of their first group.
    std::vector<std::pair<std::string, int>> _enemyGroups;
    std::vector<engine::Weak<EnemyCardController>> _cards;
};

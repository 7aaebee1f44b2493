#pragma once

#include "Game/Grid/GridSetupAction.h"
#include "Game/Grid/NightData.h"
#include "Game/Grid/WaveData.h"

#include "engine/events/Event.h"
#include "engine/events/ObservableValue.h"
#include "engine/scene/Weak.h"

#include <array>
#include <string>
#include <vector>

namespace DI {
class Container;
}
class BuildFoundationInteractableAction;
class Cell;
class Enemy;
class EnemyPortal;
class GameStateMachine;
class InteractableActionBase;
class InventorySystem;
class NightCollection;
class PlayingStateMachine;
class WaveSaver;

/// Lays out the night's board items as a set-up action, then referees the match: hands every
/// portal its groups on each entry into Preparing, counts cleared portals, pays the wave, and
/// moves to the next wave or, after the last one, pays the night, advances the saved progress
/// and wins. The tutorial and visiting variants change which night and wave they use and what a
/// cleared portal means.
class WaveController : public GridSetupAction {
public:
    engine::Event<const std::vector<EnemyPortal*>&> OnPortalsCreated;
    engine::Event<const std::vector<WaveData::WaveGroup>&> OnWavesPrepared;
    engine::Event<Enemy&> OnEnemeyDied;
    /// (win, wave index, chapter index, night index), raised for every cleared wave.
    engine::Event<bool, int, int, int> OnGameFinished;

    /// The night's enemy toughness percentage; each enemy reads it at its set-up.
    float ProgressionMultiplier = 0;

    /// Inject-marked.
    void Initialize(WaveSaver& waveSaver, GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine,
                    DI::Container& container, InventorySystem& inventorySystem);

    /// Scene data.
    void SetNightCollection(const NightCollection* nightCollection) { _nightCollection = nightCollection; }
    void SetPortalPrefab(std::string templatePath) { _portalPrefab = std::move(templatePath); }
    void SetBuildFoundationAction(InteractableActionBase* action) { _buildFoundationAction = action; }
    /// The tower actions of prebuilt Ballista, Teddy and Plasma items; until they are set such
    /// items are skipped with a warning.
    void SetBuildTowerActions(InteractableActionBase* ballista, InteractableActionBase* teddy,
                              InteractableActionBase* plasma);

    /// Places the night's foundations, prebuilt towers and portals, then raises OnPortalsCreated.
    void Setup() override;
    /// Whether occupying `cell` would cut off any portal this controller placed.
    bool IsBlockingPath(const Cell& cell) const;
    /// (wave essence paid this match, night reward once paid).
    std::array<int, 2> RewardsThisNight() const { return {_waveEssenceRewardThisNight, _nightEssenceReward}; }
    /// Waves of the saved night; 0 when the saved indices name no night.
    virtual int CurrentWaveCount();
    engine::ObservableValue<int>& CurrentWaveIndex();
    engine::ObservableValue<int>& CurrentNightIndex();
    const NightCollection* GetNightCollection() const { return _nightCollection; }
    /// The saved night, or null when the saved indices name none.
    virtual const NightData* GetCurrentNight();
    /// The night's wave at the saved wave index, or null.
    virtual const WaveData* GetCurrentWave(const NightData& night);
    virtual void HandlePortalEnemiesCleared(EnemyPortal& portal);
    /// Raises OnGameFinished with win false; nothing in the game calls it.
    virtual void GameLost();

    const std::vector<engine::Weak<EnemyPortal>>& Portals() const { return _portals; }
    int ActivePortalCount() const { return _activePortalCount; }

protected:
    /// Sets the wave index to 0, prepares the wave if the board already started, follows every
    /// entry into Preparing and reports the game start.
    void OnStart() override;
    /// Whether a wave that starts with portals placed but none of them spawning counts as cleared at
    /// once; the main game's rule, which the tutorial and visiting variants do not follow.
    virtual bool ClearsWaveWithoutSpawns() const { return true; }
    /// The night at the saved chapter and night indices, or null (logged once).
    const NightData* SavedNight();
    /// Logs, once per match, that the saved indices name no night.
    void ReportMissingNight(int capitolIndex, int nightIndex);

    WaveSaver* GetWaveSaver() const { return _waveSaver; }
    GameStateMachine* GetGameStateMachine() const { return _gameStateMachine.Get(); }
    PlayingStateMachine* GetPlayingStateMachine() const { return _playingStateMachine.Get(); }
    InventorySystem* GetInventorySystem() const { return _inventorySystem; }

private:
    void PrepareScene();
    void HandleEnemyDied(Enemy& enemy);
    /// Places one record's item on its cell; `portalIndex` counts the portals met so far.
    void PlaceItem(const NightData::CellInfo& info, Cell& cell, const WaveData* wave, int& portalIndex);
    void PlacePortal(Cell& cell, const WaveData* wave, int portalIndex);
    void PlaceTower(Cell& cell, InteractableActionBase* towerAction, NightData::CellInfo::CellType type);
    /// The groups of the wave's entry for portal `portalIndex`; none, logged, when it has no entry.
    std::vector<WaveData::WaveGroup> GroupsFor(const WaveData* wave, int portalIndex) const;
    void HandleWaveStarted();
    /// Pays the cleared wave and moves on to the next wave, or wins the night.
    void ClearWave();
    void ReportGameStarted();

    const NightCollection* _nightCollection = nullptr;
    std::string _portalPrefab;
    InteractableActionBase* _buildFoundationAction = nullptr;
    InteractableActionBase* _buildBallistaAction = nullptr;
    InteractableActionBase* _buildTeddyAction = nullptr;
    InteractableActionBase* _buildPlasmaAction = nullptr;
    std::vector<engine::Weak<EnemyPortal>> _portals;
    WaveSaver* _waveSaver = nullptr;
    engine::Weak<GameStateMachine> _gameStateMachine;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    DI::Container* _container = nullptr;
    InventorySystem* _inventorySystem = nullptr;
    int _activePortalCount = 0;
    int _waveEssenceRewardThisNight = 0;
    int _nightEssenceReward = 0;
    bool _missingNightReported = false;
    bool _writingProgress = false;
};

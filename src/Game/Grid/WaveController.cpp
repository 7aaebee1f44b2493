/*
 * Builds the board from night data and then carries the match from wave to wave. Setup places the
 * items and keeps weak handles to the portals; OnStart links the playing machine's state changes
 * to PrepareScene and HandleWaveStarted. Cleared portals lower the active count, and the last one
 * leads to ClearWave, which pays, writes the saved indices and only then acts on a state machine;
 * entering Preparing starts the cycle again. Initialize must run before OnStart, or no wave is
 * prepared.
 */
#include "Game/Grid/WaveController.h"

#include "Analytics/AnalyticsService.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/InteractableActionBase.h"
#include "Game/Grid/NightCollection.h"
#include "Game/InventorySystem.h"
#include "Game/PlayingStateMachine.h"
#include "Game/WaveSaver.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"

#include <fmt/format.h>

namespace {

using CellType = NightData::CellInfo::CellType;

bool SpawnsAnyEnemy(const std::vector<WaveData::WaveGroup>& groups) {
    for (const auto& group : groups)
        if (group.EnemyCount > 0) return true;
    return false;
}

const char* TowerName(CellType type) {
    switch (type) {
    case CellType::Ballista: return "Ballista";
    case CellType::Teddy: return "Teddy";
    default: return "Plasma";
    }
}

} // namespace

void WaveController::Initialize(WaveSaver& waveSaver, GameStateMachine& gameStateMachine,
                                PlayingStateMachine& playingStateMachine, DI::Container& container,
                                InventorySystem& inventorySystem) {
    // The saver, container and inventory are kept as plain pointers and must outlive their use
    // here; the two machines are held weakly, so their getters can return null later and callers
    // check for that.
    _waveSaver = &waveSaver;
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
    _container = &container;
    _inventorySystem = &inventorySystem;
}

void WaveController::SetBuildTowerActions(InteractableActionBase* ballista, InteractableActionBase* teddy,
                                          InteractableActionBase* plasma) {
    _buildBallistaAction = ballista;
    _buildTeddyAction = teddy;
    _buildPlasmaAction = plasma;
}

// Both accessors dereference the saver, so they may be called only after Initialize.
engine::ObservableValue<int>& WaveController::CurrentWaveIndex() { return _waveSaver->WaveIndex; }
engine::ObservableValue<int>& WaveController::CurrentNightIndex() { return _waveSaver->NightIndex(); }

const NightData* WaveController::SavedNight() {
    if (!_nightCollection || !_waveSaver) return nullptr;
    const int capitol = _waveSaver->CapitolIndex().Value();
    const int night = _waveSaver->NightIndex().Value();
    const NightData* found = _nightCollection->GetNight(capitol, night);
    // Between the chapter write and the night write the pair may name no night; that is no fault.
    if (!found && !_writingProgress) ReportMissingNight(capitol, night);
    return found;
}

const NightData* WaveController::GetCurrentNight() { return SavedNight(); }

const WaveData* WaveController::GetCurrentWave(const NightData& night) {
    const int wave = _waveSaver ? _waveSaver->WaveIndex.Value() : 0;
    // A wave index equal to the wave count is already out of range: with 3 waves, 0 to 2 are valid
    // and 3 gives null.
    if (wave < 0 || wave >= static_cast<int>(night.Waves().size())) return nullptr;
    return night.Waves()[wave];
}

int WaveController::CurrentWaveCount() {
    const NightData* night = SavedNight();
    return night ? static_cast<int>(night->Waves().size()) : 0;
}

void WaveController::ReportMissingNight(int capitolIndex, int nightIndex) {
    if (_missingNightReported) return;
    _missingNightReported = true;
    engine::Log::ErrorF("The saved chapter {0} and night {1} name no night of the collection; the board stays empty",
                        capitolIndex, nightIndex);
}

// Night and wave come from virtual getters, so a variant's choice is what gets laid out.
// OnPortalsCreated is raised even without a board or night, then with an empty list unless portals
// were placed earlier.
void WaveController::Setup() {
    GridController* grid = GetGridController();
    const NightData* night = GetCurrentNight();
    if (grid && night) {
        const WaveData* wave = GetCurrentWave(*night);
        int portalIndex = 0;
        for (const auto& info : night->CellInfosOn(grid->Columns(), grid->Rows())) {
            // This range test relies on Foundation and Plasma being the lowest and highest
            // placeable enumerators; an item type outside them is skipped without a log line.
            if (info.Type < CellType::Foundation || info.Type > CellType::Plasma) continue;
            Cell* cell = grid->GetCell(info.Coordinates.first, info.Coordinates.second);
            if (!cell) {
                engine::Log::ErrorF("The board has no cell at ({0}, {1}); its item is skipped", info.Coordinates.first,
                                    info.Coordinates.second);
                continue;
            }
            PlaceItem(info, *cell, wave, portalIndex);
        }
    } else if (!grid) {
        engine::Log::ErrorF("The wave controller on '{0}' finds no board; nothing is laid out", GetGameObject().Name());
    }
    std::vector<EnemyPortal*> portals;
    for (const auto& portal : _portals)
        if (portal) portals.push_back(portal.Get());
    OnPortalsCreated.Invoke(portals);
}

void WaveController::PlaceItem(const NightData::CellInfo& info, Cell& cell, const WaveData* wave, int& portalIndex) {
    switch (info.Type) {
    case CellType::Foundation:
        if (_buildFoundationAction) _buildFoundationAction->Activate(cell);
        else engine::Log::Error("The wave controller has no foundation action; a foundation is skipped");
        break;
    // The count advances only on portal records: with portal, foundation, portal, the two portals
    // get 0 and 1 and so read the first and second entries of the wave.
    case CellType::Portal: PlacePortal(cell, wave, portalIndex++); break;
    case CellType::Ballista: PlaceTower(cell, _buildBallistaAction, info.Type); break;
    case CellType::Teddy: PlaceTower(cell, _buildTeddyAction, info.Type); break;
    case CellType::Plasma: PlaceTower(cell, _buildPlasmaAction, info.Type); break;
    default: break;
    }
}

void WaveController::PlacePortal(Cell& cell, const WaveData* wave, int portalIndex) {
    engine::GameObject* object = EngineRef().Instantiate(_portalPrefab, &cell.GetGameObject());
    EnemyPortal* portal = object ? object->GetComponent<EnemyPortal>() : nullptr;
    if (!portal) {
        engine::Log::ErrorF("The portal template '{0}' gives no portal; the portal at ({1}, {2}) is skipped",
                            _portalPrefab, cell.X(), cell.Y());
        // An instance without the portal component is destroyed, otherwise it would stay on the
        // cell as an object this controller does not track.
        if (object) EngineRef().Destroy(*object);
        return;
    }
    _portals.push_back(portal->GetWeakAs<EnemyPortal>());
    // The lambda calls a virtual method, so a variant's rule for cleared portals applies without
    // its own subscription. Both subscriptions precede the set-up, so nothing raised during it is
    // missed.
    portal->OnEveryEnemyCleared.Subscribe(*this, [this](EnemyPortal& cleared) { HandlePortalEnemiesCleared(cleared); });
    portal->OnEnemeyDied.Subscribe(*this, [this](Enemy& enemy) { HandleEnemyDied(enemy); });
    if (_container) {
        DI::VantorInjectUtils::InjectRoot(*_container, *object);
        portal->InitialSetup(cell, GroupsFor(wave, portalIndex), *_container);
    } else {
        engine::Log::Error("The wave controller was not injected; a portal is placed without its set-up");
    }
    object->GetTransform().SetLocalPosition({0, 0});
}

void WaveController::PlaceTower(Cell& cell, InteractableActionBase* towerAction, CellType type) {
    // Both actions are checked before anything is built, so a missing tower action does not leave
    // a bare foundation behind.
    if (!towerAction) {
        engine::Log::WarningF("No build action for a prebuilt {0} tower; the item at ({1}, {2}) is skipped",
                              TowerName(type), cell.X(), cell.Y());
        return;
    }
    if (!_buildFoundationAction) {
        engine::Log::Error("The wave controller has no foundation action; a prebuilt tower is skipped");
        return;
    }
    _buildFoundationAction->Activate(cell);
    // The tower action is given a foundation, not a cell, so the one just built is looked up among
    // the cell's children.
    auto* foundation = cell.GetGameObject().GetComponentInChildren<Foundation>();
    if (foundation) towerAction->Activate(*foundation);
    else engine::Log::ErrorF("No foundation stands at ({0}, {1}); its prebuilt tower is skipped", cell.X(), cell.Y());
}

// Having no wave stays silent; a wave with too few entries is logged. With 2 entries, index 1 gets
// a copy of the second and index 2 gets an empty list.
std::vector<WaveData::WaveGroup> WaveController::GroupsFor(const WaveData* wave, int portalIndex) const {
    if (!wave) return {};
    if (portalIndex < static_cast<int>(wave->Portals().size())) return wave->Portals()[portalIndex].EnemyGroups;
    std::string name = GetEngine() ? GetEngine()->Assets().NameOf(wave) : std::string();
    engine::Log::ErrorF("Wave {0} has no entry for portal {1}; that portal sends nothing", name, portalIndex);
    return {};
}

bool WaveController::IsBlockingPath(const Cell& cell) const {
    for (const auto& portal : _portals)
        if (portal && portal->IsBlockingPath(cell)) return true;
    return false;
}

void WaveController::OnStart() {
    // The index is reset before any preparation below, so PrepareScene starts from wave 0 even if
    // the save stopped at a later one.
    if (_waveSaver) _waveSaver->WaveIndex.SetValue(0);
    if (PlayingStateMachine* playing = GetPlayingStateMachine()) {
        // If the machine is already in Preparing, its enter event has passed and the subscription
        // below would miss it, so the first preparation is run by hand.
        if (playing->CurrentState() == PlayingState::Preparing) PrepareScene();
        playing->StateEnterObs()
            .Where([](const PlayingStateMachine::StateEnter& record) { return record.To() == PlayingState::Preparing; })
            .Subscribe(*this, [this](const PlayingStateMachine::StateEnter&) { PrepareScene(); });
        playing->StateEnterObs()
            .Where([](const PlayingStateMachine::StateEnter& record) {
                return record.From() == PlayingState::Preparing && record.To() == PlayingState::Playing;
            })
            .Subscribe(*this, [this](const PlayingStateMachine::StateEnter&) { HandleWaveStarted(); });
    } else {
        engine::Log::ErrorF("The wave controller on '{0}' was not injected; it prepares no wave",
                            GetGameObject().Name());
    }
    ReportGameStarted();
}

void WaveController::ReportGameStarted() {
    const int capitol = _waveSaver ? _waveSaver->CapitolIndex().Value() : 0;
    const int night = _waveSaver ? _waveSaver->NightIndex().Value() : 0;
    AnalyticsService(EngineRef().Analytics())
        .ReportGameStarted(fmt::format("Chapter: {0}", capitol), fmt::format("Night: {0}", night));
}

void WaveController::PrepareScene() {
    _activePortalCount = 0;
    const NightData* night = GetCurrentNight();
    const WaveData* wave = night ? GetCurrentWave(*night) : nullptr;
    if (night) ProgressionMultiplier = night->ProgressionMultiplier();
    std::vector<WaveData::WaveGroup> allGroups;
    if (wave) {
        for (std::size_t i = 0; i < _portals.size(); ++i) {
            EnemyPortal* portal = _portals[i].Get();
            // A destroyed portal is skipped but keeps its place: if portal 0 is gone, portal 1
            // still reads entry 1.
            if (!portal) continue;
            auto groups = GroupsFor(wave, static_cast<int>(i));
            allGroups.insert(allGroups.end(), groups.begin(), groups.end());
            // A portal with nothing to send never reports clear, so waiting for it would hold the wave forever.
            if (SpawnsAnyEnemy(groups)) ++_activePortalCount;
            portal->SetWaves(std::move(groups));
        }
    }
    OnWavesPrepared.Invoke(allGroups);
}

// With no spawning portal, no clear report will come, so the wave has to be cleared here or it
// would never end. A board without a live portal is left alone, since clearing it at once would
// run through the waves and win the night unplayed.
void WaveController::HandleWaveStarted() {
    if (!ClearsWaveWithoutSpawns() || _activePortalCount > 0) return;
    bool anyPortal = false;
    for (const auto& portal : _portals) anyPortal = anyPortal || portal.IsAlive();
    if (anyPortal) ClearWave();
}

void WaveController::HandleEnemyDied(Enemy& enemy) { OnEnemeyDied.Invoke(enemy); }

void WaveController::HandlePortalEnemiesCleared(EnemyPortal&) {
    // The count is compared before it drops: with 2 active portals, the first report sees 2 and
    // returns, the second sees 1 and clears. A surplus report sees 0 and cannot clear the wave
    // twice.
    if (_activePortalCount-- != 1) return;
    ClearWave();
}

void WaveController::ClearWave() {
    if (!_waveSaver || !_inventorySystem || !_nightCollection) return;
    const int waveIndex = _waveSaver->WaveIndex.Value();
    const int nightIndex = _waveSaver->NightIndex().Value();
    const int capitolIndex = _waveSaver->CapitolIndex().Value();
    const NightCollection::Capitol* capitol = _nightCollection->GetCapitol(capitolIndex);
    const NightData* night = GetCurrentNight();
    // A save naming no night has no wave to finish or pay, and is left as it is.
    if (!capitol || !night) return;
    OnGameFinished.Invoke(true, waveIndex, capitolIndex, nightIndex);

    // The saver still holds the finished wave's index here, so GetCurrentWave returns the wave to
    // pay; after the writes below it would look up the next one.
    if (const WaveData* wave = GetCurrentWave(*night)) {
        _inventorySystem->GainDust(wave->DustReward());
        _waveEssenceRewardThisNight += wave->EssenceReward();
        _inventorySystem->GainEssence(wave->EssenceReward());
    }

    int nextCapitol = capitolIndex;
    int nextWave = waveIndex + 1;
    int nextNight = nightIndex;
    // In a night of 3 waves, clearing wave 1 gives 2 and play goes on; clearing wave 2 gives 3,
    // which wins the night.
    bool nightWon = nextWave >= static_cast<int>(night->Waves().size());
    if (nightWon) {
        _inventorySystem->GainEssence(night->NightReward());
        _nightEssenceReward = night->NightReward();
        nextWave = 0;
        // With 2 chapters of 5 nights, (0, 3) leads to (0, 4) and (0, 4) to (1, 0). After (1, 4)
        // nothing follows, so the save returns to (1, 0) and the last chapter repeats.
        if (nightIndex + 1 < static_cast<int>(capitol->Nights.size())) {
            nextNight = nightIndex + 1;
        } else if (capitolIndex + 1 < _nightCollection->CapitolCount()) {
            nextCapitol = capitolIndex + 1;
            nextNight = 0;
        } else {
            engine::Log::Warning("No more capitols");
            nextCapitol = _nightCollection->CapitolCount() - 1;
            nextNight = 0;
        }
    }

    // Each write can notify observers that ask for the saved night. Moving from (0, 4) into a
    // chapter of 3 nights passes through (1, 4), and the flag keeps that from using up the one
    // missing-night report.
    _writingProgress = true;
    _waveSaver->CapitolIndex().SetValue(nextCapitol);
    _waveSaver->WaveIndex.SetValue(nextWave);
    _waveSaver->NightIndex().SetValue(nextNight);
    _writingProgress = false;

    // The state machines act after the writes, since entering Preparing runs PrepareScene, which
    // reads the new wave index.
    if (nightWon) {
        if (GameStateMachine* game = GetGameStateMachine()) game->TryAct(GameAction::GameWon);
    } else if (PlayingStateMachine* playing = GetPlayingStateMachine()) {
        playing->TryAct(PlayingAction::Prepare);
    }
}

// The saved indices are only reported, not changed, so the same night stays current after a loss.
void WaveController::GameLost() {
    if (!_waveSaver) return;
    OnGameFinished.Invoke(false, _waveSaver->WaveIndex.Value(), _waveSaver->CapitolIndex().Value(),
                          _waveSaver->NightIndex().Value());
}

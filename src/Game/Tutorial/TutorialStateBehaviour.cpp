/*
 * Turns the state records of the lesson's machine into enter and leave callbacks, and gives the
 * steps shared helpers for pointers, the tap receiver and guarded actions on the match.
 * WhenEntering and WhenLeaving both end in WhenEntered, which looks the machine up and subscribes.
 * SetNextStepInputActive uses only the handle stored by that lookup, so it does nothing until the
 * lookup has succeeded.
 */
#include "Game/Tutorial/TutorialStateBehaviour.h"

#include "Game/Grid/Cell.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/GridController.h"
#include "Game/PlayingStateMachine.h"
#include "Game/Tutorial/TutorialStateMachine.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Game::Tutorial {

TutorialStateMachine* TutorialStateBehaviour::FindTutorialStateMachine() {
    if (!_lookedUp) {
        // Set before the search, so a failed lookup counts too: a step that subscribes twice logs
        // one error, and a machine added later is not noticed.
        _lookedUp = true;
        if (auto* machine = GetGameObject().GetComponent<TutorialStateMachine>())
            _tutorialStateMachine = machine->GetWeakAs<TutorialStateMachine>();
        else
            engine::Log::ErrorF("The tutorial step on '{0}' has no tutorial machine beside it; it never shows",
                                GetGameObject().Name());
    }
    return _tutorialStateMachine.Get();
}

void TutorialStateBehaviour::WhenEntering(TutorialState state, std::function<void()> handler) {
    WhenEntered([state](TutorialState, TutorialState to) { return to == state; }, std::move(handler));
}

void TutorialStateBehaviour::WhenLeaving(TutorialState state, std::function<void()> handler) {
    // One record serves both sides: the move from ShowPortal to ShowEnemies matches
    // WhenLeaving(ShowPortal) and WhenEntering(ShowEnemies).
    WhenEntered([state](TutorialState from, TutorialState) { return from == state; }, std::move(handler));
}

void TutorialStateBehaviour::WhenEntered(EnterFilter filter, std::function<void()> handler) {
    TutorialStateMachine* machine = FindTutorialStateMachine();
    if (!machine) return;
    using Enter = TutorialStateMachine::StateEnter;
    machine->StateEnterObs()
        .Where([filter = std::move(filter)](const Enter& record) { return filter(record.From(), record.To()); })
        .Subscribe(*this, [handler = std::move(handler)](const Enter&) { handler(); });
}

Enemy* TutorialStateBehaviour::FirstEnemyOf(const EnemyPortal& portal) {
    // The search starts one level above the portal because its enemies stand beside it, not below
    // it; a portal that is itself a root searches its own children.
    engine::GameObject* parent = portal.GetGameObject().Parent();
    return parent ? parent->GetComponentInChildren<Enemy>() : portal.GetGameObject().GetComponentInChildren<Enemy>();
}

void TutorialStateBehaviour::SetNextStepInputActive(bool active) {
    if (TutorialStateMachine* machine = _tutorialStateMachine.Get()) machine->SetNextStepInputActive(active);
}

engine::GameObject* TutorialStateBehaviour::PlaceIndicator(const std::string& prefab, engine::Vector2 position,
                                                           float rotation) {
    engine::GameObject* indicator = EngineRef().Instantiate(prefab);
    if (!indicator) return nullptr;
    indicator->GetTransform().SetPosition(position);
    indicator->GetTransform().SetRotation(rotation);
    return indicator;
}

Cell* TutorialStateBehaviour::PointAtCell(GridController* grid, std::pair<int, int> at, const std::string& prefab,
                                          engine::Weak<engine::GameObject>& indicator, const char* purpose) {
    Cell* cell = grid ? grid->GetCell(at) : nullptr;
    if (!cell) {
        engine::Log::ErrorF("The tutorial's {0} cell ({1}, {2}) is not on the board; the player goes on by tapping",
                            purpose, at.first, at.second);
        SetNextStepInputActive(true);
        return nullptr;
    }
    // If the pointer cannot be placed, `indicator` keeps its former value and the cell is still
    // returned, so the step goes on without a pointer.
    if (engine::GameObject* placed = PlaceIndicator(prefab, cell->GetGameObject().GetTransform().Position()))
        indicator = placed->GetWeak();
    return cell;
}

void TutorialStateBehaviour::DestroyIndicators(std::vector<engine::Weak<engine::GameObject>>& indicators) {
    for (auto& indicator : indicators) DestroyIndicator(indicator);
    // Emptied so that a state visited twice, as ShowPath is, starts its next visit with no stale
    // handles.
    indicators.clear();
}

void TutorialStateBehaviour::DestroyIndicator(engine::Weak<engine::GameObject>& indicator) {
    // An object that is already gone yields null and only the handle is reset, so a repeated call
    // does nothing.
    if (engine::GameObject* object = indicator.Get()) EngineRef().Destroy(*object);
    indicator.Reset();
}

bool TutorialStateBehaviour::IsIn(const engine::Weak<PlayingStateMachine>& playing, PlayingState state) {
    // An empty handle counts as being in no state, which makes ActFrom do nothing and
    // WhileMatchPaused end at once.
    return playing && playing->CurrentState() == state;
}

void TutorialStateBehaviour::ActFrom(const engine::Weak<PlayingStateMachine>& playing, PlayingState expected,
                                     PlayingAction action) {
    if (IsIn(playing, expected)) playing->Act(action);
}

// The handle is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle once the routine has been suspended.
engine::Routine TutorialStateBehaviour::WhileMatchPaused(engine::Weak<PlayingStateMachine> playing) {
    // A frame-by-frame look rather than a waited condition: the compiler we build with destroyed a
    // condition lambda holding the handle twice when the routine was torn down mid-wait.
    while (IsIn(playing, PlayingState::Paused)) co_await engine::Wait::NextFrame();
}

} // namespace Game::Tutorial

#pragma once

#include "Game/PlayingAction.h"
#include "Game/PlayingState.h"
#include "Game/Tutorial/TutorialState.h"

#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Weak.h"
#include "engine/schedule/Routine.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Cell;
class Enemy;
class EnemyPortal;
class GridController;
class PlayingStateMachine;

namespace Game::Tutorial {

class TutorialStateMachine;

/// What the behaviours of the first-level lesson share: the lesson's machine on their own object,
/// handlers for entering and leaving one of its states, the tap receiver, and the indicators
/// they place over the board. Indicators are roots of the active scene, placed with no parent,
/// and destroyed by the behaviour that made them.
class TutorialStateBehaviour : public engine::Component {
protected:
    /// The lesson's machine on this object, looked up on the first call; null, logged once, when
    /// there is none.
    TutorialStateMachine* FindTutorialStateMachine();
    TutorialStateMachine* GetTutorialStateMachine() const { return _tutorialStateMachine.Get(); }

    /// `handler` runs on every entry into `state`, the creation record included for Prepare.
    void WhenEntering(TutorialState state, std::function<void()> handler);
    /// `handler` runs on every entry whose From is `state`: on leaving it, and at the machine's
    /// creation for Prepare.
    void WhenLeaving(TutorialState state, std::function<void()> handler);

    /// The first T of this behaviour's scene; an empty handle, logged naming `what`, when none.
    template <class T> engine::Weak<T> FindInScene(const char* what) const {
        engine::Scene* scene = GetScene();
        if (T* found = scene ? scene->FindObjectOfType<T>() : nullptr) return found->template GetWeakAs<T>();
        engine::Log::ErrorF("The tutorial step on '{0}' finds no {1} in its scene", GetGameObject().Name(), what);
        return {};
    }
    /// The first enemy under the portal's parent, where the portal spawns its enemies; null when
    /// none is left.
    static Enemy* FirstEnemyOf(const EnemyPortal& portal);

    /// Switches the lesson's tap receiver on or off.
    void SetNextStepInputActive(bool active);

    /// An instance of `prefab` at `position` with `rotation` degrees, as a root of the active
    /// scene; null, logged by the engine, for an unknown template.
    engine::GameObject* PlaceIndicator(const std::string& prefab, engine::Vector2 position, float rotation = 0);
    /// The board's cell at (column, row) with a pointer of `prefab` placed on it into
    /// `indicator`. Null when the board has no such cell: the error names the cell, and the tap
    /// receiver is switched back on, since the player could never do what the lesson waits for.
    Cell* PointAtCell(GridController* grid, std::pair<int, int> cell, const std::string& prefab,
                      engine::Weak<engine::GameObject>& indicator, const char* purpose);
    /// Destroys every instance still alive and empties the list.
    void DestroyIndicators(std::vector<engine::Weak<engine::GameObject>>& indicators);
    void DestroyIndicator(engine::Weak<engine::GameObject>& indicator);

    /// Whether `playing` exists and is in `state`.
    static bool IsIn(const engine::Weak<PlayingStateMachine>& playing, PlayingState state);
    /// Acts `action` when the playing machine is in `expected`; leaves it alone otherwise, so a
    /// page that paused the match, or a wave controller that acted first, refuses nothing.
    static void ActFrom(const engine::Weak<PlayingStateMachine>& playing, PlayingState expected, PlayingAction action);
    /// Ends at once unless the match is paused; else when it no longer is (a page resumed it, or
    /// the match ended). For the routines and tasks of this behaviour only.
    static engine::Routine WhileMatchPaused(engine::Weak<PlayingStateMachine> playing);

private:
    using EnterFilter = std::function<bool(TutorialState from, TutorialState to)>;
    void WhenEntered(EnterFilter filter, std::function<void()> handler);

    engine::Weak<TutorialStateMachine> _tutorialStateMachine;
    bool _lookedUp = false;
};

} // namespace Game::Tutorial

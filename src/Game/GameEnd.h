#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

class BaseMenuController;
class GameStateMachine;
struct MenuPageTag;

/// Opens the end page, forced over every other page, as soon as the match leaves Playing (a win or
/// a loss alike; the page shows which).
class GameEnd : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(BaseMenuController& gameMenuController, GameStateMachine& gameStateMachine);
    /// Scene data: the end page's tag.
    void SetEndScreenTag(const MenuPageTag* tag) { _endScreenTag = tag; }

    void ShowEndScreen();

protected:
    /// Follows the game machine's entries from Playing.
    void OnStart() override;

private:
    const MenuPageTag* _endScreenTag = nullptr;
    engine::Weak<GameStateMachine> _gameStateMachine;
    engine::Weak<BaseMenuController> _gameMenuController;
};

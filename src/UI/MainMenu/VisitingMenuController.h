#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/schedule/Routine.h"
#include "engine/schedule/RoutineScheduler.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Text;
class UIImage;
} // namespace engine
class BaseMenuPage;
class PlayerDatabase;
class RoomManager;
struct Room;

/// The visiting page's search for an opponent: a click starts a search of 2 or 3 s of game time
/// that flicks through made-up names, locks the last one, and a second later loads the visit room.
/// A second click, or the page being hidden, cancels it; the page is then ready for a new search.
/// Sits beside the page's BaseMenuPage.
class VisitingMenuController : public engine::Component {
public:
    static constexpr const char* SearchText = "SEARCH";
    static constexpr const char* CancelText = "CANCEL";

    /// Scene data.
    void SetPlayers(const PlayerDatabase* players) { _player = players; }
    void SetButton(engine::Button* button);
    void SetButtonSprites(std::string search, std::string cancelSearch);
    void SetOpponent(engine::UIImage* avatar, engine::Text* name);
    void SetAvatarSprites(std::string locked, std::string searching);
    void SetVisitRoom(Room* visitRoom) { _visitRoom = visitRoom; }

    bool IsSearching() const { return _isSearching; }

    /// Cancels a running search, otherwise starts one.
    void OnClick();
    /// Restores "SEARCH" and empties the name; a search already in its final second also gets its
    /// button back, so the page can search again. The avatar is left as it is.
    void Cancel();

protected:
    /// Takes the room manager, the page and the button's text, shows the button and listens to it.
    void OnCreate() override;
    /// Cancels the search whenever the page stops being shown.
    void OnStart() override;
    void OnDestroy() override;

private:
    void Start();
    engine::Routine Search();
    void ShowOpponentName(const std::string& name);

    const PlayerDatabase* _player = nullptr;
    engine::Weak<engine::Button> _button;
    std::string _searchButtonTexture;
    std::string _cancelSearchButtonTexture;
    engine::Weak<engine::UIImage> _player2;
    engine::Weak<engine::Text> _player2Name;
    std::string _playerLockedSprite;
    std::string _playerDefaultSprite;
    Room* _visitRoom = nullptr;
    bool _isSearching = false;
    engine::Weak<engine::Text> _buttonText;
    engine::RoutineScheduler::Id _searchCoroutine = 0;
    bool _hasSearchCoroutine = false;
    engine::Weak<BaseMenuPage> _baseMenuPage;
    RoomManager* _roomManager = nullptr;
    std::uint64_t _clickListener = 0;
};

/*
 * Runs the opponent search of the visiting page as a coroutine driven by one button. OnCreate
 * gathers the room manager, the page and the button, and a click goes to Start or Cancel depending
 * on whether a search is running. Start changes the button and launches Search, which flicks
 * through names, holds the last one for a pause and then hands the room load to the engine. Two
 * flags keep track: one says that names are flicking, the other that a coroutine exists which
 * Cancel must stop.
 */
#include "UI/MainMenu/VisitingMenuController.h"

#include "Game/VisitingSystem/PlayerDatabase.h"
#include "RoomManager.h"
#include "RoomManagerLoader.h"
#include "UI/MainMenu/BaseMenuPage.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Wait.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace {
constexpr int ShortestSearchSeconds = 2;
// The integer range leaves out its upper end, so 2 and 4 give a search of 2 or 3 seconds.
constexpr int LongestSearchSecondsExclusive = 4;
constexpr float ShortestNameSwap = 0.06f;
constexpr float LongestNameSwap = 0.1f;
constexpr double LockedPunchSeconds = 0.3;
constexpr double LockedPauseSeconds = 1.0;
} // namespace

void VisitingMenuController::SetButton(engine::Button* button) {
    _button = button ? button->GetWeakAs<engine::Button>() : engine::Weak<engine::Button>{};
}

void VisitingMenuController::SetButtonSprites(std::string search, std::string cancelSearch) {
    _searchButtonTexture = std::move(search);
    _cancelSearchButtonTexture = std::move(cancelSearch);
}

void VisitingMenuController::SetOpponent(engine::UIImage* avatar, engine::Text* name) {
    _player2 = avatar ? avatar->GetWeakAs<engine::UIImage>() : engine::Weak<engine::UIImage>{};
    _player2Name = name ? name->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
}

void VisitingMenuController::SetAvatarSprites(std::string locked, std::string searching) {
    _playerLockedSprite = std::move(locked);
    _playerDefaultSprite = std::move(searching);
}

void VisitingMenuController::OnCreate() {
    _roomManager = RoomManagerLoader::GetRoomManager(EngineRef());
    if (auto* page = GetGameObject().GetComponent<BaseMenuPage>()) _baseMenuPage = page->GetWeakAs<BaseMenuPage>();
    engine::Button* button = _button.Get();
    if (!button) {
        engine::Log::ErrorF("The visiting page '{0}' has no search button", GetGameObject().Name());
        return;
    }
    if (auto* text = button->GetGameObject().GetComponentInChildren<engine::Text>(true))
        _buttonText = text->GetWeakAs<engine::Text>();
    button->GetGameObject().SetActive(true);
    _clickListener = button->AddListener([this] { OnClick(); });
}

void VisitingMenuController::OnStart() {
    BaseMenuPage* page = _baseMenuPage.Get();
    if (!page) return;
    // The page's state is checked inside the handler, so a change that leaves the page shown does
    // not cancel a search.
    page->StateChanged.Subscribe(*this, [this](BaseMenuPage& changed) {
        if (!changed.IsActiveAndEnabled()) Cancel();
    });
}

void VisitingMenuController::OnDestroy() {
    if (engine::Button* button = _button.Get()) button->RemoveListener(_clickListener);
}

void VisitingMenuController::OnClick() {
    if (_isSearching) Cancel();
    else Start();
}

void VisitingMenuController::Start() {
    // Search draws an index below the list's size, so an empty list has to be refused before the
    // routine starts.
    if (!_player || _player->Players().empty()) {
        engine::Log::ErrorF("The visiting page '{0}' has no players to search", GetGameObject().Name());
        return;
    }
    if (engine::Button* button = _button.Get())
        if (auto* image = button->GetGameObject().GetComponent<engine::UIImage>())
            image->SetSprite(_cancelSearchButtonTexture);
    if (engine::UIImage* avatar = _player2.Get()) avatar->SetSprite(_playerDefaultSprite);
    if (engine::Text* text = _buttonText.Get()) text->SetText(CancelText);
    // The routine runs up to its first wait inside StartRoutine, so the page is searching already
    // when the click returns.
    _searchCoroutine = StartRoutine(Search());
    _hasSearchCoroutine = true;
}

void VisitingMenuController::Cancel() {
    if (engine::Text* text = _buttonText.Get()) text->SetText(SearchText);
    engine::Button* button = _button.Get();
    if (button)
        if (auto* image = button->GetGameObject().GetComponent<engine::UIImage>())
            image->SetSprite(_searchButtonTexture);
    // Tested instead of _isSearching, which is already false during the final pause; a cancel
    // there must still stop the routine, or the room would load anyway.
    if (_hasSearchCoroutine) {
        StopRoutine(_searchCoroutine);
        _hasSearchCoroutine = false;
    }
    _isSearching = false;
    ShowOpponentName({});
    // A cancel in the final second comes after the button was put away for the room change; without
    // it back the page could never search again.
    if (button && !button->GetGameObject().ActiveSelf()) button->GetGameObject().SetActive(true);
}

void VisitingMenuController::ShowOpponentName(const std::string& name) {
    if (engine::Text* text = _player2Name.Get()) text->SetText(name);
}

engine::Routine VisitingMenuController::Search() {
    engine::Random& random = EngineRef().GetRandom();
    _isSearching = true;
    const int searchSeconds = random.Range(ShortestSearchSeconds, LongestSearchSecondsExclusive);
    double elapsed = 0;
    double lastSwap = 0;
    const std::vector<PlayerDatabase::Player>& players = _player->Players();
    while (elapsed < searchSeconds) {
        elapsed += GetTime().DeltaTime;
        co_await engine::Wait::EndOfFrame();
        // The interval is drawn anew on every pass, somewhere from 0.06 to 0.1 s. With frames of
        // 0.025 s after a swap, 0.05 s is too early, 0.075 s may swap and 0.125 s surely does.
        if (elapsed > lastSwap + random.Range(ShortestNameSwap, LongestNameSwap)) {
            lastSwap = elapsed;
            ShowOpponentName(players[random.Range(0, static_cast<int>(players.size()))].Name());
        }
    }
    // With the button hidden, no click on it can start a second search while the chosen name is
    // held.
    if (engine::Button* button = _button.Get()) button->GetGameObject().SetActive(false);
    _isSearching = false;
    if (engine::UIImage* avatar = _player2.Get()) {
        avatar->SetSprite(_playerLockedSprite);
        EngineRef().Tweens().PunchScale(avatar->GetGameObject(), {1, 1}, LockedPunchSeconds, 1, 0.1f);
    }
    co_await engine::Wait::Seconds(LockedPauseSeconds);
    // The routine has nothing left to wait for, so a later Cancel must not try to stop it; the
    // load runs as an engine task of its own.
    _hasSearchCoroutine = false;
    if (_roomManager) EngineRef().StartTask(_roomManager->LoadRoom(_visitRoom, true), nullptr);
    else engine::Log::Error("The visit room cannot load without a room manager");
}

#pragma once

#include "UI/MainMenu/BaseMenuPage.h"

#include "engine/scene/Weak.h"

class ActionMove;
class PlayingStateMachine;

namespace engine {
class GameObject;
}

/// The match's bottom page, with the play button, and its pause switch: hiding it (any page opened
/// over it) pauses a preparing or running match, showing it again resumes a paused one. The play
/// button slides out of the way while a wave runs and back in when the player prepares.
class MiniMenuGameplay : public BaseMenuPage {
public:
    /// Scene data: the play button's object (its click source, an IButtonClick, is listened to at
    /// injection) and the slide that moves it; either may be null.
    void SetPlayButton(engine::GameObject* playButton, ActionMove* slide);

    /// Inject-marked, before any creation step of the scene: follows the playing machine's entries
    /// into Preparing (slide back in) and Playing (slide out) for the scene's life, and listens to
    /// the play button.
    void Initialize(PlayingStateMachine& playingStateMachine);

    /// The play button's handler: starts the prepared wave; does nothing unless Preparing.
    void Play();

    /// The base show, then Resume when the match is paused.
    void Show(bool instant) override;
    /// The base hide, then Pause when a wave runs or the player prepares.
    void Hide(bool instant) override;

private:
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    engine::Weak<engine::GameObject> _playButton;
    engine::Weak<ActionMove> _actionMoveButton;
};

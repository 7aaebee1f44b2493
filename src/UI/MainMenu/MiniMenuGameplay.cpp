/*
 * Ties the page to the playing machine in both directions: the machine's state entries move the
 * play button, while showing, hiding and the button's click ask the machine to act. Each request
 * first checks the current state, so one that does not fit is dropped here. SetPlayButton must
 * come before Initialize, which looks up the button once to subscribe to it.
 */
#include "UI/MainMenu/MiniMenuGameplay.h"

#include "Game/PlayingStateMachine.h"
#include "UI/Buttons/IButtonClick.h"
#include "Utility/ActionMove.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void MiniMenuGameplay::SetPlayButton(engine::GameObject* playButton, ActionMove* slide) {
    _playButton = playButton ? playButton->GetWeak() : engine::Weak<engine::GameObject>();
    _actionMoveButton = slide ? slide->GetWeakAs<ActionMove>() : engine::Weak<ActionMove>();
}

void MiniMenuGameplay::Initialize(PlayingStateMachine& playingStateMachine) {
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
    using Enter = PlayingStateMachine::StateEnter;
    // The filter looks at the state being entered and not at the one left, so the slide reverts
    // wherever the machine came from. The slide is looked up on each entry and may be missing.
    playingStateMachine.StateEnterObs()
        .Where([](const Enter& record) { return record.To() == PlayingState::Preparing; })
        .Subscribe(*this, [this](const Enter&) {
            if (ActionMove* slide = _actionMoveButton.Get()) slide->Revert();
        });
    playingStateMachine.StateEnterObs()
        .Where([](const Enter& record) { return record.To() == PlayingState::Playing; })
        .Subscribe(*this, [this](const Enter&) {
            if (ActionMove* slide = _actionMoveButton.Get()) slide->Execute();
        });
    engine::GameObject* button = _playButton.Get();
    if (!button) return;
    if (auto* clicks = button->GetComponent<IButtonClick>()) clicks->OnClick().Subscribe(*this, [this] { Play(); });
    else engine::Log::ErrorF("The play button '{}' has no click to listen to", button->Name());
}

void MiniMenuGameplay::Play() {
    PlayingStateMachine* machine = _playingStateMachine.Get();
    if (machine && machine->CurrentState() == PlayingState::Preparing) machine->TryAct(PlayingAction::Playing);
}

void MiniMenuGameplay::Show(bool instant) {
    BaseMenuPage::Show(instant);
    // Until Initialize has run this reference is empty, and showing the page changes nothing but
    // the page.
    PlayingStateMachine* machine = _playingStateMachine.Get();
    if (machine && machine->CurrentState() == PlayingState::Paused) machine->TryAct(PlayingAction::Resume);
}

void MiniMenuGameplay::Hide(bool instant) {
    BaseMenuPage::Hide(instant);
    PlayingStateMachine* machine = _playingStateMachine.Get();
    if (!machine) return;
    const PlayingState state = machine->CurrentState();
    // In any other state, Paused included, hiding sends no action, so a match that is already
    // paused is not paused twice.
    if (state == PlayingState::Playing || state == PlayingState::Preparing) machine->TryAct(PlayingAction::Pause);
}

/*
 * Publishes the scene's central objects to the scene container. SetReferences stores them as weak
 * references, so the installer does not own them, and Install later wraps each in a singleton
 * resolver. SetReferences must therefore run before Install.
 */
#include "Game/GameInstaller.h"

#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/SingletonResolver.h"
#include "Framework/DI/Type.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/InputManager.h"
#include "Game/Grid/RangeDisplayer.h"
#include "Game/Grid/WaveController.h"
#include "Game/MainGameInteractionManager.h"
#include "Game/PlayingStateMachine.h"
#include "UI/MainMenu/BaseMenuController.h"

#include <memory>
#include <vector>

namespace {

using engine::WeakOf;

/// A resolver for the scene object under its one contract; an unset reference throws the
/// container's null-argument error, which stops the registrations after it.
template <class Contract> void AddSingleton(DI::ContainerBuilder& builder, const engine::Weak<Contract>& instance) {
    // The contract is deduced from the field's type, so a derived wave controller is registered as
    // WaveController and not under its own class. Changing a field's type changes what other
    // objects can ask for.
    builder.Add(std::make_shared<DI::SingletonResolver>(instance, std::vector{DI::Type::Of<Contract>()}));
}

} // namespace

void GameInstaller::SetReferences(MainGameInteractionManager* mainGameInteractionManager,
                                  GameStateMachine* gameStateMachine, PlayingStateMachine* playingStateMachine,
                                  GridController* gridController, BaseMenuController* baseMenuController,
                                  WaveController* waveController, Gate* gate, RangeDisplayer* rangeDisplayer,
                                  InputManager* inputManager) {
    // Nulls are not rejected here; an unset reference only shows when Install reaches it.
    _mainGameInteractionManager = WeakOf(mainGameInteractionManager);
    _gameStateMachine = WeakOf(gameStateMachine);
    _playingStateMachine = WeakOf(playingStateMachine);
    _gridController = WeakOf(gridController);
    _baseMenuController = WeakOf(baseMenuController);
    _waveController = WeakOf(waveController);
    _gate = WeakOf(gate);
    _rangeDisplayer = WeakOf(rangeDisplayer);
    _inputManager = WeakOf(inputManager);
}

void GameInstaller::Install(DI::ContainerBuilder& builder) {
    // Order matters on failure: if `_gridController` is unset, the three registrations before it
    // have been made and the five after it have not.
    AddSingleton(builder, _mainGameInteractionManager);
    AddSingleton(builder, _gameStateMachine);
    AddSingleton(builder, _playingStateMachine);
    AddSingleton(builder, _gridController);
    AddSingleton(builder, _baseMenuController);
    AddSingleton(builder, _waveController);
    AddSingleton(builder, _gate);
    AddSingleton(builder, _rangeDisplayer);
    AddSingleton(builder, _inputManager);
}

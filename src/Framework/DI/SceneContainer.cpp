/*
 * Does for a whole scene what an object container does for one object: installers fill a builder,
 * a lent or new container receives the registrations, the scene is injected, and IInjectable
 * components then get the container itself. The loan is static state of this class, separate from
 * the one for object containers.
 */
#include "Framework/DI/SceneContainer.h"

#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/DICore.h"
#include "Framework/DI/IInjectable.h"
#include "Framework/DI/IInstaller.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Framework/SceneExtensions.h"

#include "engine/log/CallbackGuard.h"
#include "engine/scene/Scene.h"

namespace DI {

std::shared_ptr<Container> SceneContainer::_owner;
bool SceneContainer::_allowDispose = false;

std::unique_ptr<Framework::Handle> SceneContainer::TempSetContainer(std::shared_ptr<Container> container,
                                                                    bool allowDispose) {
    _owner = std::move(container);
    _allowDispose = allowDispose;
    // Ending the loan affects only scene containers created afterwards; one that already borrowed
    // holds its own shared pointer.
    return std::make_unique<Framework::Handle>([] { _owner.reset(); });
}

std::optional<std::string> SceneContainer::ContainerName() const {
    if (!_container) return std::nullopt;
    return _container->Name();
}

void SceneContainer::OnCreate() {
    engine::Scene& scene = *GetScene();
    ContainerBuilder builder;
    for (IInstaller* installer : SceneExtensions::GetComponents<IInstaller>(scene)) {
        engine::CallbackGuard::Run([&] { return "Install in scene '" + scene.Name() + "'"; },
                                   [&] { installer->Install(builder); });
    }
    // The loan is looked up after the installers have run, so one started or ended by an installer
    // counts for this container.
    if (_owner) {
        _container = _owner;
        _dispose = _allowDispose;
    } else {
        _dispose = true;
        _container = std::make_shared<Container>(scene.Name());
        if (DICore::Root()) _container->CopyFrom(*DICore::Root());
    }
    // Build comes before both injection steps, since their parameters may need what the scene's
    // installers registered. Build is not guarded here, so an exception from it leaves OnCreate
    // before anything is injected.
    builder.Build(*_container);
    VantorInjectUtils::InjectScene(*_container, scene);
    for (IInjectable* injectable : SceneExtensions::GetComponents<IInjectable>(scene)) {
        engine::CallbackGuard::Run([&] { return "Inject in scene '" + scene.Name() + "'"; },
                                   [&] { injectable->Inject(*_container); });
    }
}

void SceneContainer::OnDestroy() {
    // `_container` is still null if OnCreate never reached the choice above.
    if (_dispose && _container) _container->Dispose();
}

} // namespace DI

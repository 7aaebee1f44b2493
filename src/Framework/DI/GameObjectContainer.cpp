/*
 * Collects the registrations of the object's installers, picks a lent container or makes one
 * seeded from the root, builds into it, then injects the hierarchy and lastly calls the object's
 * own IInjectable components. The choice depends on static state shared by all instances: the loan
 * active when OnCreate runs. OnDestroy disposes the container only if that choice allowed it.
 */
#include "Framework/DI/GameObjectContainer.h"

#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/DICore.h"
#include "Framework/DI/IInjectable.h"
#include "Framework/DI/IInstaller.h"
#include "Framework/DI/VantorInjectUtils.h"

#include "engine/log/CallbackGuard.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace DI {

std::shared_ptr<Container> GameObjectContainer::_owner;
bool GameObjectContainer::_allowDispose = false;

std::unique_ptr<Framework::Handle> GameObjectContainer::TempSetContainer(std::shared_ptr<Container> container,
                                                                         bool allowDispose) {
    _owner = std::move(container);
    _allowDispose = allowDispose;
    // Only `_owner` is cleared. `_allowDispose` keeps its old value, but it is read only while
    // `_owner` is set, and the next loan overwrites it.
    return std::make_unique<Framework::Handle>([] { _owner.reset(); });
}

void GameObjectContainer::OnCreate() {
    ContainerBuilder builder;
    for (auto& component : GetGameObject().Components()) {
        auto* installer = dynamic_cast<IInstaller*>(component.get());
        if (!installer) continue;
        engine::CallbackGuard::Run([&] { return "Install on '" + GetGameObject().Name() + "'"; },
                                   [&] { installer->Install(builder); });
    }
    if (_owner) {
        // Copying the shared pointer keeps the container alive for this object after the loan
        // ends.
        _container = _owner;
        _dispose = _allowDispose;
    } else {
        _container = std::make_shared<Container>(GetGameObject().Name());
        // The root's registrations go in before Build, so the object's own win for the same
        // contract.
        if (DICore::Root()) _container->CopyFrom(*DICore::Root());
        _dispose = true;
    }
    builder.Build(*_container);
    VantorInjectUtils::InjectRoot(*_container, GetGameObject());
    for (auto& component : GetGameObject().Components()) {
        auto* injectable = dynamic_cast<IInjectable*>(component.get());
        if (!injectable) continue;
        engine::CallbackGuard::Run([&] { return "Inject on '" + GetGameObject().Name() + "'"; },
                                   [&] { injectable->Inject(*_container); });
    }
    engine::Log::Info("Container " + _container->Name() + " initialized");
}

void GameObjectContainer::OnDestroy() {
    if (_dispose && _container) _container->Dispose();
}

} // namespace DI

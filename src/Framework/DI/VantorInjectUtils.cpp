#include "Framework/DI/VantorInjectUtils.h"

#include "Framework/DI/InjectableClass.h"
#include "Framework/DI/InjectorUtils.h"

#include "engine/log/CallbackGuard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace DI {

namespace {

// Own inject methods, or ones inherited from any registered base.
bool HasInjectMethods(const InjectableClass& entry) {
    if (!entry.Methods().empty()) return true;
    for (const InjectableClass& other : InjectableClass::All())
        if (!other.Methods().empty() && entry.DerivesFrom(other)) return true;
    return false;
}

} // namespace

std::vector<Type> VantorInjectUtils::_injectableTypes;
std::vector<engine::Component*> VantorInjectUtils::_buffer;
bool VantorInjectUtils::_injecting = false;

void VantorInjectUtils::Scan() {
    _injectableTypes.clear();
    const Type component = Type::Of<engine::Component>();
    for (const InjectableClass& entry : InjectableClass::All())
        if (entry.Base() == component && HasInjectMethods(entry)) _injectableTypes.push_back(entry.Class());
}

void VantorInjectUtils::InjectRoot(Container& container, engine::GameObject& object) {
    // The outer pass is still walking _buffer: a nested pass would refill it under its feet and inject
    // the outer components again, and again, until the stack runs out.
    if (_injecting)
        throw std::logic_error(
            fmt::format("Injecting '{}' refused: an injection pass is already running", object.Name()));
    _injecting = true;
    // Cleared however the pass ends.
    std::unique_ptr<bool, decltype([](bool* running) { *running = false; })> pass(&_injecting);
    for (const Type& type : _injectableTypes) {
        const InjectableClass* entry = InjectableClass::Find(type);
        if (!entry) continue;
        object.VisitComponents(true, [&](engine::Component& c) {
            if (entry->IsInstance(ObjectRef::To(c))) _buffer.push_back(&c);
            return true;
        });
        for (engine::Component* c : _buffer) {
            engine::CallbackGuard::Run(
                [&] { return fmt::format("injecting {} on '{}'", type.Name(), c->GetGameObject().Name()); },
                [&] { InjectorUtils::Inject(container, *c); });
        }
        _buffer.clear();
    }
}

void VantorInjectUtils::InjectScene(Container& container, engine::Scene& scene) {
    // Index access: an inject method may add roots, which the pass then reaches too.
    const auto& roots = scene.RootObjects();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        InjectRoot(container, *roots[i]);
        _buffer.clear();
    }
}

} // namespace DI

#include "Framework/DI/VantorInjectUtils.h"

#include "Framework/DI/InjectableClass.h"
#include "Framework/DI/InjectorUtils.h"

#include "engine/log/CallbackGuard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace DI {

std::vector<Type> VantorInjectUtils::_injectableTypes;
std::vector<engine::Component*> VantorInjectUtils::_buffer;

void VantorInjectUtils::Scan() {
    _injectableTypes.clear();
    const Type component = Type::Of<engine::Component>();
    for (const InjectableClass& entry : InjectableClass::All())
        if (entry.Base() == component && !entry.Methods().empty()) _injectableTypes.push_back(entry.Class());
}

void VantorInjectUtils::InjectRoot(Container& container, engine::GameObject& object) {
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

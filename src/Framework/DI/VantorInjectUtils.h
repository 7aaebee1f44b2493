#pragma once

#include "Framework/DI/Type.h"

#include <vector>

namespace engine {
class Component;
class GameObject;
class Scene;
} // namespace engine

namespace DI {

class Container;

/// Injects object hierarchies and whole scenes. The set of injectable component classes is taken
/// once, after the game's code is registered (Scan), from the classes that registered inject methods.
class VantorInjectUtils {
public:
    /// Fills the injectable set from the registry: every class injected through engine::Component
    /// that has inject methods, its own or inherited from a registered base. Runs once per start,
    /// from the engine's code-loaded hook; a later call rescans.
    static void Scan();
    /// The component classes with inject methods, in registration order.
    static const std::vector<Type>& InjectableTypes() { return _injectableTypes; }

    /// For each injectable class in order, injects every component of that class on `object` and
    /// its descendants, inactive ones included, in hierarchy order. A component is thus injected
    /// once per class of the set it is an instance of. Each injection runs in its own guard: an
    /// error is logged as an exception and the next component proceeds. Started from inside an
    /// inject method (the pass reuses one buffer), it injects nothing and throws std::logic_error.
    static void InjectRoot(Container& container, engine::GameObject& object);
    /// InjectRoot for every root object of `scene`, in the scene's order.
    static void InjectScene(Container& container, engine::Scene& scene);

private:
    static std::vector<Type> _injectableTypes;
    static std::vector<engine::Component*> _buffer;
    static bool _injecting;
};

} // namespace DI

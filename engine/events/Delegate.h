#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <type_traits>

namespace engine {

/// One comparable handler: a member function bound to its object, or a free function. Two delegates
/// are equal when they call the same function on the same object, which is what lets a
/// MulticastDelegate remove a handler by naming it again. A delegate bound to a component never
/// calls it once the component has been deleted.
template <class... Args> class Delegate {
public:
    /// `Method` of `target`; the caller keeps `target` alive, or it is a component.
    template <auto Method, class T> static Delegate Bind(T& target) {
        Delegate delegate;
        delegate._target = &target;
        delegate._call = &CallMember<Method, T>;
        if constexpr (std::is_base_of_v<Component, T>) {
            delegate._life = static_cast<Component&>(target).GetWeak().Token();
            delegate._boundToComponent = true;
        }
        return delegate;
    }
    /// A free (or static member) function.
    template <auto Function> static Delegate Bind() {
        Delegate delegate;
        delegate._call = &CallFree<Function>;
        return delegate;
    }

    /// False once the component it is bound to has been deleted.
    bool IsAlive() const { return !_boundToComponent || !_life.expired(); }
    /// Calls the handler unless its component is gone.
    void Invoke(Args... args) const {
        if (IsAlive()) _call(_target, args...);
    }

    bool operator==(const Delegate& other) const { return _target == other._target && _call == other._call; }

private:
    using Call = void (*)(void*, Args...);

    template <auto Method, class T> static void CallMember(void* target, Args... args) {
        (static_cast<T*>(target)->*Method)(args...);
    }
    template <auto Function> static void CallFree(void*, Args... args) { Function(args...); }

    void* _target = nullptr;
    Call _call = nullptr;
    std::weak_ptr<const bool> _life;
    bool _boundToComponent = false;
};

} // namespace engine

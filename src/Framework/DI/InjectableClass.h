#pragma once

#include "Framework/DI/InjectorUtils.h"
#include "Framework/DI/ObjectRef.h"
#include "Framework/DI/Type.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace DI {

class Container;

/// The registry of inject-marked methods, and one entry of it: a class, how to tell that an object is
/// an instance of it, and its own inject methods (not inherited ones: each base registers its own, and
/// injecting an object runs the methods of every registered class it is an instance of). A class that
/// only inherits its methods is registered too, so that the injection scan takes it (DerivesFrom tells
/// what it inherits). The game lists its classes once, in RegisterGame():
///
///     DI::InjectableClass::Register<Game::Gate, engine::Component>().Method("Initialize", &Game::Gate::Initialize);
///     DI::InjectableClass::Register<Game::ArrowTower, engine::Component>();   // inherits its methods only
///
/// The second argument is the polymorphic base through which its objects are injected: the instance test
/// is a dynamic_cast from it, so `InjectorUtils::Inject(container, someComponent)` with an
/// `engine::Component&` finds every registered class the component is an instance of; a component passed
/// as its own class instead matches only through the DI::BaseClasses it declares. Leaving the base out
/// makes the class its own base: for plain objects, injected as themselves (or as a class whose declared
/// DI::BaseClasses reach it), such as those a type-based singleton creates.
/// Registering a class again starts its entry afresh, so running the registration list twice is harmless.
/// Registration happens before use.
class InjectableClass {
public:
    /// One inject method: its name ("Initialize" mostly) and how to call it on an instance of the class,
    /// resolving its parameters from the container; `className` names the object in error messages.
    struct InjectMethod {
        std::string Name;
        std::function<void(Container& container, void* instance, const std::string& className)> Invoke;
    };

    /// Adds T's inject methods and its inject constructor to T's entry.
    template <class T> class Registration {
    public:
        /// Marks T's own public method `method` as an inject method named `name`. Its parameters are
        /// pointers or references (const or not) to classes, each resolved from the container; a
        /// `Container&` receives the injecting container. The result is ignored.
        template <class R, class... Params> Registration& Method(std::string name, R (T::*method)(Params...));
        /// Marks T's constructor taking Params (pointers or references, as above) as the one that
        /// InjectorUtils::BuildInstance uses; one per class, a later call replaces it.
        template <class... Params> Registration& Constructor();

    private:
        friend class InjectableClass;
        explicit Registration(InjectableClass& entry) : _entry(&entry) {}
        InjectableClass* _entry;
    };

    /// T's entry, emptied if it existed. Base is T itself or a polymorphic base of T.
    template <class T, class Base = T> static Registration<T> Register();
    /// Every registered class, in registration order.
    static const std::deque<InjectableClass>& All();
    /// The entry of exactly `type`, or null.
    static const InjectableClass* Find(const Type& type);

    const Type& Class() const { return _class; }
    /// The type objects are injected through (see the registry's description).
    const Type& Base() const { return _base; }
    const std::vector<InjectMethod>& Methods() const { return _methods; }
    /// The address of `obj`'s part of this class, or null when `obj` is not an instance of it.
    void* InstanceOf(const ObjectRef& obj) const;
    /// Whether this class is `other`'s class or derives from it publicly and unambiguously, and so
    /// inherits its inject methods.
    bool DerivesFrom(const InjectableClass& other) const { return other._catchesPointer(_throwPointer); }
    bool IsInstance(const ObjectRef& obj) const { return InstanceOf(obj) != nullptr; }
    bool HasConstructor() const { return static_cast<bool>(_constructor); }
    /// A new instance made with the inject constructor; throws std::runtime_error "Could not resolve ..."
    /// (the constructor named like the class) when a parameter cannot be resolved.
    std::shared_ptr<void> Construct(Container& container) const;

private:
    using BaseCast = void* (*)(void*);
    using PointerThrow = void (*)();
    using PointerCatch = bool (*)(PointerThrow);
    /// How the class is told apart: a cast from its base, and the pointer it throws and catches.
    struct Identity {
        BaseCast FromBase;
        PointerThrow ThrowPointer;
        PointerCatch CatchesPointer;
    };
    using Constructing =
        std::function<std::shared_ptr<void>(Container&, const std::string& className, const std::string& name)>;

    InjectableClass(Type cls, Type base, const Identity& identity);
    static std::deque<InjectableClass>& Entries();
    static InjectableClass& Renew(Type cls, Type base, const Identity& identity);
    template <class... Params>
    static std::tuple<Params...> FillArgs(Container& container, const std::string& className, const std::string& name) {
        return InjectorUtils::FillArgs<Params...>(container, className, name);
    }

    Type _class;
    Type _base;
    BaseCast _fromBase;
    PointerThrow _throwPointer;
    PointerCatch _catchesPointer;
    std::vector<InjectMethod> _methods;
    Constructing _constructor;
};

template <class T, class Base> InjectableClass::Registration<T> InjectableClass::Register() {
    static_assert(std::is_same_v<T, Base> || (std::is_polymorphic_v<Base> && std::is_base_of_v<Base, T>),
                  "A class is injected as itself or through one of its polymorphic bases");
    Identity identity;
    identity.FromBase = [](void* base) -> void* {
        if constexpr (std::is_same_v<T, Base>) return base;
        else return dynamic_cast<T*>(static_cast<Base*>(base));
    };
    // C++ cannot list a class's bases at run time, but a handler for A* catches a thrown B* exactly when
    // B is A or derives from it publicly and unambiguously: that is how a class learns what it inherits.
    identity.ThrowPointer = [] { throw static_cast<T*>(nullptr); };
    identity.CatchesPointer = [](PointerThrow thrower) {
        try {
            thrower();
        } catch (T*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    };
    return Registration<T>(Renew(Type::Of<T>(), Type::Of<Base>(), identity));
}

template <class T>
template <class R, class... Params>
InjectableClass::Registration<T>& InjectableClass::Registration<T>::Method(std::string name,
                                                                           R (T::*method)(Params...)) {
    std::string methodName = name;
    _entry->_methods.push_back(
        {std::move(name), [method, methodName](Container& container, void* instance, const std::string& className) {
             auto args = FillArgs<Params...>(container, className, methodName);
             std::apply(
                 [&](auto&&... arg) { (static_cast<T*>(instance)->*method)(std::forward<decltype(arg)>(arg)...); },
                 std::move(args));
         }});
    return *this;
}

template <class T>
template <class... Params>
InjectableClass::Registration<T>& InjectableClass::Registration<T>::Constructor() {
    static_assert(std::is_constructible_v<T, Params...>, "T has no constructor taking these parameters");
    _entry->_constructor = [](Container& container, const std::string& className, const std::string& name) {
        auto args = FillArgs<Params...>(container, className, name);
        return std::apply(
            [](auto&&... arg) -> std::shared_ptr<void> {
                return std::make_shared<T>(std::forward<decltype(arg)>(arg)...);
            },
            std::move(args));
    };
    return *this;
}

} // namespace DI

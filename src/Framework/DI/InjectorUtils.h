#pragma once

#include "Framework/DI/Container.h"
#include "Framework/DI/ObjectRef.h"
#include "Framework/DI/Type.h"

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

namespace DI {

class InjectableClass;

/// Method injection: calls an object's inject methods (see InjectableClass) with arguments resolved from a
/// container, and builds the objects of type-based singletons.
class InjectorUtils {
public:
    /// Runs the inject methods of every registered class that `obj` is an instance of (its own class's
    /// and its bases'), in registration order. Each method's parameters are resolved first; one that
    /// cannot be resolved throws std::runtime_error "Could not resolve {0} for {1}.{2} from container {3}"
    /// (the parameter's type, the object's class, the method, the container) and the method is not
    /// called. Errors of a method propagate. A null object throws std::invalid_argument naming "obj".
    static void Inject(Container& container, const ObjectRef& obj);
    /// The same for `obj` seen as T. A component is injected through the base its class registered with:
    /// `Inject(container, component)` with an `engine::Component&`.
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, ObjectRef>) static void Inject(Container& container, T& obj) {
        Inject(container, ObjectRef::To(obj));
    }
    /// Creates a `type` into `instance`: with the class's inject constructor when it registered one
    /// (its parameters resolved as above, no Inject after), otherwise with its parameterless constructor,
    /// stored into `instance` before Inject runs on it, so a failing injection leaves the object created.
    /// A null type throws std::invalid_argument naming "type"; a type without either constructor throws
    /// std::runtime_error.
    static void BuildInstance(Container& container, const Type& type, std::shared_ptr<void>& instance);

private:
    friend class InjectableClass;

    /// One argument per parameter, in order, each resolved from `container`.
    template <class... Params>
    static std::tuple<Params...> FillArgs(Container& container, const std::string& className,
                                          const std::string& methodName);
    template <class Param>
    static Param ResolveArg(Container& container, const std::string& className, const std::string& methodName);
    static void* ResolveAddress(Container& container, const Type& type, const std::string& className,
                                const std::string& methodName);
};

template <class... Params>
std::tuple<Params...> InjectorUtils::FillArgs([[maybe_unused]] Container& container,
                                              [[maybe_unused]] const std::string& className,
                                              [[maybe_unused]] const std::string& methodName) {
    // A braced list evaluates left to right: the first parameter that fails is the one reported.
    return std::tuple<Params...>{ResolveArg<Params>(container, className, methodName)...};
}

template <class Param>
Param InjectorUtils::ResolveArg(Container& container, const std::string& className, const std::string& methodName) {
    using Class = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<Param>>>;
    static_assert((std::is_pointer_v<Param> || std::is_lvalue_reference_v<Param>)&&std::is_class_v<Class>,
                  "An inject parameter is a pointer or a reference to a class");
    void* address = ResolveAddress(container, Type::Of<Class>(), className, methodName);
    if constexpr (std::is_pointer_v<Param>) return static_cast<Class*>(address);
    else return *static_cast<Class*>(address);
}

} // namespace DI

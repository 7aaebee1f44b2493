/*
 * Runs inject methods and builds instances by combining the InjectableClass registry with a
 * container's lookups. Inject walks the registry and invokes the methods of each matching entry;
 * those calls come back to ResolveAddress for every parameter. BuildInstance either constructs
 * with resolved parameters or creates first and then injects.
 */
#include "Framework/DI/InjectorUtils.h"

#include "Framework/DI/InjectableClass.h"

#include <fmt/format.h>

#include <stdexcept>

namespace DI {

void InjectorUtils::Inject(Container& container, const ObjectRef& obj) {
    if (obj.IsNull()) throw std::invalid_argument("Value cannot be null. (Parameter 'obj')");
    const std::string className = obj.Class.RuntimeClassName(obj.Address);
    // Indexes, not iterators: an inject method may register further classes.
    const auto& entries = InjectableClass::All();
    // The size is read again on each pass, so a class registered by an inject method during the
    // loop is appended and still visited.
    for (std::size_t e = 0; e < entries.size(); ++e) {
        void* instance = entries[e].InstanceOf(obj);
        if (!instance) continue;
        const auto& methods = entries[e].Methods();
        for (std::size_t m = 0; m < methods.size(); ++m) methods[m].Invoke(container, instance, className);
    }
}

void InjectorUtils::BuildInstance(Container& container, const Type& type, std::shared_ptr<void>& instance) {
    if (type.IsNull()) throw std::invalid_argument("Value cannot be null. (Parameter 'type')");
    const InjectableClass* entry = InjectableClass::Find(type);
    if (entry && entry->HasConstructor()) {
        instance = entry->Construct(container);
        return;
    }
    instance = type.CreateInstance();
    Inject(container, ObjectRef{instance.get(), type});
}

void* InjectorUtils::ResolveAddress(Container& container, const Type& type, const std::string& className,
                                    const std::string& methodName) {
    std::optional<ObjectRef> obj = container.TryResolve(type);
    // A failed lookup and an object that cannot be seen as `type` both end as null and raise the
    // same error. The adjusted address matters because ResolveArg casts it straight to the
    // parameter's class.
    void* address = obj ? obj->As(type) : nullptr;
    if (!address)
        throw std::runtime_error(fmt::format("Could not resolve {0} for {1}.{2} from container {3}", type.Name(),
                                             className, methodName, container.Name()));
    return address;
}

} // namespace DI

/*
 * Keeps one object in `_obj`, as an address with its class, and hands that same reference to each
 * caller. `_owned` holds a share in the object's lifetime, while a referred component leaves it
 * empty and is watched through `_life`. A resolver made from a type starts with both empty and
 * fills them on the first Resolve.
 */
#include "Framework/DI/SingletonResolver.h"

#include "Framework/DI/InjectorUtils.h"
#include "Framework/DI/Utils.h"

namespace DI {

SingletonResolver::SingletonResolver(Type type, std::vector<Type> contracts) {
    if (type.IsNull()) throw std::invalid_argument("Value cannot be null. (Parameter 'type')");
    _toInstantiate = type;
    Validate(type, std::move(contracts));
}

ObjectRef SingletonResolver::Resolve(const Type&, Container& container) {
    // Must precede the `_obj` test, since `_obj` keeps its old address after the component is
    // deleted.
    if (ReferredObjectIsGone()) return {};
    if (!_obj.IsNull()) return _obj;
    if (_toInstantiate.IsNull()) throw std::runtime_error("Resolver was not initialized");
    try {
        InjectorUtils::BuildInstance(container, _toInstantiate, _owned);
    } catch (...) {
        // Keeps a half-injected object, so the next Resolve returns it instead of building a
        // second.
        if (_owned) _obj = {_owned.get(), _toInstantiate};
        throw;
    }
    _obj = {_owned.get(), _toInstantiate};
    return _obj;
}

void SingletonResolver::Dispose() {
    if (ReferredObjectIsGone()) return;
    if (engine::IDisposable* disposable = _obj.Class.AsDisposable(_obj.Address)) disposable->Dispose();
}

void SingletonResolver::Adopt(ObjectRef obj, std::vector<Type> contracts) {
    _obj = obj;
    Validate(obj.Class, std::move(contracts));
}

void SingletonResolver::Validate(const Type& concrete, std::vector<Type> contracts) {
    _contracts = std::move(contracts);
    if (_contracts.empty()) throw std::invalid_argument("At least one contract is required (Parameter 'contracts')");
    Utils::ValidateContracts(concrete, _contracts);
}

} // namespace DI

#pragma once

#include "Framework/DI/IResolver.h"
#include "Framework/DI/ObjectRef.h"
#include "Framework/DI/Type.h"
#include "engine/scene/Weak.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace DI {

/// Hands out one object for all its contracts: one given at registration, or one created on first use.
/// The contracts are checked against the object's class when the resolver is made (see Utils).
///
/// Ownership is in the constructor's type:
///     std::make_shared<SingletonResolver>(service, std::vector{Type::Of<Service>()})    // shares `service`
///     std::make_shared<SingletonResolver>(component.GetWeakAs<Comp>(), std::vector{Type::Of<Comp>()})  // refers
///     std::make_shared<SingletonResolver>(Type::Of<Service>(), std::vector{...})         // creates and owns
class SingletonResolver : public IResolver {
public:
    /// Hands out `obj`, sharing its ownership: it lives at least as long as this resolver. Its class is
    /// the static type T. Null throws std::invalid_argument naming "obj"; no contract throws
    /// std::invalid_argument "At least one contract is required" naming "contracts"; a contract T does
    /// not implement throws Utils::ContractDefinitionException.
    template <class T> SingletonResolver(std::shared_ptr<T> obj, std::vector<Type> contracts);
    /// Hands out `obj` without owning it, for a component that its object owns. Once the component is
    /// deleted the resolver hands out nothing and its Dispose leaves it alone. A handle to nothing
    /// throws as a null `obj` does; other errors as above.
    template <class T> SingletonResolver(engine::Weak<T> obj, std::vector<Type> contracts);
    /// Creates one `type` on the first Resolve with InjectorUtils::BuildInstance and owns it. A null type
    /// throws std::invalid_argument naming "type"; contracts are checked as above, against `type`.
    SingletonResolver(Type type, std::vector<Type> contracts);

    const std::vector<Type>& Contracts() const override { return _contracts; }
    /// The one object, whatever `type` asks for: the given one, else the created one, else one created now
    /// from the container (std::runtime_error "Resolver was not initialized" when there is neither). Once
    /// created it stays, even when the injection that followed its creation threw. A referred component
    /// that has been deleted resolves to the null reference.
    ObjectRef Resolve(const Type& type, Container& container) override;
    /// Disposes the object when it is an engine::IDisposable and still exists; the resolver keeps
    /// handing it out.
    void Dispose() override;

private:
    bool ReferredObjectIsGone() const { return _referred && _life.expired(); }
    void Adopt(ObjectRef obj, std::vector<Type> contracts);
    void Validate(const Type& concrete, std::vector<Type> contracts);

    std::vector<Type> _contracts;
    ObjectRef _obj;
    std::shared_ptr<void> _owned;
    // Set for a referred component: its object deletes it whenever it likes, the container included.
    bool _referred = false;
    std::weak_ptr<const bool> _life;
    Type _toInstantiate;
};

template <class T> SingletonResolver::SingletonResolver(std::shared_ptr<T> obj, std::vector<Type> contracts) {
    if (!obj) throw std::invalid_argument("Value cannot be null. (Parameter 'obj')");
    _owned = obj;
    Adopt(ObjectRef::To(*obj), std::move(contracts));
}

template <class T> SingletonResolver::SingletonResolver(engine::Weak<T> obj, std::vector<Type> contracts) {
    if (!obj) throw std::invalid_argument("Value cannot be null. (Parameter 'obj')");
    _referred = true;
    _life = obj.Token();
    Adopt(ObjectRef::To(*obj.Get()), std::move(contracts));
}

} // namespace DI

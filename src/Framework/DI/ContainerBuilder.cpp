/*
 * Gathers resolvers, then indexes them by contract, extends the target container with them and
 * resolves each one.
 */
#include "Framework/DI/ContainerBuilder.h"

#include "Framework/DI/Container.h"
#include "Framework/DI/DisposableCollection.h"

#include <stdexcept>

namespace DI {

void ContainerBuilder::Add(std::shared_ptr<IResolver> resolver) {
    if (!resolver) throw std::invalid_argument("Value cannot be null. (Parameter 'resolver')");
    _descriptors.push_back(std::move(resolver));
}

void ContainerBuilder::Build(Container& target) {
    auto disposables = std::make_shared<DisposableCollection>();
    Container::ResolverMap resolvers;
    for (const auto& resolver : _descriptors) {
        disposables->Add(resolver);
        // A resolver added once with two contracts lands in two lists here, but only once in
        // `disposables`.
        for (const Type& contract : resolver->Contracts()) resolvers[contract].push_back(resolver);
    }
    target.Extend(std::move(resolvers), disposables);
    // This follows Extend so that `target` already holds every contract, including later ones,
    // when the first resolver receives it.
    for (const auto& resolver : _descriptors) resolver->Resolve(Type(), target);
}

} // namespace DI

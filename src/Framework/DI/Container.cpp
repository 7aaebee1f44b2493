/*
 * Keeps a list of resolvers for each contract type and answers a request with the last in the
 * list. CopyFrom seeds a container from another, and Extend then appends registrations that take
 * precedence over the copied ones. Disposables are kept apart from the registrations, so Dispose
 * leaves lookups working.
 */
#include "Framework/DI/Container.h"

#include "engine/log/CallbackGuard.h"

#include <fmt/format.h>

#include <stdexcept>

namespace DI {

Container::Container(std::string name) : _name(std::move(name)) {}

void Container::CopyFrom(const Container& other) {
    // The assignment replaces the whole list, so copying after Extend would drop this container's
    // own registrations of the same contract.
    for (const auto& [contract, resolvers] : other._resolvers) _resolvers[contract] = resolvers;
}

void Container::Extend(ResolverMap resolvers, std::shared_ptr<engine::IDisposable> disposable) {
    // Checked before the map is touched, so a null leaves the container unchanged.
    if (!disposable) throw std::invalid_argument("Value cannot be null. (Parameter 'disposable')");
    for (auto& [contract, added] : resolvers) {
        if (added.empty()) continue;
        // With [A] present and [B, C] added the list becomes [A, B, C], and C resolves from then
        // on.
        auto existing = _resolvers.find(contract);
        if (existing == _resolvers.end()) _resolvers.emplace(contract, std::move(added));
        else existing->second.insert(existing->second.end(), added.begin(), added.end());
    }
    _disposables.push_back(std::move(disposable));
}

namespace {

// A resolver whose object is gone (a referred component that was deleted) resolves nothing.
std::optional<ObjectRef> ObjectOf(IResolver& resolver, const Type& type, Container& container) {
    ObjectRef obj = resolver.Resolve(type, container);
    if (obj.IsNull()) return std::nullopt;
    return obj;
}

} // namespace

std::optional<ObjectRef> Container::TryResolve(const Type& type) {
    if (type == Type::Of<Container>()) return ObjectRef::To(*this);
    // A resolver found for the exact type has the final word: if its object is gone the result is
    // nothing, and the generic definition below is not tried.
    if (auto resolver = TryGetResolver(type)) return ObjectOf(*resolver, type, *this);
    if (type.IsConstructedGenericType()) {
        if (auto resolver = TryGetResolver(type.GenericTypeDefinition())) return ObjectOf(*resolver, type, *this);
    }
    return std::nullopt;
}

std::shared_ptr<IResolver> Container::TryGetResolver(const Type& type) const {
    auto found = _resolvers.find(type);
    if (found == _resolvers.end() || found->second.empty()) return nullptr;
    return found->second.back();
}

void Container::Dispose() {
    // Taken out first, so a disposable that reaches back into this container finds nothing left to dispose.
    auto disposables = std::move(_disposables);
    _disposables.clear();
    for (const auto& disposable : disposables) {
        engine::CallbackGuard::Run([&] { return fmt::format("Dispose of container {}", _name); },
                                   [&] { disposable->Dispose(); });
    }
}

} // namespace DI

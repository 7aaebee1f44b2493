#pragma once

#include "Framework/DI/IResolver.h"
#include "Framework/DI/ObjectRef.h"
#include "Framework/DI/Type.h"
#include "engine/events/IDisposable.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace DI {

/// Maps contract types to the resolvers that produce their instances. The last registration of a contract
/// resolves it; every container also resolves `Container` to itself.
class Container : public engine::IDisposable {
public:
    /// The registrations of one contract, in registration order; the last one resolves.
    using ResolverList = std::vector<std::shared_ptr<IResolver>>;
    using ResolverMap = std::unordered_map<Type, ResolverList>;

    /// An empty container: "Root" for the root, the scene's or the object's name otherwise.
    explicit Container(std::string name);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Every registration, by contract.
    const ResolverMap& Resolvers() const { return _resolvers; }

    /// Takes a snapshot of `other`'s registrations: each of its contracts gets its own copy of `other`'s
    /// list here (the same resolvers, in the same order), replacing what this container had for it.
    /// What `other` registers later is not seen; its disposables are not copied.
    void CopyFrom(const Container& other);
    /// Appends each list of `resolvers` after this container's registrations of that contract (empty lists
    /// add nothing), then takes `disposable` to dispose in Dispose. A null `disposable` throws
    /// std::invalid_argument naming "disposable".
    void Extend(ResolverMap resolvers, std::shared_ptr<engine::IDisposable> disposable);

    /// The instance for `type`: this container when `type` is Container; else what the last registration
    /// of `type` resolves; else, for a constructed generic type, what the last registration of its generic
    /// definition resolves when asked with `type` itself; else nothing. A registration whose object no
    /// longer exists resolves nothing. Errors of a resolver propagate.
    std::optional<ObjectRef> TryResolve(const Type& type);
    /// The last registration of `type`, or null.
    std::shared_ptr<IResolver> TryGetResolver(const Type& type) const;

    /// TryResolve for T; false and null also when what resolves is not a T.
    template <class T> bool TryResolve(T*& result);
    /// TryResolve for T; throws std::runtime_error "Could not resolve {0}" (T's name) when it fails.
    template <class T> void Resolve(T*& result);
    /// The same, returning the instance.
    template <class T> T& Resolve();

    /// Disposes what each build added, in build order, each inside its own guard: an error is logged as an
    /// exception and the next one proceeds. The registrations stay, so the container still resolves;
    /// a second Dispose does nothing.
    void Dispose() override;

private:
    std::string _name;
    std::vector<std::shared_ptr<engine::IDisposable>> _disposables;
    ResolverMap _resolvers;
};

template <class T> bool Container::TryResolve(T*& result) {
    std::optional<ObjectRef> obj = TryResolve(Type::Of<T>());
    result = obj ? obj->As<std::remove_cv_t<T>>() : nullptr;
    return result != nullptr;
}

template <class T> void Container::Resolve(T*& result) {
    if (!TryResolve(result)) throw std::runtime_error(fmt::format("Could not resolve {0}", Type::Of<T>().Name()));
}

template <class T> T& Container::Resolve() {
    T* result = nullptr;
    Resolve(result);
    return *result;
}

} // namespace DI

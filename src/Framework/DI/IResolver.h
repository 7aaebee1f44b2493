#pragma once

#include "Framework/DI/ObjectRef.h"
#include "Framework/DI/Type.h"
#include "engine/events/IDisposable.h"

#include <vector>

namespace DI {

class Container;

/// Produces the instance behind one or more contracts of a container. Disposing a resolver lets go of
/// what it produced (see SingletonResolver).
class IResolver : public engine::IDisposable {
public:
    /// The types a user may ask a container for to reach this resolver; never empty.
    virtual const std::vector<Type>& Contracts() const = 0;
    /// The instance. `type` is the type asked for: a contract, a constructed generic type whose generic
    /// definition is a contract, or the null type when a build resolves every registration eagerly.
    virtual ObjectRef Resolve(const Type& type, Container& container) = 0;
};

} // namespace DI

#pragma once

#include "Framework/DI/IResolver.h"

#include <memory>
#include <vector>

namespace DI {

class Container;

/// Collects the resolvers that installers register and adds them to a container in one step.
class ContainerBuilder {
public:
    /// Registers `resolver` under each of its contracts; null throws std::invalid_argument naming "resolver".
    void Add(std::shared_ptr<IResolver> resolver);
    /// Extends `target` with every registration (a later one of a contract wins over an earlier one and
    /// over `target`'s own), hands `target` one DisposableCollection of them to dispose, then resolves each
    /// registration once, in the order added, so a type-based singleton is created here. Nothing is
    /// caught: a failing resolution leaves `target` extended and skips the remaining ones. Once per builder.
    void Build(Container& target);

private:
    std::vector<std::shared_ptr<IResolver>> _descriptors;
};

} // namespace DI

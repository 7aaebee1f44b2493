#pragma once

namespace DI {

class Container;

/// A component that takes its container directly, after method injection.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Container& container) = 0;
};

} // namespace DI

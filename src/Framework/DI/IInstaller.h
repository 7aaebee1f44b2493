#pragma once

namespace DI {

class ContainerBuilder;

/// A component that adds its registrations to a builder before a container is built.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(ContainerBuilder& builder) = 0;
};

} // namespace DI

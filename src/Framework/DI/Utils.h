#pragma once

#include "Framework/DI/Type.h"

#include <stdexcept>
#include <vector>

namespace DI {

/// Checks shared by the container's registrations.
class Utils {
public:
    /// A registration names a contract that its class does not implement:
    /// "Type {0} does not implement contract {1}", both namespace-qualified.
    class ContractDefinitionException : public std::runtime_error {
    public:
        ContractDefinitionException(const Type& concrete, const Type& contract);
    };

    /// Throws ContractDefinitionException for the first contract, in order, that `concrete` is not
    /// assignable to (see Type::IsAssignableFrom and DI::BaseClasses).
    static void ValidateContracts(const Type& concrete, const std::vector<Type>& contracts);
};

} // namespace DI

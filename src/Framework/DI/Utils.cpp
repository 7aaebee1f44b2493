/*
 * Compares a registration's class with its contracts through the declared bases, so a C++ base
 * missing from those declarations counts as not implemented.
 */
#include "Framework/DI/Utils.h"

#include <fmt/format.h>

namespace DI {

Utils::ContractDefinitionException::ContractDefinitionException(const Type& concrete, const Type& contract)
    : std::runtime_error(fmt::format("Type {0} does not implement contract {1}", concrete.Name(), contract.Name())) {}

void Utils::ValidateContracts(const Type& concrete, const std::vector<Type>& contracts) {
    // An empty list passes.
    for (const Type& contract : contracts)
        if (!contract.IsAssignableFrom(concrete)) throw ContractDefinitionException(concrete, contract);
}

} // namespace DI

/*
 * Keeps the root container in a function-local static, created empty on the first call that needs
 * it.
 */
#include "Framework/DI/DICore.h"

namespace DI {

const std::shared_ptr<Container>& DICore::Root() { return RootSlot(); }

void DICore::SetRoot(std::shared_ptr<Container> root) { RootSlot() = std::move(root); }

std::shared_ptr<Container>& DICore::RootSlot() {
    static std::shared_ptr<Container> root;
    return root;
}

} // namespace DI

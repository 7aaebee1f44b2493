#pragma once

#include "Framework/DI/Container.h"

#include <memory>

namespace DI {

/// Holds the application's root container, from which every scene and object container copies its
/// registrations.
class DICore {
public:
    /// The root container; null until the composition root sets one named "Root".
    static const std::shared_ptr<Container>& Root();
    /// Replaces the root container; null clears it.
    static void SetRoot(std::shared_ptr<Container> root);

private:
    static std::shared_ptr<Container>& RootSlot();
};

} // namespace DI

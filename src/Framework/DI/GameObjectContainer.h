#pragma once

#include "Framework/Handle.h"

#include "engine/scene/Component.h"

#include <memory>

namespace DI {

class Container;

/// Builds a container for the object it sits on: the object's installers register into it on top
/// of a copy of the root's registrations, and the object's hierarchy is injected from it. While a
/// loan is active (TempSetContainer) it uses the lent container instead of making its own.
class GameObjectContainer : public engine::Component {
public:
    /// Lends `container` to every object container that starts until the returned handle is
    /// disposed; `allowDispose` lets a borrower dispose it when destroyed. A second loan replaces
    /// the first; disposing either handle ends the loan.
    [[nodiscard]] static std::unique_ptr<Framework::Handle> TempSetContainer(std::shared_ptr<Container> container,
                                                                             bool allowDispose = false);
    /// The container built or borrowed at the creation step; null before it.
    const std::shared_ptr<Container>& GetContainer() const { return _container; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Container> _container;
    bool _dispose = false;
    static std::shared_ptr<Container> _owner;
    static bool _allowDispose;
};

} // namespace DI

#pragma once

#include "Framework/Handle.h"

#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace DI {

class Container;

/// Builds a container for its scene and injects the whole scene, inactive objects included, before
/// any other component of the scene runs its creation step (it has the lowest execution order).
/// The scene's installers register into it on top of a copy of the root's registrations.
class SceneContainer : public engine::Component {
public:
    static constexpr int Order = -9999;
    int ExecutionOrder() const override { return Order; }

    /// The container's name; empty before the creation step has made one.
    std::optional<std::string> ContainerName() const;
    const std::shared_ptr<Container>& GetContainer() const { return _container; }
    /// The same loan as GameObjectContainer's, for scene containers.
    [[nodiscard]] static std::unique_ptr<Framework::Handle> TempSetContainer(std::shared_ptr<Container> container,
                                                                             bool allowDispose = false);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _dispose = false;
    std::shared_ptr<Container> _container;
    static std::shared_ptr<Container> _owner;
    static bool _allowDispose;
};

} // namespace DI

#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Transform;
}

/// Something that shows its damage as floating numbers: it tells of every hit and where it stands.
class IDisplayDamage {
public:
    using DamageListener = std::function<void(float)>;

    virtual ~IDisplayDamage() = default;

    /// Calls `listener` with the damage of every hit from now on; the id removes it.
    virtual std::uint64_t AddOnDamageTaken(DamageListener listener) = 0;
    virtual void RemoveOnDamageTaken(std::uint64_t id) = 0;
    /// Where the numbers are shown.
    virtual engine::Transform& GetTransform() = 0;
};

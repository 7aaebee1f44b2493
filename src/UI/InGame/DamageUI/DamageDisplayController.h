#pragma once

#include "UI/InGame/DamageUI/GraphicType.h"

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace UI {

class SceneGraphicElement;
class VisualScreenGraphicElementsHolder;

/// The match's floating numbers: one pool of elements per graphic type, created lazily up to the
/// type's maximum and reused, never destroyed while the scene lasts. A request plays a free
/// element, or, at the maximum, restarts the one of that type taken longest ago. Users find it by
/// searching the scene; elements are children of its object.
class DamageDisplayController : public engine::Component {
public:
    /// Scene data: the models; a holder that failed to load (null) makes every request an error.
    /// Set before the first request: it starts the pools afresh.
    void SetElementDataHolder(const VisualScreenGraphicElementsHolder* holder);

    /// Plays an element of `type` at the target's world position showing `text`; an empty text
    /// keeps the element's previous text. A type without a model, or a pool that has no element to
    /// give, logs an error and shows nothing.
    void RequestGraphicElement(engine::Transform& target, GraphicType type, const std::string& text);
    /// The same at a world position.
    void RequestGraphicElement(engine::Vector2 position, GraphicType type, const std::string& text);

    /// Elements playing, in the order they were taken.
    std::vector<SceneGraphicElement*> InUseElements() const;
    /// Free elements of `type`, head of the queue first.
    std::vector<SceneGraphicElement*> FreeElements(GraphicType type) const;
    int SpawnedCount(GraphicType type) const;

protected:
    /// One empty queue and a count of 0 per model.
    void OnCreate() override;

private:
    using ElementHandle = engine::Weak<SceneGraphicElement>;

    void ResetPools();
    bool HasPool(GraphicType type) const;
    /// Leaves at least one free element of `type` when the pool can give one.
    void MakeAvailable(GraphicType type);
    void CreateElement(GraphicType type);
    void RecycleOldest(GraphicType type);
    void HandleElementEnded(SceneGraphicElement& element);
    std::deque<ElementHandle>& FreeQueue(int type) { return _freeElemets[static_cast<std::size_t>(type)]; }

    const VisualScreenGraphicElementsHolder* _elementDataHolder = nullptr;
    std::vector<ElementHandle> _inUseElements;
    std::vector<std::deque<ElementHandle>> _freeElemets;
    std::vector<int> _spawnedElementsCount;
};

} // namespace UI

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>

namespace engine {
class GameObject;
class RigImage;
class Text;
} // namespace engine
class EnemyTag;

/// One card of the wave panel: the portrait of an enemy kind and how many of it are left.
class EnemyCardController : public engine::Component {
public:
    /// The colour property of an enemy's material that tints its portrait; white when unset.
    static constexpr const char* PortraitColorProperty = "_Color";

    /// The kind this card counts; cards compare it with each gone enemy's tag by identity.
    const ::EnemyTag* EnemyTag = nullptr;

    /// Scene data: the portrait, the count label, the picture shown once the kind is done and the
    /// count's backdrop (any may be null).
    void SetReferences(engine::RigImage* skeletonGraphic, engine::Text* countText, engine::GameObject* completionImage,
                       engine::GameObject* textCircle);
    /// How far below the card's top the portrait starts, for air and for ground kinds.
    void SetPortraitOffsets(float flyingYPosition, float groundYPosition);

    /// Shows the kind of the enemy template at `prefab` with `count` left. An unknown template is
    /// logged and leaves the card without portrait or tag.
    void SetCard(const std::string& prefab, int count);
    /// One of the kind is gone: the count goes down (on below 0 too); at exactly 0 the card shows
    /// the kind done.
    void EnemeyDied();

    int Count() const { return _count; }

private:
    void ShowCount();

    engine::Weak<engine::RigImage> _skeletonGraphic;
    engine::Weak<engine::Text> _countText;
    float _flyingYPosition = 50;
    float _groundYPosition = 15;
    engine::Weak<engine::GameObject> _completionImage;
    engine::Weak<engine::GameObject> _textCircle;
    int _count = 0;
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class ClipPlayer;
class MaterialProperties;
} // namespace engine

/// Shows an enemy's hit flash: while the "_Black" colour of the material on its object is white,
/// the clip player there plays the white variant of its clip ("Walk_Black" for "Walk") at the same
/// point of the stride; when the colour turns back, the plain clip takes over again.
class HitFlashClipSwitch : public engine::Component {
public:
    /// The suffix of a clip's white variant.
    static constexpr const char* FlashSuffix = "_Black";

protected:
    /// After the flash's timed calls of the frame, before drawing.
    void LateUpdate() override;

private:
    // Looked up once found: every enemy asks every frame, and a search of the object's
    // components each time showed in a full board's frame.
    engine::MaterialProperties* Material();
    engine::ClipPlayer* Player();

    engine::Weak<engine::MaterialProperties> _material;
    engine::Weak<engine::ClipPlayer> _player;
};

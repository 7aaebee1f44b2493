/*
 * Each frame compares the material's flash colour with the suffix of the playing clip and switches
 * clips only where the two disagree, so no separate flash flag has to be kept.
 */
#include "Game/Grid/HitFlashClipSwitch.h"

#include "Game/Grid/Enemy.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/GameObject.h"

#include <string>

engine::MaterialProperties* HitFlashClipSwitch::Material() {
    if (!_material) _material = engine::WeakOf(GetGameObject().GetComponent<engine::MaterialProperties>());
    return _material.Get();
}

engine::ClipPlayer* HitFlashClipSwitch::Player() {
    if (!_player) _player = engine::WeakOf(GetGameObject().GetComponent<engine::ClipPlayer>());
    return _player.Get();
}

void HitFlashClipSwitch::LateUpdate() {
    engine::MaterialProperties* material = Material();
    engine::ClipPlayer* player = Player();
    if (!material || !player || player->CurrentClip().empty()) return;
    const bool flashing = material->GetColor(Enemy::BlackProperty, engine::Color::Black()).r > 0.5f;
    const std::string& clip = player->CurrentClip();
    const bool showsFlash = clip.ends_with(FlashSuffix);
    if (flashing == showsFlash) return;
    // "Walk_Black" has 10 characters and the suffix 6, so the first 4, "Walk", remain. The copy
    // also keeps the name independent of the player's own string during the switch.
    const std::string plain = showsFlash ? clip.substr(0, clip.size() - std::string(FlashSuffix).size()) : clip;
    player->SwitchClip(flashing ? plain + FlashSuffix : plain);
}

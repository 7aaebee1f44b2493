/*
 * Drives a card that shows one kind of enemy and how many of it are left. SetCard stores the count
 * and fills the portrait from the looks that ReadTemplate finds in the enemy's template; each call
 * of EnemeyDied then lowers the count until the card switches to its completed state. The
 * interface parts are held weakly and tested at each use, so a card with some parts absent still
 * works with the rest. SetReferences and SetPortraitOffsets must come before SetCard, which
 * applies their values at once and does not revisit them.
 */
#include "UI/InGame/EnemyCardController.h"

#include "Game/Grid/Enemy.h"

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/log/Log.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RigImage.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace {

using engine::WeakOf;

/// What a card shows of an enemy template, read from a copy of it that never enters a scene.
struct EnemyLooks {
    const ::EnemyTag* Tag = nullptr;
    EnemyType Type = EnemyType::Ground;
    const engine::AnimationSet* Animation = nullptr;
    std::string Clip;
    engine::Color Tint = engine::Color::White();
};

std::optional<EnemyLooks> ReadTemplate(engine::Engine& engine, const std::string& prefab) {
    const engine::TemplateRegistry::Builder* builder = engine.Templates().Find(prefab);
    if (!builder) return std::nullopt;
    // The builder fills a temporary object that is destroyed on return, so the looks must not keep
    // a pointer to anything the copy itself owns.
    engine::GameObject copy(prefab);
    (*builder)(copy);
    EnemyLooks looks;
    // A template without an Enemy keeps the defaults: no tag and the ground type.
    if (const Enemy* enemy = copy.GetComponent<Enemy>()) {
        looks.Tag = enemy->GetEnemyTag();
        looks.Type = enemy->GetEnemyType();
    }
    if (const auto* player = copy.GetComponentInChildren<engine::ClipPlayer>(true)) {
        looks.Animation = player->GetAnimationSet();
        looks.Clip = player->CurrentClip();
        if (const auto* material = player->GetGameObject().GetComponent<engine::MaterialProperties>())
            looks.Tint = material->GetColor(EnemyCardController::PortraitColorProperty);
    }
    return looks;
}

} // namespace

void EnemyCardController::SetReferences(engine::RigImage* skeletonGraphic, engine::Text* countText,
                                        engine::GameObject* completionImage, engine::GameObject* textCircle) {
    _skeletonGraphic = WeakOf(skeletonGraphic);
    _countText = WeakOf(countText);
    // Null is accepted for either object and leaves an empty handle.
    _completionImage = completionImage ? completionImage->GetWeak() : engine::Weak<engine::GameObject>{};
    _textCircle = textCircle ? textCircle->GetWeak() : engine::Weak<engine::GameObject>{};
}

void EnemyCardController::SetPortraitOffsets(float flyingYPosition, float groundYPosition) {
    _flyingYPosition = flyingYPosition;
    _groundYPosition = groundYPosition;
}

void EnemyCardController::SetCard(const std::string& prefab, int count) {
    _count = count;
    // The count is shown before the template is looked up, so a card with an unknown template
    // still counts down.
    ShowCount();
    const std::optional<EnemyLooks> looks = ReadTemplate(EngineRef(), prefab);
    if (!looks) {
        engine::Log::ErrorF("The wave panel's card cannot show '{0}': no such enemy template", prefab);
        // Clears the tag of an enemy the card may have shown before.
        EnemyTag = nullptr;
        return;
    }
    EnemyTag = looks->Tag;
    engine::RigImage* portrait = _skeletonGraphic.Get();
    if (!portrait) return;
    portrait->SetColor(looks->Tint);
    portrait->SetAnimationSet(looks->Animation);
    // The clip is started after its animation set is in place, because its name is looked up in
    // that set.
    if (looks->Animation && !looks->Clip.empty()) portrait->Play(looks->Clip);
    engine::RectTransform& rect = portrait->GetRectTransform();
    const float top = looks->Type == EnemyType::Ground ? _groundYPosition : _flyingYPosition;
    // Only the vertical part changes, with the sign turned: a setting of 40 gives an offset of
    // -40.
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

void EnemyCardController::EnemeyDied() {
    _count -= 1;
    ShowCount();
    // The switch happens exactly when the count reaches 0: a card set to 3 changes on the third
    // death.
    if (_count != 0) return;
    if (engine::GameObject* done = _completionImage.Get()) done->SetActive(true);
    if (engine::GameObject* circle = _textCircle.Get()) circle->SetActive(false);
    if (engine::RigImage* portrait = _skeletonGraphic.Get()) portrait->GetGameObject().SetActive(false);
}

void EnemyCardController::ShowCount() {
    if (engine::Text* text = _countText.Get()) text->SetText(std::to_string(_count));
}

/*
 * Rewrites a text label from the enemy's current and maximum health, once at start and again on
 * each damage event. The damage amount is ignored, because both numbers are read from the enemy
 * itself.
 */
#include "Game/Grid/EnemyHealthBarText.h"

#include "Game/Grid/Enemy.h"
#include "Utility/FloatText.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void EnemyHealthBarText::SetText(engine::Text* text) {
    _text = text ? text->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>();
}

void EnemyHealthBarText::OnStart() {
    Enemy* enemy = GetGameObject().GetComponentInParent<Enemy>();
    if (!enemy) {
        engine::Log::ErrorF("The health label '{}' has no enemy above it", GetGameObject().Name());
        return;
    }
    _enemy = enemy->GetWeakAs<Enemy>();
    enemy->OnDamageTaken.Subscribe(*this, [this](float) { Write(); });
    Write();
}

void EnemyHealthBarText::Write() {
    Enemy* enemy = _enemy.Get();
    engine::Text* text = _text.Get();
    // Either handle may be empty, for instance when SetText was given null; the label is then left
    // as it is.
    if (!enemy || !text) return;
    text->SetText(FloatText(enemy->CurrentHealth()) + " / " + FloatText(enemy->MaxHealth()));
}

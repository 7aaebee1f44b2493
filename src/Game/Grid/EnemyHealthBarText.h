#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Text;
}
class Enemy;

/// A label of the enemy's health: "<current> / <maximum>", written before the first frame and
/// after every hit. The killing hit may leave a negative current health on it for that frame.
class EnemyHealthBarText : public engine::Component {
public:
    /// Template data.
    void SetText(engine::Text* text);

protected:
    void OnStart() override;

private:
    void Write();

    engine::Weak<engine::Text> _text;
    engine::Weak<Enemy> _enemy;
};

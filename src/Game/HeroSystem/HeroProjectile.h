#pragma once

#include "Game/HeroSystem/BaseHero.h"

/// A hero that fights from afar; all it does is the common hero's, its attacker throws the shots.
class HeroProjectile : public BaseHero {};

#pragma once

#include "UI/MainMenu/BaseMenuPage.h"

/// A match page the scene tags and fills with what the player sets up before a night; it shows
/// and hides as any page does.
class MiniMenuPrepare : public BaseMenuPage {};

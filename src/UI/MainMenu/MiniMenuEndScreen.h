#pragma once

#include "UI/MainMenu/BaseMenuPage.h"

/// The match's end page: the scene tags it and puts the end screen's controller and content on it;
/// it shows and hides as any page does.
class MiniMenuEndScreen : public BaseMenuPage {};

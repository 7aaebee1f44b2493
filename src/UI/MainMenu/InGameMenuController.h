#pragma once

#include "UI/MainMenu/BaseMenuController.h"

/// The page controller of a match scene (the gameplay page, the end page and the pages between);
/// for now it keeps its pages exactly as the base does.
class InGameMenuController : public BaseMenuController {};

#pragma once

#include "toolkit/QelTouchMenu.h"

// A menu registered like the touch-began menus (priority 0, not swallowing) that keeps the engine menu's
// own answer to touches: the item is selected when the touch lands and fires when it is lifted over it.
class QelMenuPanel : public QelTouchMenu<QelMenuPanel> {};

/*
 * Keeps the start values of the process-wide state in one macro table, so a reset cannot drift
 * from what a new process begins with; a new global needs a row here and an extern in the header.
 */
#include "shell/AppGlobals.h"

// Each global with its static initial value, listed once for the definitions and for resetAppGlobals.
#define APP_GLOBALS(GLOBAL)                    \
    GLOBAL(int, Character_Selection, 1)        \
    GLOBAL(int, LanguageID, 10)                \
    GLOBAL(int, status_sound, 1)               \
    GLOBAL(float, ScalePixels, 100.0f)         \
    GLOBAL(bool, IsScaleWithAnimation, false)  \
    GLOBAL(int, isOpenMore, 0)                 \
    GLOBAL(LanguageSelection*, lng, nullptr)   \
    GLOBAL(LanguageSelection*, lng1, nullptr)  \
    GLOBAL(LanguageSelection*, lng2, nullptr)  \
    GLOBAL(bool, is_main_screen, false)        \
    GLOBAL(bool, MainScreen_Setting_Tag, true) \
    GLOBAL(bool, JoyStick_Open, false)         \
    GLOBAL(bool, JoyStick_Completed, false)    \
    GLOBAL(int, Gift_No, 1)                    \
    GLOBAL(int, I5_Height, 0)                  \
    GLOBAL(int, checkwinsize, 111)

#define DEFINE_GLOBAL(type, name, initial) type name = initial;
// The first row becomes `int Character_Selection = 1;`.
APP_GLOBALS(DEFINE_GLOBAL)
#undef DEFINE_GLOBAL

void resetAppGlobals() {
#define RESET_GLOBAL(type, name, initial) name = initial;
    // The same row now becomes the assignment `Character_Selection = 1;`. The chooser pointers are
    // only set to null, and nothing they pointed at is deleted.
    APP_GLOBALS(RESET_GLOBAL)
#undef RESET_GLOBAL
}

/*
 * Defines the program-wide settings and state with their start values; the code reads and changes
 * them directly, and the language pointers start null.
 */
#include "AppGlobals.h"

int Character_Selection = 1;
int LanguageID = 10;
int status_sound = 1;
float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;
int isOpenMore = 0;
LanguageSelection* lng = nullptr;
LanguageSelection* lng1 = nullptr;
LanguageSelection* lng2 = nullptr;
bool is_main_screen = false;
bool MainScreen_Setting_Tag = true;
bool JoyStick_Open = false;
bool JoyStick_Completed = false;
int Gift_No = 1;
int I5_Height = 0;
int checkwinsize = 111;

#pragma once

// The state the scenes share across the whole process. Every scene is built anew from these; nothing else
// outlives a scene. All of it lives on the engine's main thread.

class LanguageSelection;

static_assert(sizeof(int) == 4 && sizeof(bool) == 1, "the globals are 32-bit ints and one-byte bools");

extern int Character_Selection;      // the chosen patient, 1 to 4
extern int LanguageID;               // the game's language index (10 is English)
extern int status_sound;             // 1 = sound on, 0 = off; not stored
extern float ScalePixels;            // the height, in per cent of the window, the scene is to fill
extern bool IsScaleWithAnimation;    // the next rescale of the scene is animated
extern int isOpenMore;               // 1 while a language chooser is open
extern LanguageSelection* lng;       // the main screen's open chooser
extern LanguageSelection* lng1;      // the surgery scene's open chooser
extern LanguageSelection* lng2;      // patient selection's open chooser
extern bool is_main_screen;          // the host's "more" button belongs on the current screen
extern bool MainScreen_Setting_Tag;  // the main screen's sound button is shown
extern bool JoyStick_Open;           // the zoom layer is open
extern bool JoyStick_Completed;      // the zoom view has been finished
extern int Gift_No;                  // the chosen gift
extern int I5_Height;                // extra vertical offset for tall screens; stays 0
extern int checkwinsize;             // 1 would switch the tall-screen offset on; it stays 111

// Puts every global back to its initial value, as a fresh process has them.
void resetAppGlobals();

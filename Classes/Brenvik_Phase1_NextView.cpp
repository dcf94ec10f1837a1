#include "Brenvik_Phase1.h"

// The next-step popup and the hand-off to the zoom view.

void Brenvik_Phase1::NextViewPanel_Create() {}

void Brenvik_Phase1::NextViewPanel_Popup() {}

void Brenvik_Phase1::fun_NextView_Close(engine::Ref*) {}

void Brenvik_Phase1::fun_NextView_BTN(engine::Ref*) {}

void Brenvik_Phase1::fun_Next_View_Bg(engine::Ref*) {}

void Brenvik_Phase1::JOYSTICKVIEW_CALL() {}

void Brenvik_Phase1::JOYSTICKVIEW_CLOSE(float) {}

#include "Brenvik_Phase1.h"

// The tool panel's pages and the next and previous buttons.

void Brenvik_Phase1::Tool_Panel_Sequnce() {}

void Brenvik_Phase1::BTN_NextAction(engine::Ref*) {}

void Brenvik_Phase1::BTN_PrevAction(engine::Ref*) {}

void Brenvik_Phase1::ThirdAndForthPhase_Show() {}

void Brenvik_Phase1::ThirdAndForthPhase_Hidden() {}

void Brenvik_Phase1::Buttons_StopAllAction() {}

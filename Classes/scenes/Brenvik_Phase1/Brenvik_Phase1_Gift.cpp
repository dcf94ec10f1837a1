#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"

// The gift gallery of the last panel page.

void Brenvik_Phase1::Gift_View_Create() {}

void Brenvik_Phase1::BTN_GiftAction(engine::Ref*) {}

void Brenvik_Phase1::BTN_CloseAction(engine::Ref*) {}

void Brenvik_Phase1::Gift_View_Open_Tag() {}

void Brenvik_Phase1::Gift_Thumbs_Touch() {}

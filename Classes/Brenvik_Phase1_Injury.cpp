#include "Brenvik_Phase1.h"

// The torch, the wounds, the tool panel's buttons, the parked instruments and the hints.

void Brenvik_Phase1::Injury_Create() {}

void Brenvik_Phase1::Injury_Visible_True() {}

void Brenvik_Phase1::Injury_Visible_False() {}

void Brenvik_Phase1::BTN_TourchSwichAction(engine::Ref*) {}

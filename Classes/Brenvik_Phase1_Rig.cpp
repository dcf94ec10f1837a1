#include "Brenvik_Phase1.h"

// The patient rig: made, placed and breathing.

void Brenvik_Phase1::Character_Create() {}

void Brenvik_Phase1::Character_Position() {}

void Brenvik_Phase1::Character_Breathing(float) {}

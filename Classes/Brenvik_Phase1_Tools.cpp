#include "Brenvik_Phase1.h"

// Picking an instrument from the panel and sending it back.

void Brenvik_Phase1::MouthPlateAction(engine::Ref*) {}

void Brenvik_Phase1::BTN_ShowerAction(engine::Ref*) {}

void Brenvik_Phase1::BTN_TubeAction(engine::Ref*) {}

void Brenvik_Phase1::BTN_VaccumeAction(engine::Ref*) {}

void Brenvik_Phase1::BTN_TissueAction(engine::Ref*) {}

void Brenvik_Phase1::BTN_InjectionAction(engine::Ref*) {}

void Brenvik_Phase1::BTN_CottonAction(engine::Ref*) {}

void Brenvik_Phase1::BTN_PluckerAction(engine::Ref*) {}

void Brenvik_Phase1::BTN_PluckerCottonAction(engine::Ref*) {}

void Brenvik_Phase1::MouthPlate_Close_Animation() {}

void Brenvik_Phase1::Shower_Close_Animation() {}

void Brenvik_Phase1::Tube_Close_Animation() {}

void Brenvik_Phase1::Vaccume_Close_Animation() {}

void Brenvik_Phase1::Tissue_Close_Animation() {}

void Brenvik_Phase1::Injection_Close_Animation() {}

void Brenvik_Phase1::Cotton_Close_Animation() {}

void Brenvik_Phase1::Plucker_Close_Animation() {}

void Brenvik_Phase1::PluckerCotton_Close_Animation() {}

void Brenvik_Phase1::MouthPlate_Open_Animation() {}

void Brenvik_Phase1::Shower_Open_Animation() {}

void Brenvik_Phase1::Tube_Open_Animation() {}

void Brenvik_Phase1::Vaccume_Open_Animation() {}

void Brenvik_Phase1::Tissue_Open_Animation() {}

void Brenvik_Phase1::Injection_Open_Animation() {}

void Brenvik_Phase1::Cotton_Open_Animation() {}

void Brenvik_Phase1::Plucker_Open_Animation() {}

void Brenvik_Phase1::PluckerCotton_Open_Animation() {}

void Brenvik_Phase1::Reset_Flag() {}

void Brenvik_Phase1::Partical_method(engine::Point) {}

void Brenvik_Phase1::Tube_fade() {}

void Brenvik_Phase1::Tissue_after_Tag() {}

void Brenvik_Phase1::Injection_Sound_Fun(float) {}

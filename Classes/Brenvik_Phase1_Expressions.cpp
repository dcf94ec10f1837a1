#include "Brenvik_Phase1.h"

// The patient's faces, and the eyes that follow the finger.

void Brenvik_Phase1::SadExpression() {}

void Brenvik_Phase1::HappyExpression() {}

void Brenvik_Phase1::EyeBlinkingExpression(float) {}

void Brenvik_Phase1::LeftEyeCloseAnimation() {}

void Brenvik_Phase1::RightEyeCloseAnimation() {}

void Brenvik_Phase1::NormalExpression(float) {}

void Brenvik_Phase1::EyeRotation() {}

void Brenvik_Phase1::NormalEyeRotation() {}

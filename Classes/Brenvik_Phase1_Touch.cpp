#include "Brenvik_Phase1.h"

// Treatment by dragging: the scene's own touch handlers.

void Brenvik_Phase1::onTouchesBegan(const engine::TouchList&) {}

void Brenvik_Phase1::onTouchesMoved(const engine::TouchList&) {}

void Brenvik_Phase1::onTouchesEnded(const engine::TouchList&) {}

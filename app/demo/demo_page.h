#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace demo {

// Dresses a page's scene: the sunburst backdrop under everything, and the page's bar (title and arrows)
// over everything.
void dressPage(engine::Scene* scene, int page);
// A line of text for what the page says as it is played with, at (x, y) on the page.
engine::Label* addStatusLine(engine::Node* page, float x, float y, const std::string& text);
// Says `text` on a status line, smaller when it would run out of the window at the line's size.
void setStatusLine(engine::Label* line, const std::string& text);

}  // namespace demo

#pragma once

#include "engine/scene/scene.h"

namespace demo {

// The demo's pages, in the order its arrows walk through them: what the engine and the toolkit offer the
// game, a facility a page.
int pageCount();
// The page's title, as its top line shows it.
const char* pageTitle(int page);
// A new scene of the page (taken round the count), with its title and the arrows to the pages beside it.
engine::Scene* makePage(int page);

}  // namespace demo

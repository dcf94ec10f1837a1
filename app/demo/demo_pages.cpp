/*
 * Keeps the one table from which the count, the titles and the scenes are taken, so a page added
 * there also gets its place in the arrows' round.
 */
#include "demo/demo_pages.h"

#include <array>

#include "demo/demo_alert_page.h"
#include "demo/demo_effects_page.h"
#include "demo/demo_scene.h"
#include "demo/demo_scroll_page.h"
#include "demo/demo_timer_page.h"

namespace demo {
namespace {

struct PageKind {
    const char* title;
    engine::Scene* (*make)(int page);
};

// The first entry ignores its number because DemoScene gives its bar page 0; moved elsewhere, its
// title and arrows would be those of another page.
const std::array<PageKind, 5> kPages = {{
    {"The engine", [](int) -> engine::Scene* { return DemoScene::create(DemoScene::Mood::Day); }},
    {"Paged scroll view", [](int page) -> engine::Scene* { return DemoScrollPage::create(page); }},
    {"Progress timers", [](int page) -> engine::Scene* { return DemoTimerPage::create(page); }},
    {"Alert view", [](int page) -> engine::Scene* { return DemoAlertPage::create(page); }},
    {"Transitions and grid effects",
     [](int page) -> engine::Scene* { return DemoEffectsPage::create(page, 0); }},
}};

int wrapped(int page) {
    const int count = pageCount();
    // A remainder in C++ keeps the sign of its left side, hence the second round: for -1 of 5
    // pages, -1 + 5 = 4, and for 7, 2 + 5 = 7 and then 2.
    return ((page % count) + count) % count;
}

}  // namespace

int pageCount() {
    return static_cast<int>(kPages.size());
}

const char* pageTitle(int page) {
    return kPages[wrapped(page)].title;
}

engine::Scene* makePage(int page) {
    return kPages[wrapped(page)].make(wrapped(page));
}

}  // namespace demo

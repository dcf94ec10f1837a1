/*
 * Shows an alert over a demo page and reports which of its two buttons was pressed. An alert goes
 * up as soon as the page is built, and the page's own button adds another. Each answer arrives
 * through its own callback, and both lead to one method that logs it and rewrites the status line.
 */
#include "demo/demo_alert_page.h"

#include "demo/demo_page.h"
#include "engine/base/log.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "toolkit/AlertView.h"

namespace demo {
namespace {

constexpr int kAlertZOrder = 50;

}  // namespace

DemoAlertPage* DemoAlertPage::create(int page) {
    return engine::createAutoreleasedWith<DemoAlertPage>(
        [page](DemoAlertPage& scene) { return scene.initWithPage(page); });
}

bool DemoAlertPage::initWithPage(int page) {
    if (!Scene::init())
        return false;
    const engine::Size window = getContentSize();
    auto* again = engine::ImageMenuItem::create("alert_button1.png", "alert_button1.png", this,
                                                engine::method(&DemoAlertPage::showPressed));
    // Both states use the same picture, so a light grey tint sets the pressed one apart.
    again->getSelectedImage()->setColor({220, 220, 220});
    engine::Label* words = engine::Label::create("Show it", "angrybirdsregular", 20);
    words->setColor({0, 0, 0});
    // A child's position is in the button's own space, so half the button's size is its middle.
    words->setPosition(again->getContentSize().width / 2, again->getContentSize().height / 2);
    again->addChild(words);
    engine::Menu* menu = engine::Menu::createWithItems({again});
    menu->setPosition(window.width / 2, 110);
    addChild(menu);
    status_ = addStatusLine(this, window.width / 2, 400, "Answer the alert");
    dressPage(this, page);
    // Comes after the status line is made, because an answer writes to it.
    showAlert();
    return true;
}

void DemoAlertPage::showAlert() {
    addChild(AlertView::create("Brenvik", "Shall the doctor look into the next patient's throat?", "Yes",
                               "Later", this, engine::method(&DemoAlertPage::firstPressed),
                               engine::method(&DemoAlertPage::secondPressed)),
             kAlertZOrder);
}

void DemoAlertPage::showPressed(engine::Ref*) {
    showAlert();
}

void DemoAlertPage::firstPressed(engine::Ref*) {
    answered("first");
}

void DemoAlertPage::secondPressed(engine::Ref*) {
    answered("second");
}

void DemoAlertPage::answered(const char* button) {
    engine::log("Demo: the alert's %s button was pressed", button);
    status_->setString(engine::formatText("The %s button was pressed", button));
}

}  // namespace demo

/*
 * Scrolls a row or column of buttons by moving the one menu that holds them; the menu's position
 * is the scroll position. initWithButtons must succeed first, since it makes the menu and works
 * out halfLength_, from which both end positions and the snapping limits follow. A touch drags the
 * menu directly, and its release may start a snap or a fling. Those moves and the page calls run
 * as a tagged action, so that one replaces another.
 */
#include "toolkit/QelScrollview.h"

#include <cmath>

#include "engine/action/ease.h"
#include "engine/action/move.h"
#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/ui/image_menu_item.h"
#include "toolkit/QelArray.h"

namespace {

constexpr float kPageSeconds = 0.1f;
// Short enough to look immediate, yet run as an action like the page moves.
constexpr float kResetSeconds = 0.001f;
constexpr float kFlingSeconds = 0.2f;
// A last step shorter than this leaves the strip where it was let go.
constexpr float kFlingStep = 10;
// The fling's length in last steps: a step of 20 points carries the strip 60 further.
constexpr float kFlingReach = 3;
constexpr int kLockZOrder = 10;
// The tag of the strip's own move, so that a new one replaces it.
constexpr int kStripMoveTag = 0x5c801;

engine::Size windowSize() {
    return engine::Director::shared().getWinSize();
}

}  // namespace

QelScroll* QelScroll::create(engine::Array* buttons, int gap, engine::Vec2 position,
                             SlideDirection direction) {
    return engine::createAutoreleasedWith<QelScroll>(
        [&](QelScroll& scroll) { return scroll.initWithButtons(buttons, gap, position, direction); });
}

bool QelScroll::initWithButtons(engine::Array* buttons, int gap, engine::Vec2 position,
                                SlideDirection direction) {
    if (!Layer::init())
        return false;
    position_ = position;
    direction_ = direction;
    gap_ = static_cast<float>(gap);
    scrollingOff_ = false;
    const engine::Size window = windowSize();
    std::vector<engine::MenuItem*> items;
    for (engine::MenuItem* button : QelElementsOf<engine::MenuItem>(buttons, "a button")) {
        const engine::Size size = button->getContentSize();
        // Each pass overwrites both sizes, so the last button's stand for the whole strip: give
        // the buttons one size. In a 768 by 1024 window a 90 by 60 button gives 100 and 60.
        itemWidth_ = window.width / 768 * (size.width + 10);
        itemHeight_ = window.height / 1024 * size.height;
        items.push_back(button);
        // Each button gets a hidden badge at its centre, and locks_ keeps the badges in button
        // order, so an index into it is also the button's index.
        engine::MenuItem* lock = engine::ImageMenuItem::create("Icon-Small.png", "Icon-Small.png");
        lock->setPosition(size.width / 2, size.height / 2);
        lock->setVisible(false);
        button->addChild(lock, kLockZOrder);
        locks_.push_back(lock);
    }
    menu_ = engine::createAutoreleasedWith<QelScrollingMenu>(
        [&](QelScrollingMenu& menu) { return menu.initWithItems(items); });
    if (!menu_)
        return false;
    const float count = static_cast<float>(items.size());
    if (isRow()) {
        // Counts one gap per button: 10 buttons of 100 with a gap of 20 give (1000 + 200) / 2 =
        // 600.
        halfLength_ = (count * itemWidth_ + gap_ * count) / 2;
        menu_->alignItemsHorizontallyWithPadding(gap_);
        // The items are laid out around the menu's own position, so half the length puts the
        // strip's start at the window's left edge.
        menu_->setPosition(halfLength_, position_.y);
        addChild(menu_);
    } else if (direction_ == SlideVertical) {
        halfLength_ = (count * itemHeight_ + gap_ * count) / 2;
        menu_->alignItemsVerticallyWithPadding(gap_);
        // Half a length below the window's top, so that the column starts at the top edge.
        menu_->setPosition(position_.x, window.height - halfLength_);
        addChild(menu_);
    }
    setTouchEnabled(true);
    return true;
}

// --- Pages ------------------------------------------------------------------------------------------------

engine::Vec2 QelScroll::firstPosition() const {
    if (isRow())
        return {halfLength_, position_.y};
    return {position_.x, windowSize().height - halfLength_};
}

engine::Vec2 QelScroll::lastPosition() const {
    // The strip's far end meets the window's right edge: with a half length of 600 in a 768 wide
    // window, x is 168, against 600 at the first position.
    if (isRow())
        return {windowSize().width - halfLength_, position_.y};
    return {position_.x, halfLength_};
}

void QelScroll::moveStripTo(engine::Vec2 destination, float seconds) {
    runStripMove(engine::EaseBounce::create(engine::MoveTo::create(seconds, destination)));
}

void QelScroll::runStripMove(engine::Action* move) {
    // Without this an unfinished move would go on setting the position against the new one.
    menu_->stopActionByTag(kStripMoveTag);
    move->setTag(kStripMoveTag);
    menu_->runAction(move);
}

void QelScroll::moveToNextPage() {
    moveStripTo(lastPosition(), kPageSeconds);
}

void QelScroll::moveToPreviousPage() {
    moveStripTo(firstPosition(), kPageSeconds);
}

void QelScroll::resetPosition() {
    moveStripTo(firstPosition(), kResetSeconds);
}

// --- Locks and switches -----------------------------------------------------------------------------------

void QelScroll::addLock(int from, int to) {
    // Button numbers count from 1 and both ends are included: 2 to 4 shows the badges at indices 1
    // to 3. A bad range changes nothing.
    if (from < 1 || to > fetchCount() || from > to) {
        engine::log("Invalid Number - Please enter valid range");
        return;
    }
    for (int number = from; number <= to; ++number)
        locks_[number - 1]->setVisible(true);
}

void QelScroll::removeLock(int index) {
    // Takes an index from 0, unlike addLock: the badge shown by addLock(3, 3) goes with
    // removeLock(2).
    if (engine::MenuItem* lock = lockBadge(index)) {
        lock->setVisible(false);
    } else {
        engine::log("QelScroll: no button %d to take a lock from", index);
    }
}

void QelScroll::removeLocks() {
    for (engine::MenuItem* lock : locks_)
        lock->setVisible(false);
}

engine::MenuItem* QelScroll::lockBadge(int index) const {
    return index >= 0 && index < fetchCount() ? locks_[index] : nullptr;
}

void QelScroll::applyHidden(bool hidden) {
    // Hides the strip alone; the layer's own visibility is not changed.
    menu_->setVisible(!hidden);
}

void QelScroll::touchOff(bool off) {
    // The flag stops dragging in onTouchMoved, and the menu is switched off separately because it
    // receives touches by itself.
    touchOff_ = off;
    menu_->setTouchEnabled(!off);
}

void QelScroll::offScrolling(bool off) {
    // Stops dragging, snapping and flinging, but leaves the menu's touches on, so the buttons
    // still work.
    scrollingOff_ = off;
}

// --- Touches ----------------------------------------------------------------------------------------------

void QelScroll::registerWithTouchDispatcher() {
    // The false keeps this layer from swallowing the touches it claims, so other delegates can
    // still get them.
    engine::Director::shared().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
}

bool QelScroll::withinBand(engine::Vec2 location, float reach) const {
    // Measures across the strip, with both edges left out: at y 500 and a reach of 30, 529 is
    // inside and 530 is not.
    if (isRow())
        return location.y > position_.y - reach && location.y < position_.y + reach;
    return location.x > position_.x - reach && location.x < position_.x + reach;
}

bool QelScroll::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 location = touch->getLocation();
    touchInside_ = withinBand(location, (isRow() ? itemHeight_ : itemWidth_) / 2);
    lastTouch_ = location;
    // Claims touches outside the band too, so that their release still reaches onTouchEnded;
    // touchInside_ is what holds back the drag.
    return true;
}

void QelScroll::onTouchMoved(engine::Touch* touch) {
    if (touchOff_ || scrollingOff_ || !touchInside_)
        return;
    const engine::Vec2 location = touch->getLocation();
    // Previous minus current, so it points against the finger: from x 300 to 280 it is 20. Set
    // before the band test, so a move out of the band counts as the last step too.
    lastStep_ = lastTouch_ - location;
    // Leaving here keeps lastTouch_ at the last point inside, so when the finger returns the strip
    // catches up the whole distance.
    if (!withinBand(location, (isRow() ? itemHeight_ : itemWidth_) / 2))
        return;
    const engine::Vec2 at = menu_->getPosition();
    if (isRow())
        menu_->setPositionX(at.x + (location.x - lastTouch_.x));
    else
        menu_->setPositionY(at.y + (location.y - lastTouch_.y));
    lastTouch_ = location;
}

void QelScroll::onTouchEnded(engine::Touch* touch) {
    if (!scrollingOff_)
        flingOrSnap(touch->getLocation());
    // Cleared only after flingOrSnap has read it; otherwise a later touch without a move could
    // fling by this step.
    lastStep_ = engine::Vec2();
    touchInside_ = false;
}

// Past the first or last position the strip snaps back; within them a quick last step flings it on, and
// the next release snaps an overshoot back. A row's first position is its highest x, a column's its lowest y.
void QelScroll::flingOrSnap(engine::Vec2 location) {
    const engine::Vec2 at = menu_->getPosition();
    const engine::Size window = windowSize();
    const float along = isRow() ? at.x : at.y;
    const float length = isRow() ? window.width : window.height;
    const float step = isRow() ? lastStep_.x : lastStep_.y;
    // With a half length of 600 in a 768 wide window a row may rest from 168 to 600. Beyond either
    // limit it goes to the nearer end, which for a column is the opposite page call.
    if (along > halfLength_) {
        isRow() ? moveToPreviousPage() : moveToNextPage();
    } else if (along < length - halfLength_) {
        isRow() ? moveToNextPage() : moveToPreviousPage();
    } else if (withinBand(location, isRow() ? itemHeight_ : itemWidth_) && std::fabs(step) > kFlingStep) {
        // Subtracting the reversed step carries on in the finger's direction: at x 400 with a step
        // of 20 the strip goes to 340. The end positions do not limit it here.
        engine::Vec2 destination = at;
        (isRow() ? destination.x : destination.y) -= kFlingReach * step;
        runStripMove(engine::EaseBackOut::create(engine::MoveTo::create(kFlingSeconds, destination)));
    }
}

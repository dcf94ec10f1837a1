/*
 * Plays a numbered run of steps, grid effects first and transitions after them, going on to the
 * next by itself. Grid effects follow one another on the same page, while each transition needs a
 * new page to lead to. Whatever ends a step (the action's callback, the timer or the button) goes
 * through goOn, which alone decides between staying and presenting a new page. step_ therefore has
 * to be right before the stage is built or goOn is called.
 */
#include "demo/demo_effects_page.h"

#include <array>

#include "demo/demo_page.h"
#include "engine/action/callback.h"
#include "engine/action/delay.h"
#include "engine/action/sequence.h"
#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/grid/grid_3d_effects.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "toolkit/QelGridEffects.h"
#include "toolkit/QelNavigation.h"

namespace demo {
namespace {

// A grid step takes 1.5 + 0.3 = 1.8 seconds. A transition's page waits 1.0 + 0.6 = 1.6 seconds, so
// its picture stands still for 0.6 seconds once the transition is over.
constexpr float kEffectSeconds = 1.5f;
constexpr float kEffectRest = 0.3f;
constexpr float kTransitionSeconds = 1.0f;
constexpr float kTransitionRest = 0.6f;

// `make` is a plain function pointer, so the table's lambdas can capture nothing; what an effect
// needs besides its duration is written into its entry.
struct GridEffect {
    const char* name;
    engine::GridAction* (*make)(float seconds);
};

// Over the 320 x 480 window: its centre is (160, 240).
const std::array<GridEffect, 22> kGridEffects = {{
    {"shaky 3D",
     [](float s) -> engine::GridAction* { return QelShaky3D::applyShaky3D(s, 15, 10, 5, false); }},
    {"waves 3D", [](float s) -> engine::GridAction* { return QelWaves3D::applyWaves3D(s, 15, 10, 3, 30); }},
    {"flip X 3D", [](float s) -> engine::GridAction* { return QelFlipX3D::applyFlipX3D(s); }},
    {"flip Y 3D", [](float s) -> engine::GridAction* { return QelFlipY3D::applyFlipY3D(s); }},
    {"ripple 3D",
     [](float s) -> engine::GridAction* {
         return QelRipple3D::applyRipple3D(s, 32, 24, 160, 240, 240, 4, 60);
     }},
    {"liquid", [](float s) -> engine::GridAction* { return QelLiquid::applyLiquid(s, 16, 12, 3, 12); }},
    {"waves",
     [](float s) -> engine::GridAction* { return QelWaves::applyWaves(s, 16, 12, 3, 15, true, true); }},
    {"twirl",
     [](float s) -> engine::GridAction* { return QelTwirl::applyTwirl(s, 16, 12, 160, 240, 1, 150); }},
    {"shaky tiles 3D",
     [](float s) -> engine::GridAction* { return QelShakyTiles3D::applyShakyTiles3D(s, 16, 12, 5, false); }},
    {"shattered tiles 3D",
     [](float s) -> engine::GridAction* {
         return QelShatteredTiles3D::applyShatteredTiles3D(s, 16, 12, 6, true);
     }},
    {"shuffle tiles",
     [](float s) -> engine::GridAction* { return QelShuffleTiles::applyShuffleTiles(s, 8, 12, 25); }},
    {"fade out tiles toward the top right",
     [](float s) -> engine::GridAction* { return QelFadeOutTRTiles::applyFadeOutTRTiles(s, 8, 12); }},
    {"fade out tiles toward the bottom left",
     [](float s) -> engine::GridAction* { return QelFadeOutBLTiles::applyFadeOutBLTiles(s, 8, 12); }},
    {"fade out tiles upward",
     [](float s) -> engine::GridAction* { return QelFadeOutUpTiles::applyFadeOutUpTiles(s, 8, 12); }},
    {"fade out tiles downward",
     [](float s) -> engine::GridAction* { return QelFadeOutDownTiles::applyFadeOutDownTiles(s, 8, 12); }},
    {"turn off tiles",
     [](float s) -> engine::GridAction* { return QelTurnOffTiles::applyTurnOffTiles(s, 8, 12); }},
    {"waves tiles 3D",
     [](float s) -> engine::GridAction* { return QelWavesTiles3D::applyWavesTiles3D(s, 8, 12, 3, 40); }},
    {"jump tiles 3D",
     [](float s) -> engine::GridAction* { return QelJumpTiles3D::applyJumpTiles3D(s, 8, 12, 2, 40); }},
    {"split rows", [](float s) -> engine::GridAction* { return QelSplitRows::applySplitRows(s, 5); }},
    {"split columns", [](float s) -> engine::GridAction* { return QelSplitCols::applySplitCols(s, 5); }},
    {"lens 3D",
     [](float s) -> engine::GridAction* { return QelLens3D::applyLens3D(s, 16, 24, 160, 240, 110); }},
    {"page turn 3D",
     [](float s) -> engine::GridAction* {
         return engine::PageTurn3D::create(s, {16, 24});
     }},
}};

// Taken from the table, so the transitions' step numbers move along when an effect is added. The
// array's own size is written by hand: made larger without a new entry, it would hold an effect
// with a null `make`.
constexpr int kGridSteps = static_cast<int>(kGridEffects.size());

bool isGridStep(int step) {
    return step < kGridSteps;
}

// With 22 grid effects, step 22 is transition 0 and step 25 is transition 3. For a grid step the
// result is negative, so ask isGridStep first.
int transitionOf(int step) {
    return step - kGridSteps;
}

}  // namespace

int DemoEffectsPage::stepCount() {
    return kGridSteps + kQelTransitionCount;
}

DemoEffectsPage* DemoEffectsPage::create(int page, int step) {
    return engine::createAutoreleasedWith<DemoEffectsPage>(
        [&](DemoEffectsPage& scene) { return scene.initWithStep(page, step); });
}

bool DemoEffectsPage::initWithStep(int page, int step) {
    if (!Scene::init())
        return false;
    page_ = page;
    // Wraps a step past the end round to the grid effects. It has to come before addStage, which
    // chooses its pictures by step_. The step must not be negative, as the remainder would stay
    // negative and index the table out of range.
    step_ = step % stepCount();
    addStage();
    const engine::Size window = getContentSize();
    // Starts empty because the text depends on the kind of step; each branch below fills it in.
    name_ = addStatusLine(this, window.width / 2, window.height - 52, "");
    addSkipButton();
    dressPage(this, page);
    if (isGridStep(step_)) {
        startGridEffect();
    } else {
        const int number = transitionOf(step_);
        setStatusLine(name_, engine::formatText("Transition %d of %d: %s", number + 1, kQelTransitionCount,
                                                QelTransitionName(number)));
        // The timer runs from the start of the transition that brings the page in.
        scheduleOnce(engine::method(&DemoEffectsPage::transitionShown), kTransitionSeconds + kTransitionRest);
    }
    return true;
}

// The picture the effects reshape: the treatment room, or (every other transition) a gift over the
// sunburst, so that each transition leads to something else.
void DemoEffectsPage::addStage() {
    const engine::Size window = getContentSize();
    stage_ = engine::Node::create();
    const bool room = isGridStep(step_) || transitionOf(step_) % 2 == 0;
    engine::Sprite* backdrop = engine::Sprite::create(room ? "PlayAreBg.png" : "ShareBg.png");
    backdrop->setPosition(window.width / 2, window.height / 2);
    // Scales each axis on its own, in a 320 x 480 window by 320 / 768 = 0.417 and 480 / 1024 =
    // 0.469, so a 768 x 1024 picture fills it exactly. The gift uses the width's ratio for both
    // axes and keeps its proportions.
    backdrop->setScale(window.width / 768, window.height / 1024);
    stage_->addChild(backdrop);
    // Grid effects keep gift 1 throughout, which lets them share one stage. Transitions walk
    // through gifts 2 to 12: transition 0 shows 2, transition 10 shows 12, and transition 11
    // starts again at 2.
    const int gift = isGridStep(step_) ? 1 : 2 + transitionOf(step_) % 11;
    engine::Sprite* present = engine::Sprite::create(engine::formatText("Gift_%d.png", gift));
    present->setPosition(window.width / 2, window.height * 0.45f);
    present->setScale(window.width / 768);
    stage_->addChild(present);
    // Above dressPage's backdrop, which it covers, and below the name and buttons. Those are not
    // children of the stage, so the effects run on it leave them out.
    addChild(stage_, -1);
}

void DemoEffectsPage::addSkipButton() {
    auto* skip = engine::ImageMenuItem::create("alert_button1.png", "alert_button1.png", this,
                                               engine::method(&DemoEffectsPage::skipPressed));
    // Both states use the same picture, so this grey tint is what marks the button as pressed.
    skip->getSelectedImage()->setColor({220, 220, 220});
    engine::Label* words = engine::Label::create("Next", "angrybirdsregular", 18);
    words->setColor({0, 0, 0});
    words->setPosition(skip->getContentSize().width / 2, skip->getContentSize().height / 2);
    skip->addChild(words);
    skip->setScale(0.8f);
    engine::Menu* menu = engine::Menu::createWithItems({skip});
    menu->setPosition(getContentSize().width / 2, 28);
    addChild(menu, 10);
}

void DemoEffectsPage::startGridEffect() {
    const GridEffect& effect = kGridEffects[static_cast<std::size_t>(step_)];
    setStatusLine(name_, engine::formatText("Grid effect %d of %d: %s", step_ + 1, kGridSteps, effect.name));
    engine::log("Demo: grid effect %d, %s", step_ + 1, effect.name);
    // The chain keeps itself going: the effect, a rest, then the callback, which through goOn
    // starts the next chain or leaves the page. It runs on stage_, where skipPressed can stop all
    // of it at once.
    stage_->runAction(engine::Sequence::create(
        {effect.make(kEffectSeconds), engine::Delay::create(kEffectRest),
         engine::Callback::create(this, engine::method(&DemoEffectsPage::gridEffectDone))}));
}

void DemoEffectsPage::gridEffectDone() {
    goOn();
}

void DemoEffectsPage::transitionShown(float) {
    goOn();
}

void DemoEffectsPage::skipPressed(engine::Ref*) {
    // A grid step has a chain pending and a transition step a timer. Both are cancelled without
    // asking which, since the one left over would call goOn a second time and skip a step.
    stage_->stopAllActions();
    unschedule(engine::method(&DemoEffectsPage::transitionShown));
    goOn();
}

// The next grid effect on this page; the first transition, and every one after, to a page of its own; after
// the last transition, the grid effects again.
void DemoEffectsPage::goOn() {
    // The step after the last is 0 again, which closes the circle.
    const int next = (step_ + 1) % stepCount();
    // From step 20 to 21 the page stays and only the name and effect change. Step 21 leads to 22,
    // which is no grid step, so the page is left.
    if (isGridStep(next) && isGridStep(step_)) {
        step_ = next;
        startGridEffect();
        return;
    }
    // Reached only from the last transition: this page shows that transition's pictures, so the
    // grid effects need a new page with their own stage. It is presented without a transition
    // number.
    if (isGridStep(next)) {
        QelNavigation::presentView(create(page_, next));
        return;
    }
    const int number = transitionOf(next);
    engine::log("Demo: transition %d, %s", number + 1, QelTransitionName(number));
    // The new page is built for the same step as the transition that brings it in, so the name it
    // shows is the one being watched. Its timer counts on this same duration.
    QelNavigation::presentView(create(page_, next), number, kTransitionSeconds);
}

}  // namespace demo

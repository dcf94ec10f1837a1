/*
 * Builds a landscape by day or by night and keeps swapping one for the other. initWithMood adds
 * the parts from back to front, with higher z orders for what must stay in front, and sets a
 * single timer. When it fires, fadeToTheOtherMood makes a new scene of the other mood, whose own
 * timer carries the cycle on. Movement comes from endlessly repeated actions, so no part needs
 * updating by hand.
 */
#include "demo/demo_scene.h"

#include <array>

#include "demo/demo_page_bar.h"
#include "demo/demo_pictures.h"
#include "demo/demo_showcase.h"
#include "engine/action/actions.h"
#include "engine/app/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transition.h"

namespace demo {
namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Sprite;
using engine::Vec2;

// Counted from the scene's making, so the fade that brings it in is part of it: about 1.5 of the
// 2.5 seconds are left once that fade ends. It has to stay longer than kFadeSeconds.
constexpr float kSecondsPerMood = 2.5f;
constexpr float kFadeSeconds = 1.0f;

Sprite* addSprite(engine::Node* parent, engine::Texture2D* texture, Vec2 position, int z = 0) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

// Runs `there` then its way back, eased at both ends, for ever.
void swing(engine::Node* node, engine::IntervalAction* there, engine::IntervalAction* back) {
    // `back` must undo `there`. Moves by an amount would otherwise add up and carry the node away
    // round by round; scales and fades to a value name their ends and cannot drift.
    node->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::EaseSineInOut::create(there), engine::EaseSineInOut::create(back))));
}

}  // namespace

DemoScene* DemoScene::create(Mood mood) {
    return engine::createAutoreleasedWith<DemoScene>(
        [mood](DemoScene& scene) { return scene.initWithMood(mood); });
}

bool DemoScene::initWithMood(Mood mood) {
    if (!Scene::init())
        return false;
    mood_ = mood;
    // The sky has z orders of its own, but the sun or moon, clouds, stars and hills all share 0,
    // so they are added from the farthest to the nearest.
    addSky();
    if (mood_ == Mood::Day) {
        addSun();
        addClouds();
    } else {
        addStars();
        addMoon();
    }
    addHills();
    addBubbles();
    addChild(DemoShowcase::create(), 10);
    addChild(DemoPageBar::create(0), 20);
    scheduleOnce(engine::method(&DemoScene::fadeToTheOtherMood), kSecondsPerMood);
    return true;
}

void DemoScene::addSky() {
    const bool day = mood_ == Mood::Day;
    addChild(engine::LayerColor::create(day ? Color4B(120, 200, 245, 255) : Color4B(22, 26, 66, 255)), -10);
    // A lighter band near the horizon.
    Sprite* haze = addSprite(this, pictures::glow(256), {160, 120}, -9);
    haze->setScale(2.6f, 1.4f);
    haze->setColor(day ? Color3B{255, 250, 220} : Color3B{90, 90, 170});
    haze->setOpacity(day ? 150 : 90);
}

void DemoScene::addSun() {
    Sprite* rays = addSprite(this, pictures::star(150, Color4B(255, 214, 80, 255)), {240, 390});
    // A full turn each time, so the repeat joins without a jump.
    rays->runAction(engine::RepeatForever::create(engine::RotateBy::create(6, 360)));
    Sprite* glow = addSprite(this, pictures::glow(200), {240, 390});
    glow->setBlendMode(engine::BlendMode::Additive);
    glow->setColor({255, 200, 90});
    swing(glow, engine::ScaleTo::create(1.2f, 1.25f), engine::ScaleTo::create(1.2f, 1.0f));
    // Added after the rays and the glow at the same place and z order, as the front of the three.
    addSprite(this, pictures::disc(90, Color4B(255, 196, 40, 255)), {240, 390});
}

void DemoScene::addMoon() {
    Sprite* glow = addSprite(this, pictures::glow(180), {86, 396});
    glow->setBlendMode(engine::BlendMode::Additive);
    glow->setColor({150, 160, 255});
    addSprite(this, pictures::crescent(80, Color4B(246, 240, 210, 255)), {86, 396});
}

void DemoScene::addClouds() {
    const std::array<Vec2, 3> places = {Vec2(70, 420), Vec2(150, 340), Vec2(40, 300)};
    for (std::size_t i = 0; i < places.size(); ++i) {
        engine::Node* cloud = engine::Node::create();
        cloud->setPosition(places[i]);
        // The puffs are placed relative to the cloud's node, so moving that one node carries all
        // four.
        for (const Vec2 puff : {Vec2(-22, 0), Vec2(0, 10), Vec2(24, 2), Vec2(4, -6)}) {
            addSprite(cloud, pictures::disc(44, Color4B(255, 255, 255, 255), true), puff);
        }
        addChild(cloud);
        // Distance and time both grow with the index: 30 in 2 seconds, 42 in 3, 54 in 4. The
        // clouds therefore do not drift in step.
        const float drift = 30.0f + 12 * i;
        swing(cloud, engine::MoveBy::create(2.0f + i, Vec2(drift, 0)),
              engine::MoveBy::create(2.0f + i, Vec2(-drift, 0)));
    }
}

void DemoScene::addStars() {
    // Spread over the sky by a fixed rule, so that every run shows the same night.
    for (int i = 0; i < 28; ++i) {
        // Keeps x within 10 to 309 and y within 260 to 459, above the hills. Star 5 lands at 485 %
        // 300 + 10 = 195 and 265 % 200 + 260 = 325.
        const Vec2 place(static_cast<float>((i * 97) % 300 + 10), static_cast<float>((i * 53) % 200 + 260));
        // Only three sizes occur, 14, 20 and 26, so all 28 stars share three cached textures.
        Sprite* star = addSprite(this, pictures::star(14 + (i % 3) * 6, Color4B(255, 246, 200, 255)), place);
        star->setBlendMode(engine::BlendMode::Additive);
        star->setRotation(static_cast<float>(i * 23));
        const float beat = 0.6f + 0.15f * (i % 5);
        swing(star, engine::FadeTo::create(beat, 70), engine::FadeTo::create(beat, 255));
    }
}

void DemoScene::addHills() {
    const bool day = mood_ == Mood::Day;
    // Only the top of each disc rises into view: this one reaches y = 200 - 110 = 90, the next 190
    // - 140 = 50.
    addSprite(this, pictures::disc(400, day ? Color4B(96, 178, 80, 255) : Color4B(30, 62, 52, 255)),
              {270, -110});
    addSprite(this, pictures::disc(380, day ? Color4B(126, 204, 96, 255) : Color4B(40, 80, 60, 255)),
              {40, -140});
}

void DemoScene::addBubbles() {
    const std::array<Color4B, 4> colours = {Color4B(255, 120, 150, 230), Color4B(255, 190, 70, 230),
                                            Color4B(120, 200, 255, 230), Color4B(180, 140, 255, 230)};
    for (int i = 0; i < 8; ++i) {
        // Eight bubbles from x = 30 to 289, at heights 120, 148 and 176 in turn. The last, with i
        // = 7, sits at (289, 148).
        const Vec2 place(30.0f + 37 * i, 120.0f + 28 * (i % 3));
        Sprite* bubble =
            addSprite(this, pictures::disc(34 + 6 * (i % 3), colours[i % colours.size()]), place, 5);
        const float beat = 0.9f + 0.12f * i;
        // The second half takes back the first: 36 up and down, 20 degrees there and back, and the
        // scale returned to 1. Each bubble so ends a round as it began, and beats from 0.9 to 1.74
        // seconds keep them out of step.
        bubble->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::Spawn::create({engine::EaseSineInOut::create(engine::MoveBy::create(beat, Vec2(0, 36))),
                                   engine::ScaleTo::create(beat, 1.2f, 0.9f),
                                   engine::RotateBy::create(beat, 20)}),
            engine::Spawn::create({engine::EaseSineInOut::create(engine::MoveBy::create(beat, Vec2(0, -36))),
                                   engine::ScaleTo::create(beat, 1.0f), engine::RotateBy::create(beat, -20)}),
        })));
    }
}

void DemoScene::fadeToTheOtherMood(float) {
    const Mood next = mood_ == Mood::Day ? Mood::Night : Mood::Day;
    // The transition wraps the new scene and is itself what the director is given.
    engine::Director::shared().replaceScene(
        engine::TransitionFade::create(kFadeSeconds, DemoScene::create(next)));
}

}  // namespace demo

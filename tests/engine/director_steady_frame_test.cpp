// A frame in which nothing comes or goes allocates nothing: every allocation of the program is counted
// here, through a replacement of the global operator new, while the frames under test run.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/action/move.h"
#include "engine/action/repeat.h"
#include "engine/action/scale.h"
#include "engine/action/sequence.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "headless_director.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};

}  // namespace

// Every form that the plain delete may be handed memory from (the nothrow form: temporary buffers of the
// standard library) allocates here, so that what is allocated and what frees it always match.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

using engine::Vec2;

// A node that hands the pool an object every frame, as code that makes and drops objects does.
class Autoreleasing : public engine::Node {
  public:
    void update(float) override {
        kept_->retain();
        kept_->autorelease();
    }

  private:
    engine::RefPtr<engine::Node> kept_ = engine::Node::create();
};

engine::Texture2D* picture() {
    return engine::Texture2D::createWithImage(engine::Image(16, 16, engine::Color4B(200, 100, 50, 255)));
}

// A busy scene that stands still as a whole: a tinted layer that cascades, sprites on and off the target,
// hidden ones, a sprite with a child, a pulsing sprite that never stops, one moving back and forth, a
// node that autoreleases an object every frame, and particle systems, one shown and one parked far off the
// window, both full.
engine::Scene* busyScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setCascadeColorEnabled(true);
    layer->setCascadeOpacityEnabled(true);
    layer->setColor({255, 200, 100});
    layer->setOpacity(200);
    scene->addChild(layer);
    engine::Texture2D* texture = picture();
    for (int i = 0; i < 30; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(i * 20 - 100), static_cast<float>(i * 17));
        sprite->setVisible(i % 7 != 0);
        layer->addChild(sprite, i % 3 - 1);
    }
    engine::Sprite* withChild = engine::Sprite::createWithTexture(texture);
    withChild->addChild(engine::Sprite::createWithTexture(texture));
    withChild->setPosition(100, 100);
    scene->addChild(withChild);
    engine::Sprite* pulsing = engine::Sprite::createWithTexture(texture);
    pulsing->setPosition(160, 240);
    pulsing->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::ScaleTo::create(0.4f, 1.2f), engine::ScaleTo::create(0.4f, 1.0f))));
    scene->addChild(pulsing);
    engine::Sprite* moving = engine::Sprite::createWithTexture(texture);
    moving->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::MoveBy::create(0.3f, Vec2(40, 0)), engine::MoveBy::create(0.3f, Vec2(-40, 0)))));
    scene->addChild(moving);
    engine::Node* ticking = engine::createAutoreleased<Autoreleasing>();
    ticking->scheduleUpdate();
    scene->addChild(ticking);
    engine::ParticleConfig config;
    config.maxParticles = 60;
    config.life = 0.5f;
    config.lifeVariance = 0.2f;
    config.startSize = 8;
    config.speed = 100;
    config.angleVariance = 180;
    config.gravity = Vec2(0, -300);
    for (Vec2 place : {Vec2(160, 300), Vec2(10000, 100000)}) {
        engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(config);
        system->setPosition(place);
        scene->addChild(system);
    }
    return scene;
}

TEST(SteadyFrame, AFrameOfAStandingSceneAllocatesNothing) {
    testing_support::HeadlessDirector headless;
    headless.show(busyScene());
    // Long enough for the particle systems to fill up and every repeat to have come round.
    headless.step(120);
    ASSERT_GT(headless.director().lastFrame().quadCount(), 20u);

    allocations = 0;
    counting = true;
    headless.step(120);
    counting = false;
    EXPECT_EQ(allocations.load(), 0u);
}

}  // namespace

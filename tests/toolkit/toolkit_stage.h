#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/app/view_event.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "headless_director.h"

namespace toolkit_testing {

// A running scene on the headless director, whose view is the design size (320 x 480), so that a scene
// point (x, y) is the view pixel (x, 480 - y). Frames last 1/60 s.
class ToolkitStage : public testing::Test {
  protected:
    ToolkitStage() { director_.show(scene_); }
    // Lifts the fingers still down, so that the next test starts without touches.
    ~ToolkitStage() override {
        // Each cancel takes its finger out of the set: go through a copy.
        const std::set<int> stillDown = fingersDown_;
        for (int touchId : stillDown) {
            touch(engine::ViewEvent::Type::TouchCancelled, {}, touchId);
        }
    }

    void step(int frames = 1) { director_.step(frames); }

    // A picture of one colour, kept in the texture cache under `name` as if it were an image file.
    static std::string solidPicture(const std::string& name, engine::Color4B color, int width, int height) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < width * height; ++i)
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        engine::TextureCache::shared().addTexture(
            engine::Texture2D::createWithPixels(pixels.data(), width, height), name);
        return name;
    }

    // The colour drawn at a scene point in the last frame.
    engine::Color4B pixelAt(engine::Vec2 point) {
        const engine::Image picture = director_.picture();
        return picture.pixelAt(int(point.x), picture.height - 1 - int(point.y));
    }

    // Touches as the view reports them, delivered in the next frame; each steps that frame.
    void touch(engine::ViewEvent::Type type, engine::Vec2 scenePoint, int touchId = 0) {
        engine::ViewEvent event;
        event.type = type;
        event.touchId = touchId;
        event.location = director_.director().convertToUI(scenePoint);
        director_.director().injectViewEvent(event);
        if (type == engine::ViewEvent::Type::TouchBegan) {
            fingersDown_.insert(touchId);
        } else if (type != engine::ViewEvent::Type::TouchMoved) {
            fingersDown_.erase(touchId);
        }
        step();
    }
    void touchDown(engine::Vec2 point, int touchId = 0) {
        touch(engine::ViewEvent::Type::TouchBegan, point, touchId);
    }
    void touchMove(engine::Vec2 point, int touchId = 0) {
        touch(engine::ViewEvent::Type::TouchMoved, point, touchId);
    }
    void touchUp(engine::Vec2 point, int touchId = 0) {
        touch(engine::ViewEvent::Type::TouchEnded, point, touchId);
    }

    testing_support::HeadlessDirector director_;
    engine::Scene* scene_ = engine::Scene::create();

  private:
    std::set<int> fingersDown_;
};

}  // namespace toolkit_testing

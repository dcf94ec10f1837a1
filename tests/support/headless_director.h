#pragma once

#include "engine/app/director.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"

namespace testing_support {

// The director drawing headless into a picture of `frame` pixels with the game's design size of 320 x 480
// points fitted by `policy`, for as long as this object lives. Frames advance by exactly 1/60 s. On
// destruction the director ends: scenes leave, actions stop, caches empty, and the pool is drained.
class HeadlessDirector {
  public:
    explicit HeadlessDirector(engine::Size frame = {320, 480},
                              engine::ResolutionPolicy policy = engine::ResolutionPolicy::FillAndCrop);
    ~HeadlessDirector();
    HeadlessDirector(const HeadlessDirector&) = delete;
    HeadlessDirector& operator=(const HeadlessDirector&) = delete;

    engine::Director& director() { return engine::Director::shared(); }
    // Runs `scene` (or replaces the running one) and steps one frame, so that it is on screen.
    void show(engine::Scene* scene);
    void step(int frames = 1);
    // The picture of the last frame.
    engine::Image picture();
};

}  // namespace testing_support

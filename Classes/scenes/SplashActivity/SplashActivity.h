#pragma once

#include "engine/app/screen_assets.h"
#include "engine/base/geometry.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

class QelImage;

// The splash: the first screen the player sees, a full-window picture with a play picture on it. Lifting a
// finger on the play picture starts the music and opens the title screen; the host's view-scaling requests
// are followed every frame. Its parts: SplashActivity.cpp (building, touches, the back key) and
// SplashActivity_Data.h (the places).
class SplashActivity : public engine::Layer {
  public:
    static engine::Scene* scene();
    static SplashActivity* create();
    bool init() override;

    void onTouchesBegan(const engine::TouchList& touches) override;
    void onTouchesMoved(const engine::TouchList& touches) override;
    void onTouchesEnded(const engine::TouchList& touches) override;
    void onKeyBack() override;

    // The view-scale steps: pinned at the top edge (scheduled every frame), or at the bottom (unused).
    void ScaleMyViewBottomAds(float dt);
    void ScaleMyViewTopAds(float dt);

    engine::Size Win_Size;
    QelImage* Splash_Image = nullptr;
    QelImage* Play_Image = nullptr;
    float Scale_X = 1;
    float Scale_Y = 1;
    // What the scene loaded ahead (its screen of assets/manifest.txt), held while it lives.
    engine::ScreenAssets Loaded_Screens;
    // The latest touch, in the layer's own space.
    engine::Point Touch_Point;

  private:
    void Portrait_Create();
    void Landscape_Create();
    void Follow(const engine::TouchList& touches);
};

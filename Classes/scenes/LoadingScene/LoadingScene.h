#pragma once

#include "engine/app/screen_assets.h"
#include "engine/base/geometry.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

class QelImage;

// A second, simpler splash: one picture for 3.2 seconds, then the title screen, whatever is touched. It
// switches the sound on with the music silent. Nothing opens it but the launcher's --start loading. Its
// parts: LoadingScene.cpp and LoadingScene_Data.h (its values).
class LoadingScene : public engine::Layer {
  public:
    static engine::Scene* scene();
    static LoadingScene* create();
    bool init() override;

    void onTouchesBegan(const engine::TouchList& touches) override;
    void onTouchesMoved(const engine::TouchList& touches) override;
    void onTouchesEnded(const engine::TouchList& touches) override;

    void goTomainscreen(float dt);

    engine::Size Win_Size;
    float Scale_X = 1;
    float Scale_Y = 1;
    QelImage* Loading_Image = nullptr;
    // What the scene loaded ahead (its screen of assets/manifest.txt), held while it lives.
    engine::ScreenAssets Loaded_Screens;
    // The latest touch, in world points.
    engine::Point Touch_Point;
};

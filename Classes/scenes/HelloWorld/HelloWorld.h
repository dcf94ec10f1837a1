#pragma once

#include <string>

#include "engine/app/screen_assets.h"
#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/layer.h"
#include "shell/SceneFinger.h"

namespace engine {
class HttpClient;
class HttpResponse;
class ParticleSystem;
class Scene;
}  // namespace engine

class QelImage;
class QelButtonImage;
class QelButton;

// The title screen: the title in the player's language drops in and wobbles, two characters walk in and
// nod, the play button flies in, the sound and settings buttons pop in, and the title says its name. Play
// leads to patient selection. Every visit tells the host it is the main screen and sends one app-view hit.
// Its parts live in files of their own: HelloWorld.cpp (the shell: building order, host calls, back key,
// language button, the title tap), _Entrance (the pictures and their entrances), _Buttons (play, sound and
// settings), _Analytics (the hit and its response) and _Data.h (the tables).
//
// Every node field is a plain reference to a node the scene graph owns.
class HelloWorld : public engine::Layer {
  public:
    static engine::Scene* scene();
    static HelloWorld* create();
    ~HelloWorld() override;
    bool init() override;

    void onTouchesBegan(const engine::TouchList& touches) override;
    void onTouchesMoved(const engine::TouchList& touches) override;
    void onTouchesEnded(const engine::TouchList& touches) override;
    void onTouchesCancelled(const engine::TouchList& touches) override;
    void onKeyBack() override;

    // --- Shell -------------------------------------------------------------------------------------------
    void ScaleMyView_Init();
    void ScaleMyView(float dt);
    void showMore(float dt);
    void onmulticlick(engine::Ref* sender);
    void title_Sound_Start();
    void First_Time_TitleSound_Play();

    // --- Buttons -----------------------------------------------------------------------------------------
    void PlayAction(engine::Ref* sender);
    void SoundAction(engine::Ref* sender);
    void SettingAction(engine::Ref* sender);
    void Button_Enable();
    void Button_Disable();

    // --- Analytics ---------------------------------------------------------------------------------------
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    // The hit's query for a window of `width` by `height` points, as sent.
    static std::string analyticsQuery(float width, float height);

    // --- State -------------------------------------------------------------------------------------------
    // What the scene loaded ahead (its screen of assets/manifest.txt), held while it lives.
    engine::ScreenAssets Loaded_Screens;
    engine::Point Touch_Point;
    // The finger whose touches the screen tests; a second one down meanwhile taps nothing.
    SceneFinger Title_Finger;
    QelImage* Main_Bg = nullptr;
    QelButtonImage* Language_Item = nullptr;
    QelButton* Language_Menu = nullptr;
    engine::ParticleSystem* Bubble_Particle = nullptr;
    QelImage* Title_Image = nullptr;
    QelButtonImage* Play_Item = nullptr;
    QelButton* Play_Menu = nullptr;
    QelButtonImage* Sound_Item = nullptr;
    QelButton* Sound_Menu = nullptr;
    QelButtonImage* Setting_Item = nullptr;
    QelButton* Setting_Menu = nullptr;
    QelImage* Character1 = nullptr;
    QelImage* Character2 = nullptr;
    QelImage* Bubble_Image = nullptr;
    QelImage* Drop1 = nullptr;
    QelImage* Drop2 = nullptr;
    // A tap on the title replays its voice.
    bool Title_Tap_Enabled = false;

  private:
    // A touch of the screen's finger lands: on the title, it says the title again.
    void Title_Touched(const engine::Touch& touch);

    // The shell, built in parts
    void Language_Button_Create();
    void Title_Image_For_Language();

    // The pictures and their entrances
    void Backdrop_Create();
    void Title_Create();
    void Title_Enter();
    void Title_Wobble(float delay, bool thenEnableButtons);
    void Characters_Create();
    void Drops_Create();
    void Drops_Jump(float delay);

    // The buttons, built in parts
    void Buttons_Create();
    void Buttons_Pop_In();
    void Play_Button_Fly_In();
    void Sound_State_Apply();
    void Sound_Button_Show(const char* image);

    // The analytics hit
    void Analytics_Send();
};

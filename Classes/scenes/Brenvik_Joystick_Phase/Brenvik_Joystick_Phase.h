#pragma once

#include "engine/app/screen_assets.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/geometry.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/layer.h"
#include "shell/SceneFinger.h"

namespace engine {
class ParticleSystem;
class Scene;
}  // namespace engine

class QelImage;
class QelButtonImage;
class QelButton;
class QelBeganMenu;

// The zoom view: a close-up of the patient's throat that the surgery scene lays over itself when the zoom
// handle is pulled down. A black mask with one round window covers the throat picture; a joystick steers
// that window and its lens over the picture, and four instruments deal with the dirt, the wounds, the green
// dust and the germs that lie under the lens. A back button closes the view; the surgery scene notices by
// polling JoyStick_Open and reads JoyStick_Completed to learn whether everything was dealt with.
//
// Its parts live in files of their own: Brenvik_Joystick_Phase.cpp (the shell: building order, back button,
// back key, menus on and off, closing), _Joystick (the lens, the joystick and the lens's flight), _Touch (the
// three touch handlers), _Injury (the items and the instruments as built), _Tools (picking an instrument,
// its hint and its release) and _Treatment (what each instrument does under the lens, and the completion).
// Brenvik_Joystick_Phase_Data.h holds the tables they are built from.
//
// Every node field is a plain reference to a node the scene graph owns.
class Brenvik_Joystick_Phase : public engine::Layer {
  public:
    // --- Named values ------------------------------------------------------------------------------------
    // The instruments, in the order they are made, go home and are tried on a move.
    struct Tool {
        static constexpr int kDustCleaner = 0;
        static constexpr int kTube = 1;
        static constexpr int kGreenDustCleaner = 2;
        static constexpr int kLaser = 3;
        static constexpr int kCount = 4;
    };

    // A scene holding the view alone; the game lays the view over the surgery scene through create.
    static engine::Scene* scene();
    static Brenvik_Joystick_Phase* create();
    ~Brenvik_Joystick_Phase() override;
    bool init() override;

    void onTouchesBegan(const engine::TouchList& touches) override;
    void onTouchesMoved(const engine::TouchList& touches) override;
    void onTouchesEnded(const engine::TouchList& touches) override;
    void onTouchesCancelled(const engine::TouchList& touches) override;
    void onKeyBack() override;
    void onExitTransitionDidStart() override;

    // --- Shell -------------------------------------------------------------------------------------------
    void ScaleMyView_Init();
    void ScaleMyView(float dt);
    void hi(float dt);
    void BTN_PrevAction(engine::Ref* sender);
    void BTN_DISBLE();
    void BTN_ENABLE();
    // The end of the back button's shrink: the closed view hears nothing more.
    void Closed_View_Silence();

    // --- Lens and joystick -------------------------------------------------------------------------------
    void flying(float dt);
    static float HeronsFormula(float x1, float y1, float x2, float y2, float x3, float y3);
    static bool TriangleFormula(float x1, float y1, float x2, float y2, float x3, float y3, float px,
                                float py);
    // The row of the joystick's zone table that holds `finger` first, for a ring at `centre` of `radius`;
    // -1 when none does.
    static int JoyStick_Zone(engine::Point centre, float radius, engine::Point finger);

    // --- Items and instruments ---------------------------------------------------------------------------
    void Injury_Create();
    void BTN_DustCleanerAction(engine::Ref* sender);
    void BTN_TubeAction(engine::Ref* sender);
    void BTN_GreenDustCleanerAction(engine::Ref* sender);
    void BTN_LaserAction(engine::Ref* sender);
    void DustCleaner_DustCleaner_Animation();
    void Tube_Close_Animation();
    void GreenDustCleaner_GreenDustCleaner_Animation();
    void Laser_Laser_Animation();
    void DustCleaner_Open_Animation();
    void Tube_Open_Animation();
    void GreenDustCleaner_Open_Animation();
    void Laser_Open_Animation();
    void Dust_Move(float dt);
    void Tube_fade();
    void Germ_Animation_Action();
    void Reset_Flag();
    void Partical_method(engine::Point point);

    // --- State: the lens and the joystick ----------------------------------------------------------------
    // What the layer loaded ahead (its screen of assets/manifest.txt), held while it lives.
    engine::ScreenAssets Loaded_Screens;
    engine::Point Touch_Point;
    QelImage* JoyStick_Bg = nullptr;
    QelImage* JoyStick_Mask = nullptr;
    QelImage* JoyStick_Glass = nullptr;
    QelImage* JoyStick_Touch1 = nullptr;
    QelImage* JoyStick_Touch2 = nullptr;
    QelImage* JoyStick_Touch3 = nullptr;
    QelImage* JoyStick_Ring = nullptr;
    QelImage* JoyStick_Button = nullptr;
    engine::Point JoyStick_Center;
    float JoyStick_Radius = 0;
    float Fly_X = 0;
    float Fly_Y = 0;
    bool JoyStick_Touched = false;
    // Two hands: the finger that began on the knob steers the lens, the one that picked an instrument
    // drags it (Touch_Point is that finger's, or any finger's while no instrument has one); both at once
    // work, each let go only by its own end.
    SceneFinger Knob_Finger;
    SceneFinger Tool_Finger;
    engine::EffectId Zoomer_Sound = 0;
    // The knob's click loop, kept so that it stops with the finger.
    engine::EffectId Joystick_Sound = 0;
    QelButtonImage* BTN_Prev = nullptr;
    QelButton* BTN_Prev_Menu = nullptr;

    // --- State: the items ----------------------------------------------------------------------------------
    QelImage* Dirt[3] = {};
    QelImage* Green_Dust[7] = {};
    QelImage* Red_Injury[3] = {};
    QelImage* Tube_Mark[3] = {};
    QelImage* Injury_Area[3] = {};
    QelImage* Germ[5] = {};
    bool Dirt_Cleaned[3] = {};
    bool Injury_Treated[3] = {};
    bool Germ_Killed[5] = {};

    // --- State: the instruments ----------------------------------------------------------------------------
    QelButtonImage* DustCleaner_Item = nullptr;
    QelBeganMenu* DustCleaner_Menu = nullptr;
    QelImage* DustCleaner_Tool = nullptr;
    QelImage* DustCleaner_Tip = nullptr;
    bool DustCleaner_Active = false;
    bool DustCleaner_Done = false;
    engine::EffectId DustCleaner_Sound = 0;

    QelButtonImage* Tube_Item = nullptr;
    QelBeganMenu* Tube_Menu = nullptr;
    QelImage* Tube_Tool = nullptr;
    QelImage* Tube_Tip = nullptr;
    bool Tube_Active = false;
    bool Tube_Done = false;

    QelButtonImage* GreenDustCleaner_Item = nullptr;
    QelBeganMenu* GreenDustCleaner_Menu = nullptr;
    QelImage* GreenDustCleaner_Tool = nullptr;
    QelImage* GreenDustCleaner_Tip = nullptr;
    bool GreenDustCleaner_Active = false;
    bool GreenDustCleaner_Done = false;
    engine::EffectId GreenDustCleaner_Sound = 0;

    QelButtonImage* Laser_Item = nullptr;
    QelBeganMenu* Laser_Menu = nullptr;
    QelImage* Laser_Tool = nullptr;
    QelImage* Laser_Tip = nullptr;
    QelImage* Laser_Beam = nullptr;
    bool Laser_Active = false;
    bool Laser_Done = false;
    engine::EffectId Laser_Sound = 0;

    // --- State: effects and the hint -----------------------------------------------------------------------
    engine::ParticleSystem* Dry_Particle = nullptr;
    engine::ParticleSystem* Wire_Particle = nullptr;
    engine::ParticleSystem* Tube_Particle = nullptr;
    engine::ParticleSystem* Complete_Particle = nullptr;
    QelImage* Germ_Blast = nullptr;
    QelImage* Hint_Image = nullptr;
    // The hint to show at the next touch; 0 for none.
    int Hint_No = 0;

  private:
    // The shell, built in parts
    void Lens_Create();
    void Back_Button_Create();

    // The joystick: built at the start of Injury_Create, read on every move
    void JoyStick_Create();
    // The knob under the finger at `finger`, and the lens's direction from it.
    void JoyStick_Step(engine::Point finger);
    void JoyStick_Hold();
    void JoyStick_Release();

    // The items and the instruments, built in parts
    void Items_Create();
    void Instrument_Buttons_Create();
    void Instrument_Tools_Create();

    // Whether this finger drags the instrument in play, or would drag one picked now.
    bool Drives_Instrument(const engine::Touch& touch) const;

    // The hint of the instrument just picked, at the touch's start and end
    void Hint_Show();
    void Hint_Hide();

    // What a move does with the instrument in play, in the order the touch-moved handler runs them
    void DustCleaner_Block();
    void Tube_Block();
    void GreenDustCleaner_Block();
    void Laser_Block();
    bool Under_Lens(engine::Point point) const;

    // All four instruments done: the celebration
    void Completion(engine::Point point);
    void Complete_Burst(engine::Point point);
};

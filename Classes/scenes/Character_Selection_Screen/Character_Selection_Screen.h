#pragma once

#include "engine/app/screen_assets.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/touch_delegate.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layer.h"
#include "shell/SceneFinger.h"

namespace engine {
class Scene;
}  // namespace engine

class QelImage;
class QelButtonImage;
class QelButton;

// Patient selection: a column of four patient buttons slides in on the right, the chosen patient jumps
// onto the stage on the left and blinks, another button swaps the patient, and a touch on the patient on
// the stage opens the surgery for that patient. Its parts live in files of their own:
// Character_Selection_Screen.cpp (the shell: building order, host calls, back button, back key, language
// button), _Buttons (the patient buttons: sliding in and out, pressing, swapping patients, all on and off),
// _Figures (the patients: made, blinking, jumping, touched) and _Data.h (the tables).
//
// Every node field is a plain reference to a node the scene graph owns, but for the last swap's burst,
// which leaves the scene once it has played out.
class Character_Selection_Screen : public engine::Layer {
  public:
    static engine::Scene* scene();
    static Character_Selection_Screen* create();
    bool init() override;

    void onTouchesBegan(const engine::TouchList& touches) override;
    void onTouchesMoved(const engine::TouchList& touches) override;
    void onTouchesEnded(const engine::TouchList& touches) override;
    void onTouchesCancelled(const engine::TouchList& touches) override;
    void onKeyBack() override;

    // --- Shell -------------------------------------------------------------------------------------------
    void ScaleMyView_Init();
    void ScaleMyView(float dt);
    void sho(float dt);
    void BackAction(engine::Ref* sender);
    void onmulticlick(engine::Ref* sender);

    // --- Patient buttons ---------------------------------------------------------------------------------
    void Phase1Action(engine::Ref* sender);
    void Phase2Action(engine::Ref* sender);
    void Phase3Action(engine::Ref* sender);
    void Phase4Action(engine::Ref* sender);
    void Button_Enable();
    void Button_Disble();
    void PANEL_HIDE();

    // --- Patients ----------------------------------------------------------------------------------------
    void Character_StopAllaAction();
    void GoToNextPhase();

    // --- State -------------------------------------------------------------------------------------------
    // What the scene loaded ahead (its screen of assets/manifest.txt), held while it lives.
    engine::ScreenAssets Loaded_Screens;
    engine::Point Touch_Point;
    // The finger whose touches pick a patient; a second one down meanwhile picks nothing.
    SceneFinger Sel_Finger;

    QelImage* Sel_Bg = nullptr;
    QelImage* Sel_Bubble = nullptr;
    engine::ParticleSystem* Sel_Bubble_Particle = nullptr;
    QelButtonImage* Sel_Language_Item = nullptr;
    QelButton* Sel_Language_Menu = nullptr;
    QelButtonImage* Sel_Button1 = nullptr;
    QelButtonImage* Sel_Button2 = nullptr;
    QelButtonImage* Sel_Button3 = nullptr;
    QelButtonImage* Sel_Button4 = nullptr;
    QelButton* Sel_Menu1 = nullptr;
    QelButton* Sel_Menu2 = nullptr;
    QelButton* Sel_Menu3 = nullptr;
    QelButton* Sel_Menu4 = nullptr;
    QelButtonImage* Sel_Back_Item = nullptr;
    QelButton* Sel_Back_Menu = nullptr;
    QelImage* Sel_Body1 = nullptr;
    QelImage* Sel_Body2 = nullptr;
    QelImage* Sel_Body3 = nullptr;
    QelImage* Sel_Body4 = nullptr;
    QelImage* Sel_Eye1 = nullptr;
    QelImage* Sel_Eye2 = nullptr;
    QelImage* Sel_Eye3 = nullptr;
    QelImage* Sel_Eye4 = nullptr;
    QelImage* Sel_Hair1 = nullptr;
    QelImage* Sel_Hair4 = nullptr;
    // Held here, as it leaves the scene by itself once its particles are gone.
    engine::RefPtr<engine::ParticleSystem> Sel_Particle;
    // The buttons are enabled and the patient on the stage can be touched.
    bool Sel_Buttons_Active = false;

    // Patient N's button, menu and figure (N from 1 to 4); null for any other N.
    QelButtonImage* patientButton(int patient) const;
    QelButton* patientMenu(int patient) const;
    QelImage* patientFigure(int patient) const;

  private:
    // The shell, built in parts
    void Backdrop_Create();
    void Language_Button_Create();
    void Back_Button_Create();

    // The patient buttons and the figures, built in parts
    void Patient_Buttons_Create();
    void Patient_Buttons_Slide_In();
    void Figures_Create();
    void First_Patient_Enter();

    // A patient button's press; the patient comes onto the stage unless already there.
    void Patient_Button_Pressed(int patient);
    // The patient jumps from the waiting place onto the stage, growing from nothing; the buttons come on
    // once it has landed.
    void Jump_Onto_Stage(int patient);
    // The first patient whose figure holds the touch, in patient order; 0 for none.
    int Figure_Touched() const;
    void Figure_Chosen(int patient);
};

#pragma once

#include <string>

#include "engine/app/screen_assets.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/geometry.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/layer.h"
#include "shell/SceneFinger.h"

namespace engine {
class Label;
class ParticleSystem;
class Scene;
}  // namespace engine

class QelImage;
class QelButtonImage;
class QelButton;
class QelBeganMenu;

// The surgery scene: the patient in the chair, the tool panel with its instruments, the wounds they treat,
// and the end of the treatment (next-step popup, zoom hand-off, gift gallery). Its parts live in files of
// their own: Brenvik_Phase1.cpp (the shell: building order, header, settings panel, back key, buttons on
// and off), _Rig (the patient), _Expressions (faces and eyes), _Injury (instruments and wounds), _Panel
// (tool panel pages), _Tools (picking and returning instruments), _Touch (treatment by dragging), _NextView
// (the next-step popup), _ZoomHandOff (the zoom handle pulled down into the zoom view, and the way back) and
// _Gift (gift gallery); the second page's instruments have _SecondPage.
// _Data.h holds its tables (the instruments), _Dragging.h what the treatment blocks of both pages share.
//
// Every node field is a plain reference to a node the scene graph owns.
class Brenvik_Phase1 : public engine::Layer {
  public:
    // --- Named values ------------------------------------------------------------------------------------
    // The values the int fields take (the fields stay int).

    // `Active_Tool`: the instrument in use, 0 while there is none. The instruments are numbered in the
    // order they go home; the mouth plate is the first of them, but leaves `Active_Tool` at kNone.
    struct Tool {
        static constexpr int kNone = 0;
        static constexpr int kMouthPlate = 0;
        static constexpr int kShower = 1;
        static constexpr int kTube = 2;
        static constexpr int kVaccume = 3;
        static constexpr int kTissue = 4;
        static constexpr int kInjection = 5;
        static constexpr int kCotton = 6;
        static constexpr int kPlucker = 7;
        static constexpr int kPluckerCotton = 8;
        static constexpr int kCount = 9;
    };

    // `Panel_Page`: what the tool panel offers.
    struct PanelPage {
        static constexpr int kLeaving = -2;      // the scene is being replaced
        static constexpr int kBeforeTorch = -1;  // the mouth plate alone; turning back to it leaves
        static constexpr int kFirstInstruments = 0;
        static constexpr int kSecondInstruments = 1;
        static constexpr int kZoom = 2;  // the zoom handle over the mouth
        static constexpr int kGift = 3;
    };

    // `Expression_State`: the face put on last. There is no 1.
    struct ExpressionState {
        static constexpr int kNeutral = 0;
        static constexpr int kHappy = 2;
        static constexpr int kSad = 3;
        static constexpr int kLeftWink = 4;
        static constexpr int kRightWink = 5;
        static constexpr int kBlinking = 6;
    };

    // While no finger is down the eyes blink every kBlinkInterval seconds; a lifted finger starts the count
    // afresh.
    static constexpr float kBlinkInterval = 5.0f;

    // The zoom handle's places above the patient's mouth (reference points; `I5_Height` pixels are added to
    // y): out of sight above the window, and waiting to be pulled down on the zoom page.
    static constexpr engine::Vec2 kHandleAbove = {463, 1200};
    static constexpr engine::Vec2 kHandleWaiting = {463, 960};
    // One of those places in the scene's points.
    static engine::Vec2 handlePlace(engine::Vec2 reference);

    static engine::Scene* scene();
    static Brenvik_Phase1* create();
    ~Brenvik_Phase1() override;
    bool init() override;

    void onTouchesBegan(const engine::TouchList& touches) override;
    void onTouchesMoved(const engine::TouchList& touches) override;
    void onTouchesEnded(const engine::TouchList& touches) override;
    void onTouchesCancelled(const engine::TouchList& touches) override;
    void onKeyBack() override;
    void onExitTransitionDidStart() override;

    // --- Shell -------------------------------------------------------------------------------------------
    void Variable_Initialization();
    // Loads the scene's screen and its patient's ahead (assets/manifest.txt), before any picture is made.
    void Screens_Load();
    void ScaleMyView_Init();
    void ScaleMyView(float dt);
    void hi(float dt);
    void fun_SettingAction(engine::Ref* sender);
    void fun_backAction(engine::Ref* sender);
    void fun_SoundAction(engine::Ref* sender);
    void fun_MenuAction(engine::Ref* sender);
    void onmulticlick(engine::Ref* sender);
    void SettingShow();
    void SettingHide();
    void BTN_ENABLE();
    void BTN_DISBLE();

    // --- Patient rig -------------------------------------------------------------------------------------
    void Character_Create();
    void Character_Position();
    void Character_Breathing(float dt);

    // --- Expressions -------------------------------------------------------------------------------------
    void SadExpression();
    void HappyExpression();
    void EyeBlinkingExpression(float dt = 0);
    void LeftEyeCloseAnimation();
    void RightEyeCloseAnimation();
    void NormalExpression(float dt = 0);
    void EyeRotation();
    void NormalEyeRotation();

    // --- Instruments and wounds --------------------------------------------------------------------------
    void Injury_Create();
    void Injury_Visible_True();
    void Injury_Visible_False();
    void BTN_TourchSwichAction(engine::Ref* sender);

    // --- Tool panel --------------------------------------------------------------------------------------
    void Tool_Panel_Sequnce();
    void BTN_NextAction(engine::Ref* sender);
    void BTN_PrevAction(engine::Ref* sender);
    void ThirdAndForthPhase_Show();
    void ThirdAndForthPhase_Hidden();
    void Buttons_StopAllAction();

    // --- Picking and returning instruments ---------------------------------------------------------------
    void MouthPlateAction(engine::Ref* sender);
    void BTN_ShowerAction(engine::Ref* sender);
    void BTN_TubeAction(engine::Ref* sender);
    void BTN_VaccumeAction(engine::Ref* sender);
    void BTN_TissueAction(engine::Ref* sender);
    void BTN_InjectionAction(engine::Ref* sender);
    void BTN_CottonAction(engine::Ref* sender);
    void BTN_PluckerAction(engine::Ref* sender);
    void BTN_PluckerCottonAction(engine::Ref* sender);
    void MouthPlate_Close_Animation();
    void Shower_Close_Animation();
    void Tube_Close_Animation();
    void Vaccume_Close_Animation();
    void Tissue_Close_Animation();
    void Injection_Close_Animation();
    void Cotton_Close_Animation();
    void Plucker_Close_Animation();
    void PluckerCotton_Close_Animation();
    void MouthPlate_Open_Animation();
    void Shower_Open_Animation();
    void Tube_Open_Animation();
    void Vaccume_Open_Animation();
    void Tissue_Open_Animation();
    void Injection_Open_Animation();
    void Cotton_Open_Animation();
    void Plucker_Open_Animation();
    void PluckerCotton_Open_Animation();
    void Reset_Flag();
    void Partical_method(engine::Point point);
    void Tube_fade();
    void Tissue_after_Tag();
    void Injection_Sound_Fun(float dt);

    // --- Next-step popup and zoom hand-off ---------------------------------------------------------------
    void NextViewPanel_Create();
    void NextViewPanel_Popup();
    void fun_NextView_Close(engine::Ref* sender);
    void fun_NextView_BTN(engine::Ref* sender);
    void fun_Next_View_Bg(engine::Ref* sender);
    void JOYSTICKVIEW_CALL();
    void JOYSTICKVIEW_CLOSE(float dt);

    // --- Gift gallery ------------------------------------------------------------------------------------
    void Gift_View_Create();
    void BTN_GiftAction(engine::Ref* sender);
    void BTN_CloseAction(engine::Ref* sender);
    void Gift_View_Open_Tag();

    // --- State -------------------------------------------------------------------------------------------
    // What the scene loaded ahead, held while it lives.
    engine::ScreenAssets Loaded_Screens;
    // Touch: where the scene's finger is. That is the finger that began the drag in play (on an
    // instrument's button, the mouth plate's, the zoom handle or a gift thumbnail), which alone moves and
    // ends it; with no drag on, the first finger down. Other fingers still press buttons.
    engine::Point Touch_Point;
    // Where the finger was before its last move, for the direction of a plunger stroke.
    engine::Point Touch_Previous_Point;
    SceneFinger First_Finger;
    SceneFinger Drag_Finger;
    engine::Size Win_Size;

    // Header and settings panel
    QelButtonImage* Language_Item = nullptr;
    QelButton* Language_Menu = nullptr;
    QelButtonImage* Setting_Item = nullptr;
    QelButton* Setting_Menu = nullptr;
    QelImage* Popup_Bg = nullptr;
    QelImage* Popup_Frame = nullptr;
    QelImage* Popup_Canvas = nullptr;
    QelButtonImage* Setting_Home_Item = nullptr;
    QelButton* Setting_Home_Menu = nullptr;
    QelButtonImage* Setting_Sound_Item = nullptr;
    QelButton* Setting_Sound_Menu = nullptr;
    QelButtonImage* Setting_Close_Item = nullptr;
    QelButton* Setting_Close_Menu = nullptr;

    // Backdrop
    QelImage* Play_Bg = nullptr;
    QelImage* Play_Chair = nullptr;

    // Patient: four layers, the rig's parts and their rest positions
    engine::Layer* Char_Body_Layer = nullptr;
    engine::Layer* Char_Face_Layer = nullptr;
    engine::Layer* Char_Eye_Layer = nullptr;
    engine::Layer* Char_Mouth_Layer = nullptr;
    QelImage* Char_Body = nullptr;
    QelImage* Char_Mustache = nullptr;
    QelImage* Char_Ear_L = nullptr;
    QelImage* Char_Ear_R = nullptr;
    QelImage* Char_Face = nullptr;
    QelImage* Char_WhitePart_L = nullptr;
    QelImage* Char_WhitePart_R = nullptr;
    QelImage* Char_EyeBall_L = nullptr;
    QelImage* Char_EyeBall_R = nullptr;
    QelImage* Char_Eye_L = nullptr;
    QelImage* Char_Eye_R = nullptr;
    QelImage* Char_EyeBrow_R = nullptr;
    QelImage* Char_EyeBrow_L = nullptr;
    QelImage* Char_Hair = nullptr;
    QelImage* Char_Mouth = nullptr;
    QelImage* JoyStick_Handle = nullptr;
    QelImage* Char_MouthDown = nullptr;
    QelImage* Char_MouthUp = nullptr;
    QelImage* Char_MouthUp2 = nullptr;
    QelImage* Char_Teeth = nullptr;
    engine::Point Char_Body_Pos;
    engine::Point Char_Ear_R_Pos;
    engine::Point Char_Ear_L_Pos;
    engine::Point Char_Face_Pos;
    engine::Point Char_WhitePart_L_Pos;
    engine::Point Char_WhitePart_R_Pos;
    engine::Point Char_EyeBall_L_Pos;
    engine::Point Char_EyeBall_R_Pos;
    engine::Point Char_Eye_L_Pos;
    engine::Point Char_Eye_R_Pos;
    engine::Point Char_Hair_Pos;
    engine::Point Char_Mustache_Pos;
    engine::Point Char_EyeBrow_L_Pos;
    engine::Point Char_EyeBrow_R_Pos;
    int Expression_State = ExpressionState::kNeutral;

    // Panel navigation
    QelButtonImage* Next_Item = nullptr;
    QelButton* Next_Menu = nullptr;
    QelButtonImage* Prev_Item = nullptr;
    QelButton* Prev_Menu = nullptr;
    int Panel_Page = PanelPage::kBeforeTorch;
    bool Panel_First_Show = true;

    // Instruments in use
    int Active_Tool = Tool::kNone;
    bool Torch_On = false;
    bool JoyStick_Drag_Enabled = false;

    // Torch
    QelImage* Torch = nullptr;
    QelImage* Torch_Light = nullptr;
    QelButtonImage* Torch_Item = nullptr;
    QelBeganMenu* Torch_Menu = nullptr;
    QelImage* Torch_Switch = nullptr;
    engine::Label* Torch_Label_Back = nullptr;
    engine::Label* Torch_Label = nullptr;
    std::string Torch_On_Text;
    std::string Torch_Off_Text;

    // Wounds
    QelImage* Mouth_Dust = nullptr;
    QelImage* Tongue_Water = nullptr;
    QelImage* Lip_Water = nullptr;
    QelImage* Tube_Injury[3] = {};
    QelImage* Cotton_Injury[2] = {};
    QelImage* Injection_Injury[3] = {};
    QelImage* PluckerCotton_Injury[3] = {};
    QelImage* Fork[2] = {};
    QelImage* Fork_Skin[2] = {};

    // Hints and effects
    QelImage* Tool_Panel = nullptr;
    QelImage* Hint_Image = nullptr;
    QelImage* Hint_Arrow = nullptr;
    QelImage* Dust_Plate = nullptr;
    engine::ParticleSystem* Complete_Particle = nullptr;

    // Mouth plate
    QelButtonImage* MouthPlate_Item = nullptr;
    QelBeganMenu* MouthPlate_Menu = nullptr;
    QelImage* MouthPlate_Tool = nullptr;
    QelImage* MouthPlate_Target = nullptr;
    bool MouthPlate_Active = false;
    bool MouthPlate_Placed = false;

    // 1 shower
    QelButtonImage* Shower_Item = nullptr;
    QelBeganMenu* Shower_Menu = nullptr;
    QelImage* Shower_Tool = nullptr;
    QelImage* Shower_Tip = nullptr;
    bool Shower_Active = false;
    bool Shower_Done = false;
    engine::EffectId Shower_Sound = 0;
    engine::ParticleSystem* Water_Particle = nullptr;
    bool Mouthwash_Said = false;

    // 2 tube
    QelButtonImage* Tube_Item = nullptr;
    QelBeganMenu* Tube_Menu = nullptr;
    QelImage* Tube_Tool = nullptr;
    QelImage* Tube_Tip = nullptr;
    bool Tube_Active = false;
    bool Tube_Done = false;
    bool Tube_Cleaned[3] = {};
    QelImage* Tube_Mark[3] = {};
    QelImage* Tube_Hint[3] = {};
    engine::ParticleSystem* Tube_Particle = nullptr;

    // 3 vacuum
    QelButtonImage* Vaccume_Item = nullptr;
    QelBeganMenu* Vaccume_Menu = nullptr;
    QelImage* Vaccume_Tool = nullptr;
    QelImage* Vaccume_Tip = nullptr;
    bool Vaccume_Active = false;
    bool Vaccume_Done = false;
    engine::EffectId Vaccume_Sound = 0;

    // 4 tissue (tested by its own position: no tip)
    QelButtonImage* Tissue_Item = nullptr;
    QelBeganMenu* Tissue_Menu = nullptr;
    QelImage* Tissue_Tool = nullptr;
    bool Tissue_Active = false;
    bool Tissue_Done = false;
    engine::EffectId Tissue_Sound = 0;

    // 5 injection
    QelButtonImage* Injection_Item = nullptr;
    QelBeganMenu* Injection_Menu = nullptr;
    QelImage* Injection_Tool = nullptr;
    QelImage* Injection_Tip = nullptr;
    bool Injection_Active = false;
    bool Injection_Done = false;
    engine::EffectId Injection_Sound = 0;
    QelImage* Injection_Part0 = nullptr;
    QelImage* Injection_Part1 = nullptr;
    QelImage* Injection_Part2 = nullptr;
    QelImage* Injection_Part3 = nullptr;
    QelImage* Injection_Hint[3] = {};
    QelImage* Injection_Touch = nullptr;
    bool Injecting = false;
    int Injection_Index = -1;
    bool Injection_Sound_On = false;
    bool Pain_Said = false;

    // 6 cotton
    QelButtonImage* Cotton_Item = nullptr;
    QelBeganMenu* Cotton_Menu = nullptr;
    QelImage* Cotton_Tool = nullptr;
    QelImage* Cotton_Tip = nullptr;
    bool Cotton_Active = false;
    bool Cotton_Done = false;
    engine::EffectId Cotton_Sound = 0;
    QelImage* Cotton_Hint[2] = {};
    bool Cotton_Sound_On = false;

    // 7 plucker
    QelButtonImage* Plucker_Item = nullptr;
    QelBeganMenu* Plucker_Menu = nullptr;
    QelImage* Plucker_Tool = nullptr;
    QelImage* Plucker_Tip = nullptr;
    bool Plucker_Active = false;
    bool Plucker_Done = false;
    QelImage* Plucker_Tool2 = nullptr;
    QelImage* Held_Fork = nullptr;
    QelImage* Plucker_Hint[2] = {};
    QelImage* Plate_Target = nullptr;
    bool Fork_Held = false;
    // `Dust_Plate`, on which the plucked forks are dropped, waits outside the left edge and is in while a
    // fork is held (reference points).
    static constexpr engine::Vec2 kDustPlateAway = {-166, 361};
    static constexpr engine::Vec2 kDustPlateIn = {-166 + 320, 361};

    // 8 plucker with cotton
    QelButtonImage* PluckerCotton_Item = nullptr;
    QelBeganMenu* PluckerCotton_Menu = nullptr;
    QelImage* PluckerCotton_Tool = nullptr;
    QelImage* PluckerCotton_Tip = nullptr;
    bool PluckerCotton_Active = false;
    bool PluckerCotton_Done = false;
    engine::EffectId PluckerCotton_Sound = 0;
    QelImage* PluckerCotton_Hint[3] = {};
    bool PluckerCotton_Sound_On = false;

    // Next-step popup
    QelButtonImage* NextView_Blocker = nullptr;
    QelButton* NextView_Blocker_Menu = nullptr;
    QelImage* NextView_Panel = nullptr;
    QelButtonImage* NextView_Close_Item = nullptr;
    QelButton* NextView_Close_Menu = nullptr;
    QelButtonImage* NextView_Next_Item = nullptr;
    QelButton* NextView_Next_Menu = nullptr;
    engine::Label* NextView_Label_Back = nullptr;
    engine::Label* NextView_Label = nullptr;
    std::string NextView_Text;
    bool NextView_Shown_1 = false;
    bool NextView_Shown_2 = false;
    bool NextView_Shown_3 = false;

    // Zoom hand-off
    bool Zoom_Sound_On = false;
    engine::EffectId Zoom_Sound_Id = 0;

    // Gift gallery
    QelButtonImage* Gift_Item = nullptr;
    QelBeganMenu* Gift_Menu = nullptr;
    QelImage* Gift_Big = nullptr;
    QelImage* Gift_Backdrop = nullptr;
    QelImage* Gift_Pad = nullptr;
    QelButtonImage* Gift_Close_Item = nullptr;
    QelBeganMenu* Gift_Close_Menu = nullptr;
    static constexpr int kGiftCount = 12;
    QelImage* Gift_Thumbs[kGiftCount] = {};
    bool Gift_Selectable = false;
    bool Gift_View_Open = false;
    bool Gift_Chosen = false;
    bool Thanks_Played = false;

  private:
    // The shell, built in parts
    void Language_Button_Create();
    void Backdrop_Create();
    void Patient_Layers_Create();
    void Panel_Navigation_Create();
    void Setting_Panel_Create();
    void Setting_Panel_Menus_Show(bool shown);
    void Eye_Blinking_Start();

    // Instruments and wounds, built in parts
    void Injury_Create_Torch();
    void Injury_Create_Wounds();
    void Injury_Create_Panel();
    void Injury_Create_Instruments();
    void Injury_Create_Syringe();
    void Injury_Create_Arrow();
    void Hint_Arrow_Park();
    void Hint_Image_Show();
    void Hint_Image_Hide();

    // The touch handlers, a finger at a time
    void Finger_Lands(const engine::Touch& touch);
    void Finger_Moves(const engine::Touch& touch);
    void Finger_Lifts(const engine::Touch& touch);
    // Whether a finger landing at `point` begins the drag: an instrument or the plate in play with no finger
    // on it (a button fires before the scene hears the touch that pressed it, and a syringe or a gripped
    // fork waits for the next touch), or the zoom handle or a gift thumbnail under it.
    bool Drag_Begins_At(engine::Vec2 point) const;
    // Whether the scene goes by this finger now.
    bool Follows(const engine::Touch& touch) const;

    // Treatment by dragging: what a move does with the instrument in play, in the order the touch-moved
    // handler runs them
    void MouthPlate_Block();
    void Shower_Block();
    void Vaccume_Block();
    void Tube_Block();
    void Tube_Clean(int boil);
    void Tissue_Block();
    void Injection_Block();
    void Injection_Set(int swelling);
    void Injection_Press();
    void Injection_Given();
    void Cotton_Block();
    void Cotton_Rub(int spot);
    void Plucker_Block();
    void Plucker_Grip(int fork);
    void Plucker_Carry();
    void Plucker_Drop();
    void PluckerCotton_Block();
    void PluckerCotton_Wipe(int stain);

    // The zoom handle under the finger, and the gift thumbnails
    bool JoyStick_Handle_Under(engine::Vec2 point) const;
    void JoyStick_Handle_Touch();
    void JoyStick_Handle_Drag();
    void JoyStick_Handle_Release();
    // The thumbnail that can be picked at `point`; null when none.
    QelImage* Gift_Thumb_Under(engine::Vec2 point) const;
    void Gift_Thumbs_Touch();
    void Gift_Pick(QelImage* thumb);
    void Gift_View_Leave();

    // The next-step popup, built in parts
    void NextView_Blocker_Create();
    void NextView_Panel_Create();
    void NextView_Spin_Out();
    void NextView_Buttons_Enabled(bool enabled);
};

#pragma once

#include "engine/base/geometry.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"

// The surgery scene's tables, one a kind of thing in the scene, each row naming the scene's fields it
// fills. Positions are reference points.
namespace Brenvik_Phase1_Data {

using Scene = Brenvik_Phase1;

// A button of the tool panel, in a touch-began menu of its own.
struct PanelButton {
    const char* image;  // for the normal and the pressed state alike
    QelButtonImage* Scene::*item;
    QelBeganMenu* Scene::*menu;
    void (Scene::*callback)(engine::Ref*);
    engine::Vec2 at;
};

// An instrument: its panel button, the flag that says it is in play, the sprite that is lifted and dragged
// with its working point, its home and its size in play.
struct Instrument {
    PanelButton button;
    bool Scene::*active;
    QelImage* Scene::*tool;
    QelImage* Scene::*tip;  // null for those tested by their own position
    // Where the working point rides while the instrument is dragged: reference units from the finger.
    engine::Vec2 reach;
    void (Scene::*closeAnimation)();
    void (Scene::*openAnimation)();
    // Where the instrument is lifted to when picked, and flies back to. It is its button's place, but for
    // the cotton and the plucker with cotton: they hang from their foot, and stand over their button from
    // 40 below it.
    engine::Vec2 home;
    bool liftsToRefScale;  // else the mean scale
};

// By `Tool` number, which is the order they are made in and go home in. Both pages share the panel's four
// places; the mouth plate's button is the only one shown at the start.
inline constexpr Instrument kInstruments[Scene::Tool::kCount] = {
    {.button = {.image = "Mouth_Pad1.png",
                .item = &Scene::MouthPlate_Item,
                .menu = &Scene::MouthPlate_Menu,
                .callback = &Scene::MouthPlateAction,
                .at = {100, 190}},
     .active = &Scene::MouthPlate_Active,
     .tool = &Scene::MouthPlate_Tool,
     .tip = nullptr,
     .reach = {0, 0},
     .closeAnimation = &Scene::MouthPlate_Close_Animation,
     .openAnimation = &Scene::MouthPlate_Open_Animation,
     .home = {100, 190},
     .liftsToRefScale = false},
    {.button = {.image = "BTN_Shower.png",
                .item = &Scene::Shower_Item,
                .menu = &Scene::Shower_Menu,
                .callback = &Scene::BTN_ShowerAction,
                .at = {150, 190}},
     .active = &Scene::Shower_Active,
     .tool = &Scene::Shower_Tool,
     .tip = &Scene::Shower_Tip,
     .reach = {25, 140},
     .closeAnimation = &Scene::Shower_Close_Animation,
     .openAnimation = &Scene::Shower_Open_Animation,
     .home = {150, 190},
     .liftsToRefScale = true},
    {.button = {.image = "BTN_Tube.png",
                .item = &Scene::Tube_Item,
                .menu = &Scene::Tube_Menu,
                .callback = &Scene::BTN_TubeAction,
                .at = {300, 190}},
     .active = &Scene::Tube_Active,
     .tool = &Scene::Tube_Tool,
     .tip = &Scene::Tube_Tip,
     .reach = {0, 110},
     .closeAnimation = &Scene::Tube_Close_Animation,
     .openAnimation = &Scene::Tube_Open_Animation,
     .home = {300, 190},
     .liftsToRefScale = false},
    {.button = {.image = "BTN_Vaccume.png",
                .item = &Scene::Vaccume_Item,
                .menu = &Scene::Vaccume_Menu,
                .callback = &Scene::BTN_VaccumeAction,
                .at = {450, 190}},
     .active = &Scene::Vaccume_Active,
     .tool = &Scene::Vaccume_Tool,
     .tip = &Scene::Vaccume_Tip,
     .reach = {-30, 220},
     .closeAnimation = &Scene::Vaccume_Close_Animation,
     .openAnimation = &Scene::Vaccume_Open_Animation,
     .home = {450, 190},
     .liftsToRefScale = false},
    {.button = {.image = "BTN_Tissue.png",
                .item = &Scene::Tissue_Item,
                .menu = &Scene::Tissue_Menu,
                .callback = &Scene::BTN_TissueAction,
                .at = {625, 165}},
     .active = &Scene::Tissue_Active,
     .tool = &Scene::Tissue_Tool,
     .tip = nullptr,
     .reach = {0, 0},
     .closeAnimation = &Scene::Tissue_Close_Animation,
     .openAnimation = &Scene::Tissue_Open_Animation,
     .home = {625, 165},
     .liftsToRefScale = false},
    {.button = {.image = "BTN_Injection.png",
                .item = &Scene::Injection_Item,
                .menu = &Scene::Injection_Menu,
                .callback = &Scene::BTN_InjectionAction,
                .at = {150, 190}},
     .active = &Scene::Injection_Active,
     .tool = &Scene::Injection_Tool,
     .tip = &Scene::Injection_Tip,
     .reach = {3, 120},
     .closeAnimation = &Scene::Injection_Close_Animation,
     .openAnimation = &Scene::Injection_Open_Animation,
     .home = {150, 190},
     .liftsToRefScale = false},
    {.button = {.image = "BTN_Cotton.png",
                .item = &Scene::Cotton_Item,
                .menu = &Scene::Cotton_Menu,
                .callback = &Scene::BTN_CottonAction,
                .at = {300, 190}},
     .active = &Scene::Cotton_Active,
     .tool = &Scene::Cotton_Tool,
     .tip = &Scene::Cotton_Tip,
     .reach = {-5, 150},
     .closeAnimation = &Scene::Cotton_Close_Animation,
     .openAnimation = &Scene::Cotton_Open_Animation,
     .home = {300, 150},
     .liftsToRefScale = false},
    {.button = {.image = "BTN_Plucker.png",
                .item = &Scene::Plucker_Item,
                .menu = &Scene::Plucker_Menu,
                .callback = &Scene::BTN_PluckerAction,
                .at = {450, 195}},
     .active = &Scene::Plucker_Active,
     .tool = &Scene::Plucker_Tool,
     .tip = &Scene::Plucker_Tip,
     .reach = {-90, 85},
     .closeAnimation = &Scene::Plucker_Close_Animation,
     .openAnimation = &Scene::Plucker_Open_Animation,
     .home = {450, 195},
     .liftsToRefScale = true},
    {.button = {.image = "BTN_PluckerCotton.png",
                .item = &Scene::PluckerCotton_Item,
                .menu = &Scene::PluckerCotton_Menu,
                .callback = &Scene::BTN_PluckerCottonAction,
                .at = {625, 190}},
     .active = &Scene::PluckerCotton_Active,
     .tool = &Scene::PluckerCotton_Tool,
     .tip = &Scene::PluckerCotton_Tip,
     .reach = {-10, 150},
     .closeAnimation = &Scene::PluckerCotton_Close_Animation,
     .openAnimation = &Scene::PluckerCotton_Open_Animation,
     .home = {625, 150},
     .liftsToRefScale = false},
};

// The last page's button, made after the instruments'.
inline constexpr PanelButton kGiftButton = {.image = "BTN_Gift.png",
                                            .item = &Scene::Gift_Item,
                                            .menu = &Scene::Gift_Menu,
                                            .callback = &Scene::BTN_GiftAction,
                                            .at = {384, 180}};

}  // namespace Brenvik_Phase1_Data

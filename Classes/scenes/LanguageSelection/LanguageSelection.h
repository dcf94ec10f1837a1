#pragma once

#include "engine/app/screen_assets.h"
#include "engine/base/geometry.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/layer.h"
#include "strings/Languages.h"

namespace engine {
class Scene;
}

class QelButtonImage;
class QelButton;

// The language chooser: eleven language buttons and a close button over a half-transparent background,
// laid over the title screen, patient selection or the surgery scene by its language button. The background
// takes every touch that misses a button, so nothing underneath reacts. A language is stored, told to the
// host and the game goes on from a fresh title screen in it; closing leaves the screen underneath as it was.
// Its parts: LanguageSelection.cpp (building, touches, leaving) and _Data.h (the tables).
class LanguageSelection : public engine::Layer {
  public:
    static engine::Scene* scene();
    static LanguageSelection* create();
    // Forgets itself in the opener's global (`lng`, `lng1`, `lng2`) once it is gone.
    ~LanguageSelection() override;
    bool init() override;
    // However it goes (closed, a language chosen, or taken away with the screen under it when that screen is
    // replaced), no chooser is counted open afterwards.
    void onExit() override;

    void onTouchesBegan(const engine::TouchList& touches) override;
    void onTouchesMoved(const engine::TouchList& touches) override;
    void onTouchesEnded(const engine::TouchList& touches) override;

    // What the openers do: a new chooser over `screen` on top of everything, kept in the opener's global,
    // with `isOpenMore` set; and, for their back keys, the one they keep taken away again.
    static void openOver(engine::Node* screen, LanguageSelection*& opened);
    static void closeOver(engine::Node* screen, LanguageSelection*& opened);
    // The language button of the title screen and patient selection: "languagemulti.png" at the mean scale,
    // tagged 600, calling `pressed` on `screen`, in a plain menu of its own over the screen's pictures. The
    // menu keeps its place at the window's centre, so the button stands `offset` (reference points) from it.
    struct OpenerButton {
        QelButtonImage* item;
        QelButton* menu;
    };
    static OpenerButton openerButton(engine::Layer* screen, engine::Vec2 offset,
                                     engine::SenderMethod pressed);

    // The callback of every button; the pressed item's tag says which.
    void Button_TouchMethod(engine::Ref* item);

    engine::Size Win_Size;
    float Scale_X = 1;
    float Scale_Y = 1;
    QelButtonImage* Background_Item = nullptr;
    QelButton* Background_Menu = nullptr;
    QelButtonImage* Close_Item = nullptr;
    QelButton* Close_Menu = nullptr;
    QelButtonImage* Language_Item[Languages::kWithTexts] = {};
    QelButton* Language_Menu[Languages::kWithTexts] = {};
    // What the layer loaded ahead (its screen of assets/manifest.txt), held while it lives.
    engine::ScreenAssets Loaded_Screens;
    engine::Point Touch_Point;

  private:
    // The opener's global that keeps this chooser, or null.
    LanguageSelection** Kept_In() const;
    void Close();
    void Choose(int languageId);
    // Takes the chooser away at the end of the frame, once the menu that was pressed has finished with
    // the touch.
    void Remove_Later();
    void Remove(float dt);
};

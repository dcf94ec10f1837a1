#pragma once

#include <string>
#include <vector>

#include "captured_log.h"
#include "engine/scene/scene.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase_Data.h"
#include "scenes/Brenvik_Phase1/surgery_stage.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"

namespace game_testing {

using Tool = Brenvik_Joystick_Phase::Tool;

// The four instruments in the order the view builds them.
constexpr int kZoomTools[] = {Tool::kDustCleaner, Tool::kTube, Tool::kGreenDustCleaner, Tool::kLaser};

// The zoom view on its own: a scene holding nothing but the view, laid in at the z-order the surgery scene
// gives it, with JoyStick_Open set as the hand-off sets it. The surgery stage's headless director, sounds,
// host calls and log apply; the debug lines are kept as well.
class ZoomStage : public SurgeryStage {
  protected:
    static constexpr int kZoomZOrder = 1500;
    // Long enough for a released instrument to glide home and its button to come back.
    static constexpr float kSettleSeconds = 0.6f;

    void openZoom(engine::Size frame = {320, 480}) {
        JoyStick_Open = true;
        show(
            [this] {
                scene_ = engine::Scene::create();
                zoom_ = Brenvik_Joystick_Phase::create();
                scene_->addChild(zoom_, kZoomZOrder);
                return scene_;
            },
            frame);
    }
    Brenvik_Joystick_Phase& zoom() const { return *zoom_; }
    engine::Scene& zoomScene() const { return *scene_; }
    const testing_support::CapturedLog& debugLog() const { return debugLog_; }
    int debugLinesSaying(const std::string& text) const {
        int count = 0;
        for (const std::string& line : debugLog_.lines())
            count += line == text;
        return count;
    }

    // --- The joystick ------------------------------------------------------------------------------------
    engine::Vec2 knobCentre() const { return zoom().JoyStick_Center; }
    // A third of the ring's radius: the joystick's zones are drawn in steps of it.
    float third() const { return 2 * zoom().JoyStick_Radius / 6; }
    engine::Vec2 fromKnob(float steps, float upSteps) const {
        return knobCentre() + engine::Vec2(steps * third(), upSteps * third());
    }
    engine::Vec2 lens() const { return zoom().JoyStick_Glass->getPosition(); }
    engine::Vec2 velocity() const { return {zoom().Fly_X, zoom().Fly_Y}; }

    // The lens set straight over `point`, as its flight leaves it: the instrument tests need it over
    // their items, and the joystick's own tests steer it.
    void putLensAt(engine::Vec2 point) {
        Brenvik_Joystick_Phase& view = zoom();
        for (QelImage* part :
             {view.JoyStick_Glass, view.JoyStick_Mask, view.JoyStick_Touch1, view.JoyStick_Touch3})
            part->setPosition(point);
        view.JoyStick_Touch2->setPosition(
            point + engine::Vec2(ReferenceCanvas::x(Brenvik_Joystick_Phase_Data::kTouch2Offset), 0));
    }
    // The lens put somewhere none of the items is under it.
    void putLensAway() { putLensAt(reference(384, 880)); }

    // --- The instruments ---------------------------------------------------------------------------------
    const Brenvik_Joystick_Phase_Data::ZoomInstrument& instrument(int tool) const {
        return Brenvik_Joystick_Phase_Data::kInstruments[tool];
    }
    QelButtonImage* buttonOf(int tool) const { return zoom().*instrument(tool).button.item; }
    QelBeganMenu* menuOf(int tool) const { return zoom().*instrument(tool).button.menu; }
    QelImage* toolOf(int tool) const { return zoom().*instrument(tool).tool; }
    bool isActive(int tool) const { return zoom().*instrument(tool).active; }
    // The finger down on the instrument's button: it picks the instrument and goes on to drag it.
    void pick(int tool) { touchDown(centreOf(buttonOf(tool))); }
    // Where the finger goes for the instrument's working point to land on `spot`.
    engine::Vec2 fingerFor(int tool, engine::Vec2 spot) const {
        const engine::Vec2 shift = instrument(tool).tipShift;
        return spot - reference(shift.x, shift.y);
    }
    void dragTipTo(int tool, engine::Vec2 spot) { touchMove(fingerFor(tool, spot)); }

    // The items each instrument deals with.
    std::vector<QelImage*> itemsOf(int tool) const {
        Brenvik_Joystick_Phase& view = zoom();
        switch (tool) {
            case Tool::kDustCleaner:
                return {std::begin(view.Dirt), std::end(view.Dirt)};
            case Tool::kTube:
                return {std::begin(view.Red_Injury), std::end(view.Red_Injury)};
            case Tool::kGreenDustCleaner:
                return {std::begin(view.Green_Dust), std::end(view.Green_Dust)};
            default:
                return {std::begin(view.Germ), std::end(view.Germ)};
        }
    }
    // Every item of the instrument dealt with: the lens over each in turn, the tip on it for as many moves
    // as it takes, one touch for all.
    void dealWithAll(int tool) {
        const int moves = tool == Tool::kGreenDustCleaner ? 47 : 1;
        const std::vector<QelImage*> items = itemsOf(tool);
        pick(tool);
        for (QelImage* item : items) {
            const engine::Vec2 at = item->getPosition();
            putLensAt(at);
            for (int move = 0; move < moves; ++move)
                dragTipTo(tool, at + engine::Vec2(move % 2 == 0 ? -0.25f : 0.25f, 0));
        }
        touchUp(fingerFor(tool, items.back()->getPosition()));
        stepSeconds(kSettleSeconds);
    }

  private:
    testing_support::CapturedLog debugLog_{engine::LogLevel::Debug};
    engine::Scene* scene_ = nullptr;
    Brenvik_Joystick_Phase* zoom_ = nullptr;
};

}  // namespace game_testing

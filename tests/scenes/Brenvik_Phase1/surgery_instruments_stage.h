#pragma once

#include <iterator>
#include <vector>

#include "scenes/Brenvik_Phase1/surgery_stage.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"

namespace game_testing {

template <class... Groups>
void appendAll(std::vector<QelImage*>& nodes, Groups&... groups) {
    (nodes.insert(nodes.end(), std::begin(groups), std::end(groups)), ...);
}

// Every wound the instruments treat in the mouth, the waters aside.
inline std::vector<QelImage*> woundsOf(Brenvik_Phase1& scene) {
    std::vector<QelImage*> wounds = {scene.Mouth_Dust};
    appendAll(wounds, scene.Tube_Injury, scene.Injection_Injury, scene.PluckerCotton_Injury,
              scene.Cotton_Injury, scene.Fork_Skin, scene.Fork);
    return wounds;
}

// Every touch hint on the wounds.
inline std::vector<QelImage*> touchHintsOf(Brenvik_Phase1& scene) {
    std::vector<QelImage*> hints;
    appendAll(hints, scene.Tube_Hint, scene.Injection_Hint, scene.Cotton_Hint, scene.Plucker_Hint,
              scene.PluckerCotton_Hint);
    return hints;
}

inline std::vector<QelButtonImage*> firstPageButtons(const Brenvik_Phase1& scene) {
    return {scene.Shower_Item, scene.Tube_Item, scene.Vaccume_Item, scene.Tissue_Item};
}

inline std::vector<QelButtonImage*> secondPageButtons(const Brenvik_Phase1& scene) {
    return {scene.Injection_Item, scene.Cotton_Item, scene.Plucker_Item, scene.PluckerCotton_Item};
}

// The surgery stage with the steps the instrument tests share. Placing the mouth plate is a drag that
// belongs to the treatment; these tests leave behind by hand only what it leaves for them.
class InstrumentsStage : public SurgeryStage {
  protected:
    // Long enough for a page's pop-ins, or an instrument's flight home, to end with the buttons enabled.
    static constexpr float kSettleSeconds = 0.6f;

    // As the plate's placing leaves it: the plate counts as placed and the torch switch listens.
    void leavePlateAsPlaced() {
        surgery().MouthPlate_Placed = true;
        surgery().Torch_Menu->applyEnabled(true);
    }
    // The torch switched on through its button, after the plate; the first page has popped in.
    void switchTorchOn() {
        leavePlateAsPlaced();
        tap(surgery().Torch_Item);
        stepSeconds(kSettleSeconds);
    }
    // A press on a panel or navigation button, and the wait for what it starts to settle.
    void press(const engine::Node* button) {
        tap(button);
        stepSeconds(kSettleSeconds);
    }

    // --- Dragging ----------------------------------------------------------------------------------------
    // Where the finger goes so that an instrument's working point, `offset` reference units from the
    // finger, lands on the middle of `wound`.
    static engine::Vec2 fingerFor(const engine::Node* wound, engine::Vec2 offset) {
        return centreOf(wound) - reference(offset.x, offset.y);
    }
    // `moves` moves of the finger, each a frame, a point to one side of `point` and then the other.
    void rub(engine::Vec2 point, int moves) {
        for (int move = 0; move < moves; ++move)
            touchMove(point + engine::Vec2(move % 2 == 0 ? -0.5f : 0.5f, 0));
    }
    // The plate taken from its button and dropped on its place in the mouth, the finger still down.
    void dropPlate() {
        touchDown(centreOf(surgery().MouthPlate_Item));
        touchMove(centreOf(surgery().MouthPlate_Target));
    }
};

// The working points' offsets from the finger, in reference units.
constexpr engine::Vec2 kShowerReach = {25, 140};
constexpr engine::Vec2 kVaccumeReach = {-30, 220};
constexpr engine::Vec2 kTubeReach = {0, 110};

}  // namespace game_testing

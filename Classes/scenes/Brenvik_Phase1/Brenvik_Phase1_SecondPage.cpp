#include <cstdint>

#include "layout/Parking.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1_Dragging.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelActionEase.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"
#include "toolkit/QelTimer.h"

// Treatment with the second page's instruments, run by the touch-moved handler after the first page's
// blocks. Two of them work in stages that outlast a touch: the syringe is set on a swelling and then its
// plunger is pressed down stroke by stroke; the plucker grips a fork and carries it to the plate. Between
// touches both wait where they are: the touch end leaves `Active_Tool` alone while `Injecting` or
// `Fork_Held` is set, and `Reset_Flag` does not send them home while their active flag is down.

namespace {

using Scene = Brenvik_Phase1;
using engine::Vec2;
using SurgeryDragging::covers;
using SurgeryDragging::fromFinger;
using SurgeryDragging::inScene;
using SurgeryDragging::meet;
using SurgeryDragging::placeTip;

// A plunger stroke takes the plunger this far down (reference units) and this much off the swelling's
// scale; below the last scale the dose is given. A swelling starts at the mean scale, so seven strokes.
constexpr float kStrokeLength = 2;
constexpr float kDosePerStroke = 0.05f;
constexpr float kDoseGivenBelow = 0.1f;
// The syringe's sound is let start again at most this often while the plunger is pressed.
constexpr float kInjectionSoundSeconds = 0.89f;

// The cotton takes a fiftieth of the reference scale off a red spot a move; at a tenth it is gone.
constexpr float kRubStep = 0.02f;
constexpr float kRubbedAtOrBelow = 0.1f;

// The plucker with cotton takes a little of a stain's opacity a move, and the last of it at once.
constexpr int kWipeStep = 3;
constexpr int kWipedBelow = 26;

// A held fork rides this far from the finger (reference units).
constexpr Vec2 kHeldForkReach = {-100, 70};

// A held fork is carried only while the finger is in this band, above the tool panel (reference units).
constexpr float kCarryLeft = 50, kCarryRight = 700, kCarryBottom = 200, kCarryTop = 1000;

bool inCarryBand(Vec2 scenePoint) {
    return scenePoint.x > ReferenceCanvas::x(kCarryLeft) && scenePoint.x < ReferenceCanvas::x(kCarryRight) &&
           scenePoint.y > ReferenceCanvas::y(kCarryBottom) && scenePoint.y < ReferenceCanvas::y(kCarryTop);
}

// Every finished instrument of this page bursts over the middle stain, which never moves.
Vec2 burstPoint(const Scene& scene) {
    return inScene(scene, scene.PluckerCotton_Injury[1]);
}

void placeAt(engine::Node* node, Vec2 referencePoint) {
    node->setPosition(ReferenceCanvas::point(referencePoint.x, referencePoint.y));
}

// The plate slides to one of its two places. A slide still running is stopped first: a fork dropped just
// after its grip would otherwise leave two slides pulling the plate against each other.
void slidePlate(QelImage* plate, float seconds, Vec2 referencePoint) {
    const Vec2 to = ReferenceCanvas::point(referencePoint.x, referencePoint.y);
    plate->stopAllActions();
    plate->applyAction(QelMoveTo::applyMove(seconds, to.x, to.y));
}

void closeEye(Scene& scene, bool right) {
    if (right) {
        scene.RightEyeCloseAnimation();
    } else {
        scene.LeftEyeCloseAnimation();
    }
}

template <std::size_t N>
void hideAll(QelImage* (&nodes)[N]) {
    for (QelImage* node : nodes)
        node->applyHidden(true);
}

bool swellingsGone(const Scene& scene) {
    for (const QelImage* swelling : scene.Injection_Injury) {
        if (swelling->getScale() != 0)
            return false;
    }
    return true;
}

bool forksPulled(const Scene& scene) {
    for (const QelImage* fork : scene.Fork) {
        if (fork->getPositionY() != Parking::kPulledFork.y)
            return false;
    }
    return true;
}

bool stainsGone(const Scene& scene) {
    for (const QelImage* stain : scene.PluckerCotton_Injury) {
        if (stain->getOpacity() != 0)
            return false;
    }
    return true;
}

}  // namespace

// --- Injection ---------------------------------------------------------------------------------------------

// First the syringe is set on a swelling its tip meets; then each downward stroke on its plunger's grip
// gives part of the dose.
void Brenvik_Phase1::Injection_Block() {
    if (Injection_Active) {
        Injection_Tool->setPosition(Touch_Point);
        placeTip(*this, Tool::kInjection);
        // The tip may meet two swellings: the later one is where the syringe ends up.
        for (int swelling = 0; swelling < 3; ++swelling) {
            if (meet(*this, Injection_Injury[swelling], Injection_Tip) &&
                Injection_Injury[swelling]->isVisible() && Torch_On)
                Injection_Set(swelling);
        }
    } else if (Injecting && covers(*this, Injection_Touch, Touch_Point)) {
        Injection_Press();
    }
}

// The syringe taken apart: barrel, plunger and needle cap stand on the swelling, the plunger's grip on the
// plunger.
void Brenvik_Phase1::Injection_Set(int swelling) {
    hideAll(Injection_Hint);
    if (!Pain_Said) {
        Pain_Said = true;
        QelSound::playEffect("its paining so much.mp3");
    }
    Injection_Index = swelling;
    const Vec2 at = inScene(*this, Injection_Injury[swelling]);
    Injection_Part1->setPosition(at);
    Injection_Part2->setPosition(at + ReferenceCanvas::point(-6, -210));
    Injection_Part3->setPosition(at + ReferenceCanvas::point(-2.5f, -78));
    Injection_Part0->setPosition(at);
    Injection_Touch->setPosition(at + ReferenceCanvas::point(-6, -210));
    closeEye(*this, swelling != 0);
    Injection_Tool->applyHidden(true);
    Injection_Active = false;
    Injecting = true;
}

void Brenvik_Phase1::Injection_Press() {
    QelImage* swelling = Injection_Injury[Injection_Index];
    if (Touch_Previous_Point.y > Touch_Point.y) {
        const float stroke = ReferenceCanvas::y(kStrokeLength);
        Injection_Part2->setPositionY(Injection_Part2->getPositionY() - stroke);
        Injection_Touch->setPosition(Injection_Part2->getPosition() - Vec2(0, stroke));
        swelling->setScale(swelling->getScale() - kDosePerStroke);
        if (!Injection_Sound_On) {
            Injection_Sound_On = true;
            Injection_Sound = QelSound::playEffect("injection.mp3");
            QelTimer::QelScheduleOnce(this, engine::method(&Brenvik_Phase1::Injection_Sound_Fun),
                                      kInjectionSoundSeconds);
        }
    }
    if (swelling->getScale() < kDoseGivenBelow)
        Injection_Given();
}

// The swelling is gone and the syringe flies home whole.
void Brenvik_Phase1::Injection_Given() {
    QelImage* swelling = Injection_Injury[Injection_Index];
    Injecting = false;
    swelling->setScale(0);
    Injection_Sound_On = false;
    QelSound::stopEffect(Injection_Sound);
    for (QelImage* part : {Injection_Part0, Injection_Part1, Injection_Part2, Injection_Part3}) {
        part->applyHidden(true);
        placeAt(part, Parking::kFarAway);
    }
    placeAt(Injection_Touch, Parking::kFarAway);
    placeAt(swelling, Parking::kFarAway);
    Injection_Tool->applyHidden(false);
    Active_Tool = Tool::kNone;
    Hint_Image_Hide();
    if (!Injection_Done && swellingsGone(*this)) {
        Injection_Done = true;
        Partical_method(burstPoint(*this));
    }
    Injection_Active = true;
    Reset_Flag();
}

// --- Cotton ------------------------------------------------------------------------------------------------

// The red spots shrink under the cotton, which squeaks while it is on one.
void Brenvik_Phase1::Cotton_Block() {
    if (!Cotton_Active)
        return;
    Cotton_Tool->setPosition(Touch_Point);
    placeTip(*this, Tool::kCotton);
    bool onASpot = false;
    for (int spot = 0; spot < 2; ++spot) {
        if (!meet(*this, Cotton_Tip, Cotton_Injury[spot]))
            continue;
        onASpot = true;
        if (Torch_On)
            Cotton_Rub(spot);
    }
    if (!onASpot && Cotton_Sound_On) {
        Cotton_Sound_On = false;
        QelSound::stopEffect(Cotton_Sound);
    }
}

void Brenvik_Phase1::Cotton_Rub(int spot) {
    QelImage* red = Cotton_Injury[spot];
    Cotton_Hint[spot]->applyHidden(true);
    if (!Cotton_Sound_On) {
        Cotton_Sound_On = true;
        Cotton_Sound = QelSound::playEffect("red part remover.mp3", true);
    }
    const Vec2 step = ReferenceCanvas::ref(kRubStep);
    const Vec2 gone = ReferenceCanvas::ref(kRubbedAtOrBelow);
    if (red->getScaleX() > gone.x && red->getScaleY() > gone.y) {
        red->setScale(red->getScaleX() - step.x, red->getScaleY() - step.y);
        return;
    }
    red->setScale(0);
    // As it stands, not a reference point.
    red->setPosition(Parking::kFarAway);
    if (Cotton_Done || Cotton_Injury[0]->getScaleX() != 0 || Cotton_Injury[1]->getScaleX() != 0)
        return;
    Cotton_Done = true;
    Cotton_Sound_On = false;
    QelSound::playEffect("i am feeling much better.mp3");
    QelSound::stopEffect(Cotton_Sound);
    Partical_method(burstPoint(*this));
    if (Expression_State == ExpressionState::kNeutral)
        HappyExpression();
}

// --- Plucker -----------------------------------------------------------------------------------------------

// The plucker grips a fork its tip is on, then carries it, in the finger's band over the mouth, until the
// fork is over the plate.
void Brenvik_Phase1::Plucker_Block() {
    if (Plucker_Active) {
        Plucker_Tool->setPosition(Touch_Point);
        placeTip(*this, Tool::kPlucker);
        for (int fork = 0; fork < 2; ++fork) {
            if (Fork_Skin[fork]->getScale() > 0 && covers(*this, Fork[fork], Plucker_Tip->getPosition()) &&
                Torch_On) {
                Plucker_Grip(fork);
                break;
            }
        }
    }
    if (Fork_Held && inCarryBand(Touch_Point) && covers(*this, Plucker_Tool, Touch_Point))
        Plucker_Carry();
}

void Brenvik_Phase1::Plucker_Grip(int fork) {
    Plucker_Active = false;
    Fork_Held = true;
    hideAll(Plucker_Hint);
    QelSound::playEffect("twizzer.mp3");
    QelSound::playEffect("aaa.mp3");
    Plucker_Tool->imageChange("Move_Plucker1.png");
    Plucker_Tool2->applyHidden(false);
    Held_Fork->stopAllActions();
    Held_Fork->applyHidden(false);
    Fork[fork]->applyHidden(true);
    Fork[fork]->setPosition(Parking::kPulledFork);
    Fork_Skin[fork]->applyAction(QelEaseBounceOut::applyEaseBounceOut(QelScaleTo::applyScale(0.3f, 0)));
    slidePlate(Dust_Plate, 0.1f, kDustPlateIn);
    ReferenceCanvas::applyScale(Plate_Target, ReferenceCanvas::ref(2.5f, 4));
    closeEye(*this, fork == 1);
}

void Brenvik_Phase1::Plucker_Carry() {
    Plucker_Tool->setPosition(Touch_Point);
    Plucker_Tool2->setPosition(Touch_Point);
    Held_Fork->setPosition(fromFinger(*this, kHeldForkReach.x, kHeldForkReach.y));
    if (covers(*this, Plate_Target, Held_Fork->getPosition()))
        Plucker_Drop();
}

// The fork goes onto the plate, which slides out with it; the plucker is free for the next fork.
void Brenvik_Phase1::Plucker_Drop() {
    Fork_Held = false;
    Plucker_Active = true;
    slidePlate(Dust_Plate, 0.3f, kDustPlateAway);
    const Vec2 away = ReferenceCanvas::point(-320, 0);
    Held_Fork->applyAction(
        QelSequence::applySequence(QelMoveBy::applyMove(0.3f, away.x, away.y), QelHide::create()));
    Plate_Target->setScale(0);
    QelSound::playEffect("plate.mp3");
    Plucker_Tool->imageChange("Move_Plucker2.png");
    Plucker_Tool2->applyHidden(true);
    if (!Plucker_Done && forksPulled(*this)) {
        Plucker_Done = true;
        Partical_method(burstPoint(*this));
    }
}

// --- Plucker with cotton -----------------------------------------------------------------------------------

// The stains fade under the cotton, which rustles while it is on one. A stain wiped away is no longer
// there for the tip: rubbing over it neither starts nor stops the sound.
void Brenvik_Phase1::PluckerCotton_Block() {
    if (!PluckerCotton_Active)
        return;
    PluckerCotton_Tool->setPosition(Touch_Point);
    placeTip(*this, Tool::kPluckerCotton);
    bool onAStain = false;
    for (int stain = 0; stain < 3; ++stain) {
        QelImage* wound = PluckerCotton_Injury[stain];
        if (wound->getOpacity() == 0 || !meet(*this, PluckerCotton_Tip, wound))
            continue;
        onAStain = true;
        if (Torch_On)
            PluckerCotton_Wipe(stain);
    }
    if (!onAStain && PluckerCotton_Sound_On) {
        PluckerCotton_Sound_On = false;
        QelSound::stopEffect(PluckerCotton_Sound);
    }
}

void Brenvik_Phase1::PluckerCotton_Wipe(int stain) {
    QelImage* wound = PluckerCotton_Injury[stain];
    PluckerCotton_Hint[stain]->applyHidden(true);
    if (!PluckerCotton_Sound_On) {
        PluckerCotton_Sound_On = true;
        PluckerCotton_Sound = QelSound::playEffect("cotton.mp3", true);
    }
    if (wound->getOpacity() >= kWipedBelow) {
        wound->setOpacity(static_cast<std::uint8_t>(wound->getOpacity() - kWipeStep));
        return;
    }
    wound->setOpacity(0);
    QelSound::stopEffect(PluckerCotton_Sound);
    PluckerCotton_Sound_On = false;
    if (!PluckerCotton_Done && stainsGone(*this)) {
        PluckerCotton_Done = true;
        HappyExpression();
        Partical_method(burstPoint(*this));
    }
}

/*
 * Builds the mouth treatment of the scene and switches it on when the torch is pressed.
 * Injury_Create makes the torch, wounds, panel, instruments and arrow in turn and leaves their
 * pointers in the scene's members, which the later calls work on. Wounds and the hints on them are
 * children of the mouth layer and move with it; the instruments, their tips and the panel belong
 * to the scene itself. The torch press then changes the panel's page, shows the wounds, parks the
 * arrow and swaps the torch's words and pictures. The character's layers must exist before any of
 * this runs.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "engine/text/label.h"
#include "layout/ImagePlacement.h"
#include "layout/Parking.h"
#include "layout/ReferenceSway.h"
#include "layout/ReferenceWobble.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1_Data.h"
#include "strings/DeviceLanguage.h"
#include "strings/SurgeryTexts.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelLabelFit.h"
#include "toolkit/QelParticle.h"
#include "toolkit/QelSound.h"

// The torch, the wounds, the tool panel's buttons, the parked instruments and the hints.

using ReferenceCanvas::mean;
using ReferenceCanvas::ref;

namespace {

using Scene = Brenvik_Phase1;

// Z orders compare only children of one parent. In the scene 25 lifts an instrument over the
// panel's 15; in the mouth layer the same 25 lifts a hint over the forks at 21.
constexpr int kPanelZOrder = 15;
constexpr int kInstrumentZOrder = 25;

// The mouth plate's button is the only one shown at the start; the others wait at scale 0 for their page.
void addPanelButton(Scene& scene, const Brenvik_Phase1_Data::PanelButton& button) {
    QelButtonImage* item =
        QelButtonImage::imageAdd(button.image, button.image, &scene, engine::method(button.callback));
    ReferenceCanvas::applyScale(item, button.item == &Scene::MouthPlate_Item ? ref() : ref(0));
    const engine::Vec2 at = ReferenceCanvas::point(button.at);
    QelBeganMenu* menu = QelBeganMenu::btnAdd(&scene, at.x, at.y, item);
    scene.reorderChild(menu, kPanelZOrder);
    // The table row holds pointers to members, so this one function fills a different pair of
    // scene fields for each button.
    scene.*button.item = item;
    scene.*button.menu = menu;
}

// Keeps pulsing while hidden, so a hint shows already beating.
void pulseHint(QelImage* hint) {
    // This local number hides the function mean() brought in at the top of the file for the rest
    // of the body.
    const float mean = ReferenceCanvas::meanScale();
    // Both scales are absolute, so the beat cannot drift: 0.3 s up to 1.1 times the mean scale,
    // 0.6 s back to it, a round of 0.9 s.
    hint->applyAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelScaleTo::applyScale(0.3f, mean * 1.1f), QelScaleTo::applyScale(0.6f, mean))));
}

// A hidden, pulsing hint in the mouth layer, at a reference point or on a wound.
QelImage* addHint(engine::Node* mouth, const char* image, engine::Vec2 at) {
    QelImage* hint = placeImage(
        mouth, {.image = image, .at = at, .scale = mean(), .zOrder = kInstrumentZOrder, .hidden = true});
    pulseHint(hint);
    return hint;
}

// N is deduced from both arrays, so a hint array and a wound array of different lengths do not
// compile. Hint i belongs to wound i.
template <std::size_t N>
void addHintsOn(engine::Node* mouth, const char* image, QelImage* (&hints)[N], QelImage* const (&wounds)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        hints[i] = addHint(mouth, image, {});
        // The wound's position is already in the mouth layer's coordinates, so it is set directly;
        // the placement's own point is given in reference points and would be converted once more.
        // The wounds must therefore be made before their hints.
        hints[i]->setPosition(wounds[i]->getPosition());
    }
}

// Covers the six wound arrays and the dust. The tube marks, the hints and the two water pictures
// are left alone, as they come and go by themselves and not with the torch.
void setWoundsVisible(Scene& scene, bool visible) {
    // A generic lambda, because the arrays hold two or three images and so differ in type.
    auto setAll = [visible](auto& wounds) {
        for (QelImage* wound : wounds)
            wound->applyHidden(!visible);
    };
    setAll(scene.Tube_Injury);
    setAll(scene.Injection_Injury);
    setAll(scene.PluckerCotton_Injury);
    setAll(scene.Fork_Skin);
    setAll(scene.Fork);
    setAll(scene.Cotton_Injury);
    scene.Mouth_Dust->applyHidden(!visible);
}

// The pulse every patient layer keeps beside its breathing.
void pulseLayer(engine::Node* layer, float toX, float toY) {
    // One second to swell and two to sink back. The return is to a plain 1, so a layer meant to
    // rest at another scale would lose it with the first beat.
    layer->runAction(QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelScaleTo::applyScale(1, toX, toY), QelScaleTo::applyScale(2, 1, 1))));
}

// The torch's words stand over its switch, turned with the torch, a reddish copy behind the yellow text.
// They may take the width that keeps them inside the window, a little way from its right edge.
constexpr engine::Vec2 kTorchWordsAt = {683, 524};
constexpr float kTorchWordsTurn = 15;
constexpr float kTorchWordsMargin = 6;  // reference units
constexpr float kTorchBackSize = 60, kTorchFrontSize = 50;

// The label comes back without a parent: the caller has to add it to the scene, and the order of
// adding decides which of the two words lies on top.
engine::Label* torchLabel(const std::string& text, float fontSize, engine::Color3B colour) {
    engine::Label* label = engine::Label::create(text, "Cookies", fontSize);
    label->setPosition(ReferenceCanvas::point(kTorchWordsAt.x, kTorchWordsAt.y));
    ReferenceCanvas::applyScale(label, ref());
    label->setRotation(kTorchWordsTurn);
    label->setColor(colour);
    return label;
}

// Turned, the words' box reaches right by half their width's share and half their height's: the room is
// the width that leaves the height its share, in the labels' own points.
float torchWordsRoom(const engine::Label* tallest) {
    // std::sin and std::cos take radians; 15 degrees are about 0.262.
    const float turn = kTorchWordsTurn * std::numbers::pi_v<float> / 180;
    const float sx = ReferenceCanvas::scaleX();
    // The words are centred on x 683 of a reference width of 768, so 768 - 683 - 6 leaves 79
    // reference units to the right of their middle.
    const float halfReach = (768 - kTorchWordsAt.x - kTorchWordsMargin) * sx;
    const float height = tallest->getContentSize().height * ReferenceCanvas::scaleY();
    // Solves halfReach = (width * cos + height * sin) / 2 for the width, then divides by sx to
    // leave window units. With both scales at 1 and a height of 60: (158 - 60 * 0.259) / 0.966,
    // about 147. A greater height leaves less width.
    return (2 * halfReach - height * std::sin(turn)) / std::cos(turn) / sx;
}

// Call it again after each change of text. Setting the full size first makes the measured height
// independent of the size an earlier fit left behind; should the words then shrink, their lower
// height only makes the room more generous than computed.
void fitTorchWords(engine::Label* back, engine::Label* front) {
    back->setFontSize(kTorchBackSize);  // the taller of the two, at its full size
    QelLabelFit::fitPairToRoom(back, kTorchBackSize, front, kTorchFrontSize, torchWordsRoom(back));
}

// Pops, wobbles and fades out: how a torch label shows the torch switching.
void popAndFade(engine::Label* label) {
    // The steps run one after the other, so the words stand for half a second after the wobble
    // before they fade for one. The fade ends at opacity 0; the label itself stays in the scene.
    label->runAction(QelSequence::applySequence(referenceWobble(), QelDelayTime::applyDelayTime(0.5f),
                                                QelFadeOut::applyFadeOut(1)));
}

}  // namespace

// The order of the calls matters: the instruments' hints read the positions of the wounds, and the
// arrow reads the position of MouthPlate_Target, which is made with the instruments.
void Brenvik_Phase1::Injury_Create() {
    const int language = deviceLanguageId();
    // Both texts are kept in members because the labels start with the off text and the press of
    // the torch needs the other one later. The language number indexes the tables directly, so it
    // must lie within them.
    Torch_On_Text = SurgeryTexts::kTorchOn[language];
    Torch_Off_Text = SurgeryTexts::kTorchOff[language];

    Injury_Create_Torch();
    Injury_Create_Wounds();
    // The teeth may be absent, hence the test. At 1 they stay under the fork skins at 20, the
    // forks at 21 and the hints at 25.
    if (Char_Teeth)
        Char_Mouth_Layer->reorderChild(Char_Teeth, 1);
    pulseLayer(Char_Body_Layer, 1.01f, 1.01f);
    pulseLayer(Char_Face_Layer, 1.01f, 1.01f);
    pulseLayer(Char_Eye_Layer, 1.01f, 1.01f);
    // The mouth grows in height only and keeps its width. Its beat has the same 1 s and 2 s as the
    // other three layers and starts with them, so the face moves as one.
    pulseLayer(Char_Mouth_Layer, 1, 1.01f);
    Injury_Create_Panel();
    Injury_Create_Instruments();
    Injury_Create_Arrow();
    Gift_View_Create();
}

void Brenvik_Phase1::Injury_Create_Torch() {
    Torch = placeImage(this, {.image = "Torch.png", .at = {630, 491}});
    Torch_Light = placeImage(this, {.image = "Torch_Light.png", .at = {473, 534}, .hidden = true});
    // Light adds to what it falls on: the mouth brightens and its wounds keep their contrast.
    Torch_Light->setBlendMode(engine::BlendMode::Additive);
    // The button's own picture stays the same throughout; Torch_Switch, placed later on the same
    // point, is the one that changes. Scaling the button by 1.5 widens the area that takes the
    // touch without touching the visible switch.
    Torch_Item = QelButtonImage::imageAdd("Torch_off_Dummy.png", "Torch_off_Dummy.png", this,
                                          engine::method(&Brenvik_Phase1::BTN_TourchSwichAction));
    ReferenceCanvas::applyScale(Torch_Item, ref(1.5f));
    const engine::Vec2 torchSwitch = ReferenceCanvas::point(671, 479);
    Torch_Menu = QelBeganMenu::btnAdd(this, torchSwitch.x, torchSwitch.y, Torch_Item);
    // Dead at first: a press counts only once this menu has been enabled.
    Torch_Menu->applyEnabled(false);
    Torch_Switch = placeImage(this, {.image = "Torch_off.png", .at = {671, 479}});
    Torch_Label_Back = torchLabel(Torch_Off_Text, kTorchBackSize, {148, 32, 133});
    // The back label goes in first, since of two children with equal z order the one added later
    // is drawn on top.
    addChild(Torch_Label_Back);
    Torch_Label = torchLabel(Torch_Off_Text, kTorchFrontSize, {255, 255, 0});
    addChild(Torch_Label);
    fitTorchWords(Torch_Label_Back, Torch_Label);
}

void Brenvik_Phase1::Injury_Create_Wounds() {
    engine::Node* mouth = Char_Mouth_Layer;
    Dust_Plate = placeImage(this, {.image = "Dust_Plate.png", .at = kDustPlateAway});
    // Waits at scale 0 instead of hidden, with its sway already running, so it is in motion as
    // soon as it is scaled up. It grows around its anchor, three quarters of the way up the
    // picture.
    Lip_Water = placeImage(
        mouth,
        {.image = "Lip_Water1.png", .at = {397, 420}, .scale = ref(0), .zOrder = 1, .anchor = {0.5f, 0.75f}});
    sway(Lip_Water, {5, 1}, 1);

    constexpr engine::Vec2 kBoils[] = {{310, 580}, {487, 561}, {278, 523}};
    constexpr float kBoilTurns[] = {55, -25, 0};
    for (int i = 0; i < 3; ++i) {
        Tube_Injury[i] = placeImage(
            mouth,
            {.image = "Tube_Injury.png", .at = kBoils[i], .scale = ref(1.2f), .rotation = kBoilTurns[i]});
    }
    // Mark i uses the point of boil i, so one index finds both; z order 1 is given so that the
    // mark covers the boil.
    for (int i = 0; i < 3; ++i)
        Tube_Mark[i] =
            placeImage(mouth, {.image = "Tube.png", .at = kBoils[i], .scale = ref(0), .zOrder = 1});

    constexpr engine::Vec2 kRedSpots[] = {{356, 569}, {415, 568}};
    // The anchors mirror each other near the top edge: the first picture reaches 0.8 of its width
    // to the left of its point, the second 0.8 to the right, and both hang down from it. A change
    // of scale works towards these points.
    constexpr engine::Vec2 kRedSpotAnchors[] = {{0.8f, 0.95f}, {0.2f, 0.95f}};
    for (int i = 0; i < 2; ++i) {
        // File numbers start at 1 and the array at 0, so i = 0 loads Cotton_Injury_1.png. The
        // string is a named local because the placement takes only a bare pointer to its
        // characters.
        const std::string image = "Cotton_Injury_" + std::to_string(i + 1) + ".png";
        Cotton_Injury[i] =
            placeImage(mouth, {.image = image.c_str(), .at = kRedSpots[i], .anchor = kRedSpotAnchors[i]});
    }
    constexpr engine::Vec2 kStains[] = {{310, 505}, {382, 519}, {467, 500}};
    for (int i = 0; i < 3; ++i) {
        const std::string image = "Plucker_Cotton_Injury" + std::to_string(i + 1) + ".png";
        PluckerCotton_Injury[i] = placeImage(mouth, {.image = image.c_str(), .at = kStains[i]});
    }
    constexpr engine::Vec2 kSwellings[] = {{450, 565}, {394, 591}, {305, 535}};
    for (int i = 0; i < 3; ++i) {
        const std::string image = "Injection_Injury" + std::to_string(i + 1) + ".png";
        Injection_Injury[i] =
            placeImage(mouth, {.image = image.c_str(), .at = kSwellings[i], .scale = mean()});
    }
    Mouth_Dust = placeImage(mouth, {.image = "Mouth_Dust.png", .at = {391, 529}});

    constexpr engine::Vec2 kForks[] = {{454, 470}, {330, 500}};
    // Skin i and fork i share a point, so the index pairs them: pair 0 stands at (454, 470). The
    // forks, at 21, are drawn over the skins at 20 and stand on their lower edge, as their anchor
    // has y 0.
    for (int i = 0; i < 2; ++i) {
        Fork_Skin[i] = placeImage(mouth, {.image = "playarea_fork_skin.png",
                                          .at = kForks[i],
                                          .scale = mean(),
                                          .zOrder = 20,
                                          .anchor = {0.5f, 0.45f}});
    }
    for (int i = 0; i < 2; ++i) {
        Fork[i] = placeImage(mouth, {.image = "playarea_fork.png",
                                     .at = kForks[i],
                                     .scale = mean(),
                                     .zOrder = 21,
                                     .anchor = {0.2f, 0}});
    }
    Tongue_Water =
        placeImage(mouth, {.image = "Touge_Water1.png", .at = {392, 483}, .scale = ref(0), .zOrder = 20});
    sway(Tongue_Water, {0, -5}, 2);
}

void Brenvik_Phase1::Injury_Create_Panel() {
    // The panel goes in before its buttons: they get the same z order of 15 and lie on top only
    // because they come later.
    Tool_Panel = placeImage(this, {.image = "Tool_Panel.png", .at = {384, 93}, .zOrder = kPanelZOrder});
    // A new row in the table gets its button here without a change to this loop. The gift's button
    // is no instrument and is added on its own.
    for (const Brenvik_Phase1_Data::Instrument& instrument : Brenvik_Phase1_Data::kInstruments)
        addPanelButton(*this, instrument.button);
    addPanelButton(*this, Brenvik_Phase1_Data::kGiftButton);
}

void Brenvik_Phase1::Injury_Create_Instruments() {
    engine::Node* mouth = Char_Mouth_Layer;
    constexpr int z = kInstrumentZOrder;
    Hint_Image = placeImage(
        this,
        {.image = "Hint_1.png", .at = {115, 1000}, .scale = ref(0), .zOrder = z, .anchor = {0.5f, 0.9f}});
    MouthPlate_Target =
        placeImage(mouth, {.image = "Mouth_Pad_Hint.png", .at = {280, 436}, .zOrder = z, .hidden = true});
    MouthPlate_Tool = placeImage(
        this, {.image = "Mouth_Pad1.png", .at = Parking::kInstrument, .zOrder = 45, .rotation = 25});

    // A tool and its tip are both children of the scene, not one of the other, so moving the tool
    // does not carry the tip along: code that moves one has to move the other.
    Shower_Tool = placeImage(
        this, {.image = "Move_Shower.png", .at = Parking::kInstrument, .zOrder = z, .anchor = {0.55f, 0.9f}});
    Shower_Tip = placeImage(this, {.image = "Shower_Intersect.png",
                                   .at = Parking::kInstrument,
                                   .scale = ref(0.4f, 1),
                                   .zOrder = z,
                                   .anchor = {0, 0.5f},
                                   .rotation = -30,
                                   .hidden = true});
    Water_Particle =
        QelParticle::particleAdd(this, "WaterParticle.plist", ReferenceCanvas::x(Parking::kInstrument.x),
                                 ReferenceCanvas::y(Parking::kInstrument.y));
    // The particle system can be null, so any use of it needs this test.
    if (Water_Particle) {
        ReferenceCanvas::applyScale(Water_Particle, ref());
        // With free positions, drops already sprayed stay where they are when the emitter moves,
        // so the water trails behind the shower and does not swing with it.
        Water_Particle->setPositionType(engine::PositionType::Free);
        reorderChild(Water_Particle, z);
    }

    Tube_Tool = placeImage(this, {.image = "Move_Tube.png", .at = Parking::kInstrument, .zOrder = z});
    Tube_Tip = placeImage(this, {.image = "Spray_Intersect.png",
                                 .at = Parking::kInstrument,
                                 .scale = ref(3),
                                 .zOrder = z,
                                 .hidden = true});
    addHintsOn(mouth, "Touch_3.png", Tube_Hint, Tube_Injury);

    Vaccume_Tool = placeImage(
        this,
        {.image = "Move_Vaccume.png", .at = Parking::kInstrument, .zOrder = z, .anchor = {0.5f, 0.85f}});
    // The mirror image of the shower's tip: anchored at its right end instead of the left, turned
    // 30 instead of -30, and half as wide, 0.2 against 0.4.
    Vaccume_Tip = placeImage(this, {.image = "Shower_Intersect.png",
                                    .at = Parking::kInstrument,
                                    .scale = ref(0.2f, 1),
                                    .zOrder = z,
                                    .anchor = {1, 0.5f},
                                    .rotation = 30,
                                    .hidden = true});
    Tissue_Tool = placeImage(this, {.image = "Move_Tissue.png", .at = Parking::kInstrument, .zOrder = z});

    Injury_Create_Syringe();

    Cotton_Tool = placeImage(
        this, {.image = "Move_Cotton.png", .at = Parking::kInstrument, .zOrder = z, .anchor = {0.55f, 0.2f}});
    Cotton_Tip = placeImage(this, {.image = "Spray_Intersect.png",
                                   .at = Parking::kInstrument,
                                   .scale = ref(2),
                                   .zOrder = z,
                                   .hidden = true});
    // These two get points of their own, since the red spots' positions lie near their top edge.
    // The first spot is at (356, 569) and its hint at (338, 538), 18 to the left and 31 lower,
    // further into the picture.
    Cotton_Hint[0] = addHint(mouth, "Touch_3.png", {338, 538});
    Cotton_Hint[1] = addHint(mouth, "Touch_3.png", {436, 532});

    // All three share one z order, so the order of creation sets the drawing: the held fork lies
    // over the first plucker picture and under the second. Keep the order, and the equal turn of
    // -45 on both pictures.
    Plucker_Tool = placeImage(
        this, {.image = "Move_Plucker2.png", .at = Parking::kInstrument, .zOrder = z, .rotation = -45});
    Held_Fork = placeImage(this, {.image = "playarea_fork.png", .at = Parking::kInstrument, .zOrder = z});
    Plucker_Tool2 = placeImage(
        this, {.image = "Move_Plucker3.png", .at = Parking::kInstrument, .zOrder = z, .rotation = -45});
    Plucker_Tip = placeImage(this, {.image = "Spray_Intersect.png",
                                    .at = Parking::kInstrument,
                                    .scale = ref(2),
                                    .zOrder = z,
                                    .hidden = true});

    PluckerCotton_Tool = placeImage(
        this,
        {.image = "Move_PluckerCotton.png", .at = Parking::kInstrument, .zOrder = z, .anchor = {0.6f, 0.2f}});
    PluckerCotton_Tip = placeImage(this, {.image = "Spray_Intersect.png",
                                          .at = Parking::kInstrument,
                                          .scale = ref(8),
                                          .zOrder = z,
                                          .hidden = true});
    addHintsOn(mouth, "Touch_3.png", PluckerCotton_Hint, PluckerCotton_Injury);
    addHintsOn(mouth, "Injection_Hint.png", Injection_Hint, Injection_Injury);
    addHintsOn(mouth, "Touch_3.png", Plucker_Hint, Fork_Skin);
}

// The syringe, the parts it is put together from on a swelling, its plunger grip, and the plucker's drop
// area over the plate.
void Brenvik_Phase1::Injury_Create_Syringe() {
    constexpr int z = kInstrumentZOrder;
    Injection_Tool =
        placeImage(this, {.image = "Move_Injection.png", .at = Parking::kInstrument, .zOrder = z});
    Injection_Tip = placeImage(
        this, {.image = "Spray_Intersect.png", .at = Parking::kInstrument, .zOrder = z, .hidden = true});
    // With equal z orders the parts are drawn in the order made here, part 3 at the back and part
    // 0 in front. Parts 1 and 0 have the same anchor near their top edge, so one position lines
    // them up.
    Injection_Part3 = placeImage(
        this, {.image = "injection_Part3.png", .at = Parking::kFarAway, .zOrder = z, .anchor = {0.5f, 1}});
    Injection_Part2 = placeImage(
        this, {.image = "injection_Part2.png", .at = Parking::kFarAway, .zOrder = z, .anchor = {0.5f, 0.2f}});
    Injection_Part1 = placeImage(
        this,
        {.image = "injection_Part1.png", .at = Parking::kFarAway, .zOrder = z, .anchor = {0.55f, 0.978f}});
    Injection_Part0 = placeImage(
        this,
        {.image = "injection_Part0.png", .at = Parking::kFarAway, .zOrder = z, .anchor = {0.55f, 0.978f}});
    Injection_Touch = placeImage(this, {.image = "InjectionTouch.png",
                                        .at = Parking::kFarAway,
                                        .scale = ref(2.5f, 4),
                                        .zOrder = z,
                                        .anchor = {0.5f, 0.8f},
                                        .hidden = true});
    // Hidden and at scale 0, so it has no area to drop anything on until it is scaled up.
    Plate_Target = placeImage(
        this,
        {.image = "InjectionTouch.png", .at = {235, 375}, .scale = ref(0), .zOrder = z, .hidden = true});
}

// The arrow shows the way to the mouth: it swings from the panel's plate button onto the place of the
// plate, again and again, until the plate is picked.
void Brenvik_Phase1::Injury_Create_Arrow() {
    constexpr engine::Vec2 kStart = {204, 241};
    Hint_Arrow = placeImage(
        this, {.image = "Hint_Aero.png", .at = kStart, .zOrder = kInstrumentZOrder, .rotation = -90});
    // The plate's place is read in the mouth layer's space and used in the scene's, so this holds
    // only while the two origins agree. From (280, 436) the offset leads to (300, 416) in
    // reference points.
    const engine::Vec2 target = MouthPlate_Target->getPosition() + ReferenceCanvas::point(20, -20);
    const engine::Vec2 start = ReferenceCanvas::point(kStart.x, kStart.y);
    // A round takes 1.8 s: 1.5 s of moving and turning from -90 to 90, then 0.3 s of rest. The
    // arrow is hidden while it is put back, so the jump is not seen; without the way back the next
    // round would have nowhere to go.
    Hint_Arrow->applyAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelSpawn::applySpawn(QelMoveTo::applyMove(1.5f, target.x, target.y),
                             QelRotateTo::applyRotate(1.5f, 90)),
        QelDelayTime::applyDelayTime(0.3f), QelHide::create(), QelMoveTo::applyMove(0, start.x, start.y),
        QelRotateTo::applyRotate(0, -90), QelShow::create())));
}

void Brenvik_Phase1::Injury_Visible_True() {
    setWoundsVisible(*this, true);
}

void Brenvik_Phase1::Injury_Visible_False() {
    setWoundsVisible(*this, false);
}

void Brenvik_Phase1::BTN_TourchSwichAction(engine::Ref*) {
    Torch_On = true;
    // The flag and the page are set before the calls below, so these already find the new state.
    Panel_Page = PanelPage::kFirstInstruments;
    Tool_Panel_Sequnce();
    BTN_ENABLE();
    QelSound::playEffect("light on.mp3");
    QelSound::playEffect("you can see germs.mp3");
    // Comes after BTN_ENABLE, so the torch ends up dead whatever that call enables, and a second
    // press cannot repeat the switch.
    Torch_Menu->applyEnabled(false);
    Injury_Visible_True();
    Hint_Arrow_Park();
    for (engine::Label* label : {Torch_Label_Back, Torch_Label}) {
        // Any action still running would go on changing the scale or opacity under the new one, so
        // it is stopped first.
        label->stopAllActions();
        label->setScale(0);
        label->setString(Torch_On_Text);
        popAndFade(label);
    }
    // After the loop, because both labels must carry the new text before they are measured. Their
    // scale of 0 does no harm: the content size does not depend on the node's scale.
    fitTorchWords(Torch_Label_Back, Torch_Label);
    Torch_Switch->imageChange("Torch_on.png");
    Torch_Light->applyHidden(false);
}

void Brenvik_Phase1::Hint_Arrow_Park() {
    // The endless round has to stop first: its own show and move steps would bring the arrow back
    // into view.
    Hint_Arrow->stopAllActions();
    Hint_Arrow->applyHidden(true);
    Hint_Arrow->setPosition(ReferenceCanvas::point(Parking::kArrow));
}

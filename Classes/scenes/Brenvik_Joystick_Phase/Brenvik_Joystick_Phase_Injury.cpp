#include <cstdint>
#include <string>

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "layout/ImagePlacement.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase.h"
#include "scenes/Brenvik_Joystick_Phase/Brenvik_Joystick_Phase_Data.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelParticle.h"
#include "toolkit/QelString.h"

// The joystick, the items of the throat and the four instruments, as the view is built.

using namespace Brenvik_Joystick_Phase_Data;
using Tool = Brenvik_Joystick_Phase::Tool;
using ReferenceCanvas::mean;
using ReferenceCanvas::ref;

namespace {

// "Dirt3.png" for the third of the "Dirt" pictures.
std::string numbered(const char* name, int number) {
    return engine::formatText("%s%d.png", name, number);
}

QelImage* placeItem(Zoom& zoom, const std::string& image, const ItemPlace& place, Vec2 scale) {
    return placeImage(&zoom, {.image = image.c_str(),
                              .at = place.at,
                              .scale = scale,
                              .zOrder = kItemZOrder,
                              .rotation = place.rotation});
}

// Each germ bobs after a pause of its own, drawn once from the engine's seeded source so that a seeded run
// repeats itself: 1 to 3.1 seconds.
void wobble(QelImage* germ) {
    const auto drawn = static_cast<std::uint32_t>(engine::Random::shared().next() >> 32);
    const float pause = float(kGermPauseShortest + double(drawn) * kGermPauseSpread / 4294967295.0);
    germ->applyAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(pause),
        QelJumpBy::applyJump(kGermJumpSeconds, 0, 0, ReferenceCanvas::y(kGermJumpHeight), kGermJumps))));
}

// A particle system waiting far outside the window; null when its file cannot be read.
engine::ParticleSystem* waitingParticles(Zoom& zoom, const char* plist) {
    const Vec2 waiting = ReferenceCanvas::point(Parking::kFarAway);
    engine::ParticleSystem* particles = QelParticle::particleAdd(&zoom, plist, waiting.x, waiting.y);
    if (!particles)
        return nullptr;
    ReferenceCanvas::applyScale(particles, ref());
    zoom.reorderChild(particles, kInstrumentZOrder);
    return particles;
}

void addTool(Zoom& zoom, const ZoomInstrument& instrument) {
    zoom.*instrument.tool = placeImage(&zoom, {.image = instrument.toolImage,
                                               .at = Parking::kInstrument,
                                               .zOrder = kInstrumentZOrder,
                                               .anchor = instrument.toolAnchor});
    zoom.*instrument.tip = placeImage(&zoom, {.image = "Spray_Intersect.png",
                                              .at = Parking::kInstrument,
                                              .scale = ref(instrument.tipScale.x, instrument.tipScale.y),
                                              .zOrder = kInstrumentZOrder,
                                              .hidden = true});
}

void pulseBeam(QelImage* beam) {
    const Vec2 rest = ref();
    beam->applyAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelScaleTo::applyScale(0.3f, rest.x * 1.05f, rest.y), QelScaleTo::applyScale(0.3f, rest.x, rest.y))));
}

}  // namespace

void Brenvik_Joystick_Phase::Injury_Create() {
    JoyStick_Create();
    Items_Create();
    Instrument_Buttons_Create();
    Hint_Image = placeImage(this, {.image = "Hint_1.png",
                                   .at = kHintAt,
                                   .scale = ref(0),
                                   .zOrder = kInstrumentZOrder,
                                   .anchor = kHintAnchor});
    Hint_Image->setPosition(raised(kHintAt));
    Instrument_Tools_Create();
}

// Interleaved as the throat is laid out: for each index the dirt, the patch, the wound with its mark and
// its hit area, and the germ that have it.
void Brenvik_Joystick_Phase::Items_Create() {
    for (int i = 0; i < 7; ++i) {
        if (i < 3)
            Dirt[i] = placeItem(*this, numbered("Dirt", i + 1), kDirtPlaces[i], mean());
        Green_Dust[i] = placeItem(*this, numbered("Green_Durt", i % 3 + 1), kGreenDustPlaces[i], ref());
        if (i < 3) {
            const ItemPlace& wound = kWoundPlaces[i];
            Red_Injury[i] = placeItem(*this, numbered("Red_Injury", i + 1), wound, ref());
            Tube_Mark[i] = placeItem(*this, "Tube.png", wound, ref(0));
            Injury_Area[i] = placeItem(*this, "Spray_Intersect.png", wound, mean(kWoundAreaScale));
            Injury_Area[i]->applyHidden(true);
        }
        if (i < 5) {
            Germ[i] = placeItem(*this, numbered("Germ", i + 1), kGermPlaces[i], mean());
            wobble(Germ[i]);
        }
    }
}

void Brenvik_Joystick_Phase::Instrument_Buttons_Create() {
    for (const ZoomInstrument& instrument : kInstruments) {
        QelButtonImage* item = QelButtonImage::imageAdd(instrument.button.image, instrument.button.image,
                                                        this, engine::method(instrument.button.callback));
        ReferenceCanvas::applyScale(item, ref());
        const Vec2 at = lowered(instrument.button.at);
        QelBeganMenu* menu = QelBeganMenu::btnAdd(this, at.x, at.y, item);
        reorderChild(menu, kLensZOrder);
        this->*instrument.button.item = item;
        this->*instrument.button.menu = menu;
    }
}

// The tube first, then the dust cleaner with the particles it shares with the green dust cleaner, then the
// green dust cleaner, and the laser with its beam and its trail.
void Brenvik_Joystick_Phase::Instrument_Tools_Create() {
    addTool(*this, kInstruments[Tool::kTube]);
    addTool(*this, kInstruments[Tool::kDustCleaner]);
    Dry_Particle = waitingParticles(*this, "make_dry_particle.plist");
    addTool(*this, kInstruments[Tool::kGreenDustCleaner]);
    Laser_Beam =
        placeImage(this, {.image = "Laser.png", .at = Parking::kInstrument, .zOrder = kInstrumentZOrder});
    pulseBeam(Laser_Beam);
    addTool(*this, kInstruments[Tool::kLaser]);
    Wire_Particle = waitingParticles(*this, "yellowWireTail.plist");
    if (Wire_Particle)
        Wire_Particle->setPositionType(engine::PositionType::Grouped);
}

/*
 * Checks how the surgery's start is gated by the torch: before it comes on, the wounds and the
 * later panel buttons stay hidden and only the mouth plate can be used. The tests start the scene,
 * look at this waiting state, then switch the torch on and look at what has changed in the labels,
 * light, sounds and buttons. The last tests cover the swinging hint arrow and the drawing order
 * inside the mouth.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"
#include "shell/GameApp.h"

namespace {

using engine::Vec2;
using game_testing::firstPageButtons;
using game_testing::InstrumentsStage;
using game_testing::secondPageButtons;
using game_testing::woundsOf;
using PanelPage = Brenvik_Phase1::PanelPage;

using SurgeryInjury = InstrumentsStage;

// Every button of the panel but the mouth plate's.
std::vector<QelButtonImage*> laterButtonsOf(const Brenvik_Phase1& scene) {
    // Collects the first page's buttons, then the second page's, then the gift button, so one loop
    // can check that all of them are hidden.
    std::vector<QelButtonImage*> buttons = firstPageButtons(scene);
    for (QelButtonImage* button : secondPageButtons(scene))
        buttons.push_back(button);
    buttons.push_back(scene.Gift_Item);
    return buttons;
}

// One device locale with the words expected on the torch before and after it is switched on.
struct TorchWordsCase {
    const char* locale;
    const char* offText;
    const char* onText;
};

// Among these locales only German, Japanese and Arabic have words of their own; the others, with
// or without a region, show the English ones.
const TorchWordsCase kTorchWordsCases[] = {
    {"es", "OFF", "ON"}, {"it", "OFF", "ON"},    {"hu", "OFF", "ON"},    {"pt_BR", "OFF", "ON"},
    {"en", "OFF", "ON"}, {"de_DE", "AUS", "AN"}, {"ja", "オフ", "オン"}, {"ar", "إيقاف", "تشغيل"},
};

class TorchWords : public InstrumentsStage, public testing::WithParamInterface<TorchWordsCase> {};

TEST_P(TorchWords, TheLabelsSayOffUntilTheTorchComesOnInTheDeviceLanguage) {
    // The language has to be set before the application and the scene exist, because the labels
    // already carry their words when the scene starts.
    setDeviceLanguage(GetParam().locale);
    GameApp device;  // the device's language is asked of the application
    start();
    Brenvik_Phase1& scene = surgery();
    EXPECT_EQ(scene.Torch_Label->getString(), GetParam().offText);
    EXPECT_EQ(scene.Torch_Label_Back->getString(), GetParam().offText);

    switchTorchOn();
    EXPECT_EQ(scene.Torch_Label->getString(), GetParam().onText);
    EXPECT_EQ(scene.Torch_Label_Back->getString(), GetParam().onText);
}

// The locale is the test's name, which works because these codes hold only letters and underscores
// and none appears twice.
INSTANTIATE_TEST_SUITE_P(Languages, TorchWords, testing::ValuesIn(kTorchWordsCases),
                         [](const testing::TestParamInfo<TorchWordsCase>& info) {
                             return std::string(info.param.locale);
                         });

TEST_F(SurgeryInjury, TheTorchLabelsPopAndFadeAwayOnceTheTorchIsOn) {
    start();
    Brenvik_Phase1& scene = surgery();
    switchTorchOn();
    EXPECT_EQ(scene.Torch_Label->getOpacity(), 255);
    // By now the pop and the fade are both over: the labels are fully transparent and back at
    // their normal width.
    stepSeconds(1.5f);
    EXPECT_EQ(scene.Torch_Label->getOpacity(), 0);
    EXPECT_EQ(scene.Torch_Label_Back->getOpacity(), 0);
    EXPECT_FLOAT_EQ(scene.Torch_Label->getScaleX(), ReferenceCanvas::scaleX());
}

TEST_F(SurgeryInjury, BeforeTheTorchNoWoundShowsThoughThePlateAndTheLipWaterDo) {
    start();
    Brenvik_Phase1& scene = surgery();
    for (QelImage* wound : woundsOf(scene))
        EXPECT_FALSE(wound->isVisible());
    EXPECT_TRUE(isOnScreen(scene.MouthPlate_Item));
    EXPECT_TRUE(scene.Lip_Water->isVisible());
    EXPECT_TRUE(scene.Tongue_Water->isVisible());

    switchTorchOn();
    for (QelImage* wound : woundsOf(scene))
        EXPECT_TRUE(isOnScreen(wound));
}

TEST_F(SurgeryInjury, TheTorchSwitchIsDeadUntilThePlateIsPlaced) {
    start();
    Brenvik_Phase1& scene = surgery();
    clearRecords();
    // The plate has not been placed, so this tap must change nothing: not the page, the light or
    // the words, and no sound either.
    tap(scene.Torch_Item);
    stepSeconds(1);
    EXPECT_FALSE(scene.Torch_On);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kBeforeTorch);
    EXPECT_FALSE(scene.Torch_Light->isVisible());
    EXPECT_EQ(scene.Torch_Label->getString(), "OFF");
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(SurgeryInjury, TheTorchComesOnOnceWithItsLightAndItsTwoLines) {
    start();
    Brenvik_Phase1& scene = surgery();
    clearRecords();
    switchTorchOn();
    EXPECT_TRUE(scene.Torch_On);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kFirstInstruments);
    EXPECT_TRUE(scene.Torch_Light->isVisible());
    EXPECT_FALSE(isOnScreen(scene.Hint_Arrow));
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"light on.mp3", "you can see germs.mp3"}));

    clearRecords();
    // The switch works one way only. A second tap does not turn the torch off or play its sounds
    // again.
    tap(scene.Torch_Item);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(SurgeryInjury, OnlyThePlateButtonShowsAtTheStartAndTheFirstPageComesWithTheTorch) {
    start();
    Brenvik_Phase1& scene = surgery();
    EXPECT_FLOAT_EQ(scene.MouthPlate_Item->getScaleX(), ReferenceCanvas::scaleX());
    // Hidden buttons are scaled to 0 in width, so the scale tells whether a button is in.
    for (QelButtonImage* button : laterButtonsOf(scene))
        EXPECT_EQ(button->getScaleX(), 0);

    // Waiting alone must not bring the buttons in; only the torch does.
    stepSeconds(3);
    for (QelButtonImage* button : laterButtonsOf(scene))
        EXPECT_EQ(button->getScaleX(), 0);

    switchTorchOn();
    for (QelButtonImage* button : firstPageButtons(scene))
        EXPECT_FLOAT_EQ(button->getScaleX(), ReferenceCanvas::meanScale());
    for (QelButtonImage* button : secondPageButtons(scene))
        EXPECT_EQ(button->getScaleX(), 0);
    EXPECT_EQ(scene.Gift_Item->getScaleX(), 0);
}

// The arrow's turns are relative: each swing turns it by +90 and the jump back by -90, so it must not drift.
TEST_F(SurgeryInjury, TheArrowSwingsOntoThePlatePlaceAndBackAgainAndAgain) {
    start();
    Brenvik_Phase1& scene = surgery();
    const Vec2 start = reference(204, 241);
    const Vec2 ontoThePlate = scene.MouthPlate_Target->getPosition() + reference(20, -20);
    // One round: 1.5 s of swing, then 0.3 s of rest on the plate's place before the jump back.
    constexpr float kSwing = 1.5f + 0.3f;
    int framesRun = 0;
    // Takes a time counted from the beginning and steps only the frames still missing, so rounding
    // does not add up. 1.65 s is frame 99 and 1.8 s plus one frame is 109, so the second call
    // steps 10.
    auto runUntil = [&](float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        step(frames - framesRun);
        framesRun = frames;
    };
    for (int swing = 0; swing < 3; ++swing) {
        SCOPED_TRACE("swing " + std::to_string(swing));
        // 1.65 s into a round lies in the middle of the rest, between 1.5 s and 1.8 s, where the
        // arrow stands still.
        runUntil(kSwing * swing + 1.65f);
        EXPECT_NEAR(scene.Hint_Arrow->getPositionX(), ontoThePlate.x, 0.5f);
        EXPECT_NEAR(scene.Hint_Arrow->getPositionY(), ontoThePlate.y, 0.5f);
        EXPECT_NEAR(scene.Hint_Arrow->getRotation(), 0, 0.5f);
        runUntil(kSwing * (swing + 1) + 1.0f / 60);
        // One frame past the jump the next swing has already begun, so the arrow is slightly off
        // its start; the wider tolerance of 4 allows for that.
        EXPECT_NEAR(scene.Hint_Arrow->getPositionX(), start.x, 4);
        EXPECT_NEAR(scene.Hint_Arrow->getPositionY(), start.y, 4);
        EXPECT_NEAR(scene.Hint_Arrow->getRotation(), -90, 4);
        EXPECT_TRUE(scene.Hint_Arrow->isVisible());
    }
}

TEST_F(SurgeryInjury, TheTeethDrawOverTheWoundsAndUnderTheForks) {
    start();
    Brenvik_Phase1& scene = surgery();
    ASSERT_NE(scene.Char_Teeth, nullptr);
    // Higher numbers draw later and so on top: the dust lies below 1, the teeth are at 1 and the
    // forks above.
    EXPECT_EQ(scene.Char_Teeth->getZOrder(), 1);
    EXPECT_GT(scene.Fork[0]->getZOrder(), scene.Char_Teeth->getZOrder());
    EXPECT_LT(scene.Mouth_Dust->getZOrder(), scene.Char_Teeth->getZOrder());
    EXPECT_EQ(scene.Mouth_Dust->getParent(), scene.Char_Mouth_Layer);
}

}  // namespace

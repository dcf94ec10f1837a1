/*
 * Plays through the surgery's gift gallery by touch: the pad of thumbnails comes in, a gift is
 * picked or the pad is closed, and the pad leaves again. The tests reach the last panel page
 * first, because the gift button is used there, and then wait out the two-second opening before
 * the thumbnails listen. A pick stores its number in a global, shows the large gift and starts the
 * pad's one-second departure, after which the scene's controls return. Sounds are recorded
 * throughout, so tests clear the records before the part whose sounds they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "scenes/Brenvik_Phase1/surgery_instruments_stage.h"
#include "shell/AppGlobals.h"
#include "toolkit/QelBeganMenu.h"

namespace {

using engine::Vec2;
using game_testing::expectNear;
using game_testing::InstrumentsStage;
using Scene = Brenvik_Phase1;
using PanelPage = Scene::PanelPage;
using ExpressionState = Scene::ExpressionState;
using Strings = std::vector<std::string>;

// How long the gallery takes to open before it accepts a pick, and below it how long it takes to
// go before the scene's controls work again. Tests add or subtract a few hundredths to land
// clearly on one side of these times.
constexpr float kOpeningSeconds = 2.0f;
constexpr float kGoingSeconds = 1.0f;
constexpr const char* kThanks = "thanks for helping me doctor.mp3";

// The helpers build on each other: openGallery() needs the gift page that openGiftPage() reaches,
// and pick() needs the gallery to be open.
class GiftGallery : public InstrumentsStage {
  protected:
    // The surgery on its last page, the gift button in.
    void openGiftPage() {
        // The torch has to be on before the panel can be paged. Three presses then lead to the
        // gift page, with the zoom page just before it.
        start();
        switchTorchOn();
        for (int page = 0; page < 3; ++page)
            press(surgery().Next_Item);
        ASSERT_EQ(surgery().Panel_Page, PanelPage::kGift);
    }
    // The gift button pressed and the opening over: the thumbnails listen.
    void openGallery() {
        tap(surgery().Gift_Item);
        stepSeconds(kOpeningSeconds + 0.05f);
        ASSERT_TRUE(surgery().Gift_Selectable);
    }
    // Gifts count from 1 and the array from 0, so pick(5) taps Gift_Thumbs[4].
    void pick(int gift) { tap(centreOf(surgery().Gift_Thumbs[gift - 1])); }
};

TEST_F(GiftGallery, IsBuiltHiddenWithItsPadOutsideTheWindowAndTwelveThumbnailsOnItsGrid) {
    start();
    Scene& scene = surgery();
    EXPECT_FALSE(scene.Gift_Big->isVisible());
    EXPECT_TRUE(showsPicture(scene.Gift_Big, "Gift_1.png"));
    EXPECT_EQ(scene.Gift_Big->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(scene.Gift_Big->getZOrder(), 25);
    // A scale of 0 is how the backdrop is hidden until the gallery opens.
    EXPECT_EQ(scene.Gift_Backdrop->getScaleX(), 0);
    EXPECT_EQ(scene.Gift_Pad->getAnchorPoint(), Vec2(0, 0));
    expectNear(scene.Gift_Pad->getPosition(), reference(800, 1124));
    EXPECT_FALSE(isOnScreen(scene.Gift_Pad));
    EXPECT_FLOAT_EQ(scene.Gift_Pad->getScaleX(), ReferenceCanvas::scaleX());
    EXPECT_FLOAT_EQ(scene.Gift_Pad->getScaleY(), ReferenceCanvas::scaleY());
    EXPECT_FALSE(scene.Gift_Close_Menu->isEnabled());
    // As a child of the pad, the close menu travels and scales with it, and its position is
    // measured in the pad's own size.
    EXPECT_EQ(scene.Gift_Close_Menu->getParent(), scene.Gift_Pad);

    const engine::Size pad = scene.Gift_Pad->getContentSize();
    expectNear(scene.Gift_Close_Menu->getPosition(), {pad.width / 1.05f, pad.height / 1.05f});
    // Divisors of the pad's size: the larger the divisor, the nearer to the left or bottom edge.
    // Gift 5 has column index 4 % 3 = 1 and row index 4 / 3 = 1, so it sits at width / 1.9 and
    // height / 1.6.
    const float columns[] = {4.2f, 1.9f, 1.3f};
    const float rows[] = {1.2f, 1.6f, 2.5f, 5.2f};
    for (int gift = 1; gift <= Scene::kGiftCount; ++gift) {
        QelImage* thumb = scene.Gift_Thumbs[gift - 1];
        EXPECT_EQ(thumb->getParent(), scene.Gift_Pad);
        EXPECT_EQ(thumb->getTag(), 1000 + gift);
        EXPECT_TRUE(showsPicture(thumb, "Gift_Thumb" + std::to_string(gift) + ".png"));
        EXPECT_EQ(thumb->getScale(), 1);
        expectNear(thumb->getPosition(),
                   {pad.width / columns[(gift - 1) % 3], pad.height / rows[(gift - 1) / 3]});
    }
}

// Frame by frame from the press: the button fires in the first frame, whose step the actions make too.
TEST_F(GiftGallery, TheGiftButtonJumpsThePadInPopsTheThumbnailsAndListensOnlyAfterTwoSeconds) {
    openGiftPage();
    Scene& scene = surgery();
    // Reaching the gift page plays sounds of its own; without this the exact list below would not
    // match.
    clearRecords();
    tap(scene.Gift_Item);
    EXPECT_EQ(effectsPlayed(), (Strings{"next step button.mp3", "gift pop up.mp3"}));
    EXPECT_TRUE(scene.Gift_View_Open);
    EXPECT_FALSE(scene.Gift_Menu->isEnabled()) << "the scene's controls wait";
    EXPECT_FALSE(scene.Next_Menu->isEnabled() || scene.Prev_Menu->isEnabled());
    // The stages of the entrance lie 18 frames, or 0.3 s, apart: the pad lands on the window's
    // corner, shrinks to half size there, then jumps to its resting place at full size.
    step(16);
    expectNear(scene.Gift_Pad->getPosition(), {0, 0});
    step(18);
    EXPECT_NEAR(scene.Gift_Pad->getScaleX(), ReferenceCanvas::scaleX() / 2, 1e-4f);
    step(18);
    expectNear(scene.Gift_Pad->getPosition(), reference(30, 100));
    EXPECT_NEAR(scene.Gift_Pad->getScaleY(), ReferenceCanvas::scaleY(), 1e-4f);
    EXPECT_FLOAT_EQ(scene.Gift_Backdrop->getScale(), 1);
    // The thumbnails pop a twentieth of a second apart from the first second on.
    step(18);
    EXPECT_NEAR(scene.Gift_Thumbs[0]->getScale(), 1.3f, 1e-4f);
    // The twelfth thumbnail starts eleven steps after the first: 1 + 11 × 0.05 = 1.55 s.
    EXPECT_EQ(scene.Gift_Thumbs[11]->getScale(), 1) << "the last one waits till 1.55 s";

    // A touch on a thumbnail before the two seconds are out picks nothing.
    pick(5);
    // Stops just before the two seconds are up; the two frames further down cross the mark. A
    // gallery that listened even slightly early would fail here.
    step(45);
    EXPECT_FALSE(scene.Gift_Selectable);
    EXPECT_FALSE(scene.Gift_Chosen);
    EXPECT_EQ(timesPlayed("gift select.mp3"), 0);
    EXPECT_FALSE(scene.Gift_Close_Menu->isEnabled());
    step(2);
    EXPECT_TRUE(scene.Gift_Selectable);
    EXPECT_TRUE(scene.Gift_Close_Menu->isEnabled());
    EXPECT_TRUE(isOnScreen(scene.Gift_Close_Item));
    EXPECT_FALSE(scene.Gift_Menu->isEnabled()) << "until the gallery has gone";
}

// Runs once for each gift number, so every thumbnail is tied to its own large picture.
class GiftPick : public GiftGallery, public testing::WithParamInterface<int> {};

TEST_P(GiftPick, TheThumbnailsTagNamesTheGiftThatShowsLarge) {
    openGiftPage();
    openGallery();
    const int gift = GetParam();
    pick(gift);
    Scene& scene = surgery();
    // The number is read from the global, which has to match the thumbnail's tag less 1000: the
    // one tagged 1007 gives 7.
    EXPECT_EQ(Gift_No, gift);
    EXPECT_TRUE(scene.Gift_Big->isVisible());
    EXPECT_TRUE(showsPicture(scene.Gift_Big, "Gift_" + std::to_string(gift) + ".png"));
    EXPECT_TRUE(scene.Gift_Chosen);
    EXPECT_FALSE(scene.Gift_Selectable);
}

// Range leaves out its end value, so the + 1 is what brings in the last gift.
INSTANTIATE_TEST_SUITE_P(EveryGift, GiftPick, testing::Range(1, Scene::kGiftCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Gift" + std::to_string(info.param);
                         });

// Small hands: a hand resting beside the pad leaves the thumbnails to another finger.
TEST_F(GiftGallery, AnotherFingerPicksAGiftWhileAHandRests) {
    openGiftPage();
    openGallery();
    Scene& scene = surgery();
    const Vec2 resting = reference(740, 40);
    // A thumbnail's bounding box is in the pad's coordinates, so the resting point is converted to
    // them first. This makes sure the first finger really is on no thumbnail.
    for (const QelImage* thumb : scene.Gift_Thumbs)
        ASSERT_FALSE(thumb->boundingBox().containsPoint(scene.Gift_Pad->convertToNodeSpace(resting)));
    // The last argument tells the fingers apart. Finger 0 stays down during the whole tap of
    // finger 1.
    touchDown(resting, 0);
    tap(centreOf(scene.Gift_Thumbs[4]), 1);
    EXPECT_EQ(Gift_No, 5);
    EXPECT_TRUE(scene.Gift_Chosen);
    touchUp(resting, 0);
}

TEST_F(GiftGallery, APickSmilesBurstsAtTheBigGiftAndSendsThePadAwayForASecond) {
    openGiftPage();
    openGallery();
    Scene& scene = surgery();
    // Starts from a neutral face, so the happy state found below can only come from the pick.
    scene.NormalExpression();
    clearRecords();
    // The pick happens when the finger goes down. It is lifted only at the end of the test, so
    // nothing checked in between depends on the release.
    touchDown(centreOf(scene.Gift_Thumbs[6]));
    EXPECT_EQ(effectsPlayed(), (Strings{"gift select.mp3", "Partical.mp3"}));
    EXPECT_EQ(scene.Expression_State, ExpressionState::kHappy);
    ASSERT_NE(scene.Complete_Particle, nullptr);
    // The large gift never stops hopping, so the burst may be a little off its present place;
    // hence the tolerance of 3.
    expectNear(scene.Complete_Particle->getPosition(), scene.Gift_Big->getPosition(), 3);
    EXPECT_FALSE(scene.Gift_View_Open);
    // The big gift squashes on top of its hop; the picked thumbnail pops.
    step(2);
    EXPECT_LT(scene.Gift_Big->getScaleX(), ReferenceCanvas::scaleX() * 0.95f);
    step(9);
    EXPECT_NEAR(scene.Gift_Thumbs[6]->getScale(), 1.3f, 1e-4f);

    // Down in an arc to (-100, -100), then back to its waiting place at its size.
    step(18);
    expectNear(scene.Gift_Pad->getPosition(), reference(-100, -100));
    EXPECT_NEAR(scene.Gift_Pad->getScaleX(), ReferenceCanvas::scaleX() * 0.7f, 1e-4f);
    EXPECT_EQ(scene.Gift_Backdrop->getScale(), 0);
    step(18);
    expectNear(scene.Gift_Pad->getPosition(), reference(800, 1124));
    EXPECT_FALSE(isOnScreen(scene.Gift_Pad));
    // Ends just short of one second. The next two frames pass it, and the controls and the thanks
    // arrive together.
    step(11);
    EXPECT_FALSE(scene.Gift_Menu->isEnabled());
    EXPECT_EQ(timesPlayed(kThanks), 0);
    step(2);
    EXPECT_TRUE(scene.Gift_Menu->isEnabled()) << "the scene's controls are back after a second";
    EXPECT_EQ(timesPlayed(kThanks), 1);
    touchUp(scene.Touch_Point);
}

TEST_F(GiftGallery, ClosingBeforeAnyPickIsSilentAndTheFirstPickAfterItThanksWhenTheGalleryHasGone) {
    openGiftPage();
    openGallery();
    Scene& scene = surgery();
    clearRecords();
    tap(centreOf(scene.Gift_Close_Item));
    EXPECT_EQ(effectsPlayed(), Strings{"gift pop up.mp3"});
    EXPECT_FALSE(scene.Gift_Selectable);
    EXPECT_FALSE(scene.Gift_View_Open);
    step(10);
    EXPECT_NEAR(scene.Gift_Close_Item->getScale(), 0.8f, 1e-4f);
    // The full departure is waited out. Since no gift was ever shown, it ends without the spoken
    // thanks and leaves that for the first real pick.
    stepSeconds(kGoingSeconds);
    EXPECT_TRUE(scene.Gift_Menu->isEnabled());
    EXPECT_FALSE(scene.Gift_Big->isVisible());
    EXPECT_EQ(timesPlayed(kThanks), 0) << "no gift shown, no thanks";

    openGallery();
    pick(3);
    // At 0.9 s the gallery is still going; the further 0.15 s brings it to 1.05 s, past its end.
    stepSeconds(kGoingSeconds - 0.1f);
    EXPECT_EQ(timesPlayed(kThanks), 0);
    stepSeconds(0.15f);
    EXPECT_EQ(timesPlayed(kThanks), 1);
}

TEST_F(GiftGallery, ASecondPickReplacesTheBigGiftAndTheThanksComesOnceAScene) {
    openGiftPage();
    openGallery();
    Scene& scene = surgery();
    clearRecords();
    pick(2);
    stepSeconds(kGoingSeconds + 0.05f);
    openGallery();
    pick(11);
    EXPECT_EQ(Gift_No, 11);
    EXPECT_TRUE(showsPicture(scene.Gift_Big, "Gift_11.png"));
    stepSeconds(kGoingSeconds + 0.05f);
    openGallery();
    tap(centreOf(scene.Gift_Close_Item));
    stepSeconds(kGoingSeconds + 0.05f);
    // The gallery has gone three times by now, twice after a pick and once after closing, yet the
    // thanks was heard only after the first.
    EXPECT_EQ(timesPlayed(kThanks), 1);
    EXPECT_TRUE(showsPicture(scene.Gift_Big, "Gift_11.png")) << "closing keeps the gift shown";
}

TEST_F(GiftGallery, AfterAPickNoThumbnailListensUntilTheGalleryOpensAgain) {
    openGiftPage();
    openGallery();
    Scene& scene = surgery();
    pick(4);
    clearRecords();
    // Another thumbnail, while the pad goes and after it has gone.
    pick(5);
    stepSeconds(kGoingSeconds + 0.05f);
    // The pad is back outside the window here, so the thumbnail's place within the pad is turned
    // into a world point to aim the tap.
    tap(scene.Gift_Thumbs[5]->getParent()->convertToWorldSpace(scene.Gift_Thumbs[5]->getPosition()));
    EXPECT_EQ(Gift_No, 4);
    EXPECT_EQ(timesPlayed("gift select.mp3"), 0);
    openGallery();
    pick(6);
    EXPECT_EQ(Gift_No, 6);
}

// The close button goes with the pad: pressed again on its way out, it must not shorten the next opening.
TEST_F(GiftGallery, TheCloseButtonIsDeadWhileThePadGoes) {
    openGiftPage();
    openGallery();
    Scene& scene = surgery();
    pick(1);
    // Long enough for the departure to be under way, short enough for the close button to be still
    // on its way out.
    stepSeconds(0.1f);
    clearRecords();
    tap(centreOf(scene.Gift_Close_Item));
    EXPECT_TRUE(effectsPlayed().empty());
    stepSeconds(kGoingSeconds);
    ASSERT_TRUE(scene.Gift_Menu->isEnabled());
    tap(scene.Gift_Item);
    // 1.5 s is inside the normal two-second opening. A leftover effect of the tap on the close
    // button would show as an early opening here.
    stepSeconds(1.5f);
    EXPECT_FALSE(scene.Gift_Selectable) << "the opening still takes its two seconds";
    stepSeconds(0.55f);
    EXPECT_TRUE(scene.Gift_Selectable);
}

TEST_F(GiftGallery, AGiftPickedShowsAgainOnTheGiftPageAndNotOnTheZoomPage) {
    openGiftPage();
    openGallery();
    Scene& scene = surgery();
    pick(9);
    stepSeconds(kGoingSeconds + 0.05f);
    press(scene.Prev_Item);
    EXPECT_EQ(scene.Panel_Page, PanelPage::kZoom);
    // The gift's visibility follows the panel page, while the picked picture is kept and shows
    // again on return.
    EXPECT_FALSE(scene.Gift_Big->isVisible());
    press(scene.Next_Item);
    EXPECT_TRUE(scene.Gift_Big->isVisible());
    EXPECT_TRUE(showsPicture(scene.Gift_Big, "Gift_9.png"));
}

// The scene's first frame is the hop's first step.
TEST_F(GiftGallery, TheBigGiftHopsForEver) {
    start();
    Scene& scene = surgery();
    const Vec2 rest = reference(650, 90);
    const float up = ReferenceCanvas::y(100);
    // With the first frame already run by the start, this makes 30 frames, half a second, and the
    // gift is at the top of its hop.
    step(29);
    expectNear(scene.Gift_Big->getPosition(), rest + Vec2(0, up));
    EXPECT_NEAR(scene.Gift_Big->getScaleY(), ReferenceCanvas::scaleY() * 1.2f, 1e-4f);
    step(30);
    expectNear(scene.Gift_Big->getPosition(), rest);
    // One round is 30 frames up, 30 down and 12 to regain its normal height, 72 in all. The top
    // therefore comes again 30 frames after this.
    step(12);
    EXPECT_NEAR(scene.Gift_Big->getScaleY(), ReferenceCanvas::scaleY(), 1e-4f);
    step(30);
    expectNear(scene.Gift_Big->getPosition(), rest + Vec2(0, up));
}

}  // namespace

/*
 * Checks how QelLabelFit reduces font sizes until text fits a given width, for a single label and
 * for a back and front pair that must shrink together. Labels start at size 10, so a wanted size
 * can show up only if it was set. Expected widths are measured on the labels themselves through
 * widthAt.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/QelLabelFit.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

using LabelFit = ToolkitStage;

engine::Label* label(const std::string& text, float size) {
    return engine::Label::create(text, "Cookies", size);
}

// Leaves the label at the size it measured, so a test must read the fitted size and width before
// it calls this on the same label.
float widthAt(engine::Label* label, float size) {
    label->setFontSize(size);
    return label->getContentSize().width;
}

struct RoomCase {
    const char* name;
    const char* text;
    float size;
    float room;
    bool shrinks;
};

// A negative room means that the test measures the text at its own size and uses that width, which
// checks the exact fit. A room of 0 fits no text, yet the size is expected to stay at 60.
const RoomCase kRoomCases[] = {
    {"ShortWordsKeepTheirSize", "ON", 50, 200, false},
    {"ARoomJustWideEnoughKeepsTheSize", "OFF", 40, -1, false},  // the room: the words' own width
    {"LongWordsShrinkToTheirRoom", "Nächster Schritt", 65, 200, true},
    {"ArabicShrinksLikeAnyOther", "الخطوة القادمة", 65, 150, true},
    {"ARoomOfNoWidthChangesNothing", "MARCHE", 60, 0, false},
};

class LabelRoom : public ToolkitStage, public testing::WithParamInterface<RoomCase> {};

TEST_P(LabelRoom, TheWordsTakeTheLargestSizeThatFitsAndNeverMoreThanTheirOwn) {
    const RoomCase& room = GetParam();
    engine::Label* words = label(room.text, 10);
    const float width = room.room < 0 ? widthAt(words, room.size) : room.room;
    const float size = QelLabelFit::fitToRoom(words, room.size, width);
    EXPECT_EQ(words->getFontSize(), size);
    if (!room.shrinks) {
        EXPECT_EQ(size, room.size);
        return;
    }
    EXPECT_LT(size, room.size);
    EXPECT_LE(words->getContentSize().width, width);
    // Together with the check above, this places the result within a quarter point of the largest
    // size that fits.
    EXPECT_GT(widthAt(words, size + 0.25f), width) << "a quarter point larger still fits";
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Rooms, LabelRoom, testing::ValuesIn(kRoomCases),
                         [](const testing::TestParamInfo<RoomCase>& info) { return info.param.name; });

TEST_F(LabelFit, APairShrinksByTheSamePointsSoThatTheCopyKeepsItsRimJustBehindTheText) {
    engine::Label* back = label("Siguiente paso", 10);
    engine::Label* front = label("Siguiente paso", 10);
    // If width grows in proportion to size, 60 percent of the width at 42 needs a size near 25.2.
    // The shrink is then about 16.8, just above the 16.38 asserted below, and the front goes from
    // 40 to about 23.2, still 2 points smaller.
    const float room = widthAt(back, 42) * 0.6f;
    const float shrink = QelLabelFit::fitPairToRoom(back, 42, front, 40, room);
    EXPECT_GT(shrink, 42 * 0.39f);
    EXPECT_FLOAT_EQ(back->getFontSize(), 42 - shrink);
    EXPECT_FLOAT_EQ(front->getFontSize(), 40 - shrink);
    EXPECT_LE(back->getContentSize().width, room);
    EXPECT_GT(widthAt(back, 42 - shrink + 0.25f), room) << "a quarter point less would do";
}

TEST_F(LabelFit, APairThatFitsKeepsBothItsSizes) {
    engine::Label* back = label("AN", 10);
    engine::Label* front = label("AN", 10);
    EXPECT_EQ(QelLabelFit::fitPairToRoom(back, 60, front, 50, 150), 0);
    EXPECT_EQ(back->getFontSize(), 60);
    EXPECT_EQ(front->getFontSize(), 50);
}

TEST_F(LabelFit, TheWiderOfAPairSetsTheShrinkWhenItIsTheFront) {
    engine::Label* back = label("ВЫКЛ", 10);
    engine::Label* front = label("ВЫКЛ", 10);
    // Here the front is the larger label. Halving its width takes about 30 of its 60 points, and
    // the back loses the same number and ends near 10.
    const float room = widthAt(front, 60) * 0.5f;
    const float shrink = QelLabelFit::fitPairToRoom(back, 40, front, 60, room);
    EXPECT_LE(front->getContentSize().width, room);
    EXPECT_FLOAT_EQ(back->getFontSize(), 40 - shrink);
    EXPECT_FLOAT_EQ(front->getFontSize(), 60 - shrink);
}

}  // namespace
}  // namespace toolkit_testing

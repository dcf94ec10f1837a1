/*
 * Renders text and judges the result by its pixels and measures. The first tests call renderText
 * directly, with no director: they cover the glyphs of the sample texts, the joining and ordering
 * of complex scripts, and odd or oversized input. Shaping is proved by comparison, against the
 * same text drawn unshaped or against a part of it searched for in the whole. The LabelNode tests
 * then run a Label under a headless director, which sets the pixel density, and follow its texture
 * through resizing, new strings and drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "captured_log.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "headless_director.h"
#include "text/font_library.h"
#include "text/text_renderer.h"
#include "text/utf8.h"

namespace {

using engine::Label;
using engine::RefPtr;
using engine::Size;
using engine::text::Coverage;
using engine::text::renderText;
using engine::text::TextRequest;

// The game's own words: the torch labels and the next-step popup, one a language.
struct Sample {
    const char* language;
    const char* text;
};

// Names the case in test output.
void PrintTo(const Sample& c, std::ostream* out) {
    *out << c.language;
}

const Sample kSamples[] = {
    {"english", "Next Step"},       {"chinese", "关闭"},
    {"chinese_popup", "下一步"},    {"french", "Étape suivante"},
    {"german", "Nächster Schritt"}, {"spanish", "Siguiente Paso"},
    {"dutch", "Volgende stap"},     {"russian", "Следующая Шаг"},
    {"korean", "다음 단계"},        {"korean_torch", "오프"},
    {"japanese", "次の ステップ"},  {"japanese_torch", "オン"},
    {"arabic", "الخطوة القادمة"},   {"arabic_torch", "على"},
    {"hindi", "अगला चरण"},          {"hindi_torch", "बंद"},
};

// Counts alpha above 128, so the faint edges of smoothed glyphs don't add to the figure.
int litPixels(const Coverage& coverage) {
    return static_cast<int>(
        std::count_if(coverage.alpha.begin(), coverage.alpha.end(), [](auto a) { return a > 128; }));
}

// The defaults make glyphs of 100 pixels, 50 points at density 2. The empty Size sets no width to
// wrap to, so lines come from the line breaks in the text alone.
TextRequest request(const std::string& text, float size = 50, float density = 2) {
    return TextRequest{text, "Cookies", size, Size(), engine::TextAlignment::Center, density};
}

class LanguageSample : public testing::TestWithParam<Sample> {};

TEST_P(LanguageSample, EveryCharacterHasAGlyphAndTheTextDrawsPixels) {
    const std::u32string text = engine::text::decodeUtf8(GetParam().text);
    // The pixel size matches what request() asks for by default: 50 points times density 2.
    engine::text::FontChain fonts = engine::text::FontLibrary::shared().chainFor("Cookies", 100);
    for (char32_t c : text) {
        // A space draws nothing, so a font without a glyph for it would be no loss.
        if (c == U' ')
            continue;
        // One font of the chain is enough; the search stops at the first that has the character.
        bool found = false;
        for (int font = 0; font < fonts.size() && !found; ++font)
            found = fonts.hasGlyph(font, c);
        EXPECT_TRUE(found) << "no font has U+" << std::hex << static_cast<unsigned>(c);
    }
    const engine::text::RenderedText rendered = renderText(request(GetParam().text));
    // A bound far below what real words fill at this size, yet enough to tell them from an empty
    // picture.
    EXPECT_GT(litPixels(rendered.coverage), 300);
    EXPECT_EQ(rendered.lineCount, 1);
}

INSTANTIATE_TEST_SUITE_P(GameTexts, LanguageSample, testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.language); });

// The font of the chain that has Arabic letters, measured without the Arabic shaper: every letter then
// keeps its isolated form, which is wider than the joined ones.
int unshapedWidth(const std::string& text, int pixelSize) {
    engine::text::FontChain fonts = engine::text::FontLibrary::shared().chainFor("Cookies", pixelSize);
    for (int font = 0; font < fonts.size(); ++font) {
        // U+0627 is the Arabic letter alef, used as a probe: a font that has it is taken for the
        // Arabic one.
        if (fonts.hasGlyph(font, U'\u0627'))
            return fonts.face(font).measure(text, {"Latn", false});
    }
    // No Arabic font in the chain. ArabicLettersJoin asserts a width above 0, so it stops there
    // rather than compare with nothing.
    return 0;
}

TEST(LabelShaping, ArabicLettersJoin) {
    const std::string text = "الخطوة القادمة";
    const Coverage shaped = renderText(request(text, 50, 1)).coverage;
    const int unshaped = unshapedWidth(text, 50);
    ASSERT_GT(unshaped, 0);
    // Joining must save more than 5 percent of the width: 400 pixels unshaped allow at most 379
    // shaped. The product comes before the division because 95 / 100 would be 0 in whole numbers.
    EXPECT_LT(shaped.width, unshaped * 95 / 100) << "shaped " << shaped.width << ", unshaped " << unshaped;
}

// Mean difference of the alpha of `word` against the columns of `line` starting at `left`.
double difference(const Coverage& line, const Coverage& word, int left) {
    // The caller must make sure that the word fits: no taller than the line, and left + word.width
    // within line.width. Otherwise the index below runs into the next row or past the end. An
    // empty word would divide by zero.
    double total = 0;
    for (int y = 0; y < word.height; ++y) {
        for (int x = 0; x < word.width; ++x) {
            total += std::abs(line.alpha[static_cast<std::size_t>(y * line.width + left + x)] -
                              word.alpha[static_cast<std::size_t>(y * word.width + x)]);
        }
    }
    return total / (word.width * word.height);
}

// The first word in reading order must lie flush with the right edge of the line. It is rendered
// on its own and laid over both ends, and it has to match the right one closely and the left one
// badly.
TEST(LabelShaping, ArabicReadsFromTheRight) {
    const Coverage line = renderText(request("الخطوة القادمة", 50, 1)).coverage;
    const Coverage firstWord = renderText(request("الخطوة", 50, 1)).coverage;
    // Equal heights and a narrower word are what difference() needs to stay inside the line's
    // pixels.
    ASSERT_EQ(line.height, firstWord.height);
    ASSERT_LT(firstWord.width, line.width);
    const double atRight = difference(line, firstWord, line.width - firstWord.width);
    const double atLeft = difference(line, firstWord, 0);
    EXPECT_LT(atRight, 5.0);
    // The added 5 keeps the demand meaningful when the right end matches exactly: a difference of
    // 0 there still needs more than 5 here, and 1 needs more than 9.
    EXPECT_GT(atLeft, 4 * atRight + 5.0);
}

// Where `word` sits best within `line`: the leftmost column of least difference.
int bestLeft(const Coverage& line, const Coverage& word) {
    // Column 0 is measured without a check, so the word must not be wider than the line.
    int best = 0;
    double least = difference(line, word, 0);
    // The last column tried is line.width - word.width: a word 4 wide in a line of 10 is tried at
    // 0 to 6.
    for (int left = 1; left + word.width <= line.width; ++left) {
        // Strictly less, so that of equal matches the leftmost stays.
        if (const double d = difference(line, word, left); d < least) {
            least = d;
            best = left;
        }
    }
    return best;
}

// The Devanagari font of the chain, which draws a run as it is given when told it is Latin: no reordering.
Coverage unshapedDevanagari(const std::string& text, int pixelSize) {
    engine::text::FontChain fonts = engine::text::FontLibrary::shared().chainFor("Cookies", pixelSize);
    for (int font = 0; font < fonts.size(); ++font) {
        // U+0915, the letter ka, is the probe for the Devanagari font, as alef is for the Arabic
        // one.
        if (fonts.hasGlyph(font, U'\u0915'))
            return fonts.face(font).render(text, {"Latn", false});
    }
    // Without such a font both unshaped pictures are equally empty, and the assertion that one is
    // narrower than the other stops the test.
    return {};
}

// The vowel sign I (U+093F) follows its consonant in the text but is drawn before it, on its left: in the
// shaped syllable the consonant alone is found right of the sign, and unshaped at the start.
TEST(LabelShaping, HindiVowelSignsGoBeforeTheirConsonant) {
    const std::string ka = "\u0915";
    const std::string ki = "\u0915\u093F";
    const Coverage shapedKa = renderText(request(ka, 50, 1)).coverage;
    const Coverage shapedKi = renderText(request(ki, 50, 1)).coverage;
    const Coverage unshapedKa = unshapedDevanagari(ka, 50);
    const Coverage unshapedKi = unshapedDevanagari(ki, 50);
    ASSERT_EQ(shapedKa.height, shapedKi.height);
    ASSERT_EQ(unshapedKa.height, unshapedKi.height);
    // The syllable must be wider than its consonant, or there would be no room to tell left from
    // right.
    ASSERT_LT(shapedKa.width, shapedKi.width);
    ASSERT_LT(unshapedKa.width, unshapedKi.width);

    // Each found in the half of its room nearer to where its consonant is drawn.
    const int shapedRoom = shapedKi.width - shapedKa.width;
    const int unshapedRoom = unshapedKi.width - unshapedKa.width;
    // With a room of 15 columns, half is 7: the shaped consonant must fit best at column 8 or
    // later, the unshaped one at 6 or earlier.
    EXPECT_GT(bestLeft(shapedKi, shapedKa), shapedRoom / 2) << "of " << shapedRoom;
    EXPECT_LT(bestLeft(unshapedKi, unshapedKa), unshapedRoom / 2) << "of " << unshapedRoom;
}

TEST(LabelShaping, DensityScalesPixelsNotPoints) {
    const auto atOne = renderText(request("Next Step", 30, 1));
    const auto atThree = renderText(request("Next Step", 30, 3));
    // If the text is 200 pixels wide at density 1, density 3 may give 570 to 630. The 5 percent
    // leaves room for glyph widths that don't scale exactly, while the size in points stays about
    // the same.
    EXPECT_NEAR(atThree.coverage.width, 3 * atOne.coverage.width, 0.05 * 3 * atOne.coverage.width);
    EXPECT_NEAR(atThree.sizeInPoints.width, atOne.sizeInPoints.width, 0.05 * atOne.sizeInPoints.width);
}

TEST(LabelOddText, GivesPicturesWithoutCrashing) {
    testing_support::CapturedLog log;
    // Empty text is the one input here that gives no picture at all; the odd strings below must
    // still show something.
    EXPECT_TRUE(renderText(request("")).coverage.empty());
    // Malformed bytes show as replacement characters, a character no font has as a missing-glyph box.
    for (const char* odd : {"\xFF\xFE", "\xF0\x9F\x98\x80", "\x01\x02\t", "ON\r\nOFF", "\u1200\u1201"}) {
        const auto rendered = renderText(request(odd));
        EXPECT_GT(litPixels(rendered.coverage), 0) << odd;
    }
    // The carriage return and line feed make one break together, and the final newline opens an
    // empty third line.
    EXPECT_EQ(renderText(request("ON\r\nOFF\n")).lineCount, 3);
}

TEST(LabelOddText, VeryLongTextIsCutToTheLargestPicture) {
    testing_support::CapturedLog log;
    const auto line = renderText(request(std::string(3000, 'W')));
    // The width may stop a little short of the limit but must not pass it; the height below has to
    // meet it exactly.
    EXPECT_GT(line.coverage.width, engine::text::kMaxTextPixels * 9 / 10);
    EXPECT_LE(line.coverage.width, engine::text::kMaxTextPixels);
    std::string lines;
    for (int i = 0; i < 500; ++i)
        lines += "OFF\n";
    EXPECT_EQ(renderText(request(lines)).coverage.height, engine::text::kMaxTextPixels);
    // One log line for each of the two pictures that were cut.
    EXPECT_EQ(log.countContaining("text cut to"), 2);
}

TEST(LabelOddText, OutOfRangeSizesAreHeld) {
    testing_support::CapturedLog log;
    EXPECT_GT(renderText(request("ON", 0)).coverage.height, 0);
    EXPECT_GT(renderText(request("ON", 1e9f)).coverage.height, 0);
    // NaN compares false with every bound, so a range check has to catch it on purpose.
    EXPECT_GT(renderText(request("ON", std::nanf(""))).coverage.height, 0);
    EXPECT_EQ(log.countContaining("out of range"), 3);
}

class LabelNode : public testing::Test {
  protected:
    // 640 x 960 pixels give 2 pixels a point, which the tests below count on. The fixture is built
    // anew for each test, so a changed frame size doesn't carry over.
    testing_support::HeadlessDirector headless_{Size(640, 960)};
};

TEST_F(LabelNode, ContentSizeIsInPointsAndThePictureAtTheScreensDensity) {
    RefPtr<Label> label = Label::create("Next Step", "Cookies", 30);
    EXPECT_FLOAT_EQ(label->getPixelsPerPoint(), 2);
    ASSERT_NE(label->getTexture(), nullptr);
    // A texture has whole pixels, so it may differ from the exact size by up to one.
    EXPECT_NEAR(label->getTexture()->getPixelsWide(), 2 * label->getContentSize().width, 1);
    EXPECT_GT(label->getContentSize().height, 30);
}

TEST_F(LabelNode, RedrawsWhenTheDensityChanges) {
    RefPtr<Label> label = Label::create("Next Step", "Cookies", 30);
    const Size before = label->getContentSize();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(label.get());
    // One and a half times the first window, so 2 pixels a point become 3. The label was drawn at
    // the old density and has to be drawn again, with its size in points nearly unchanged.
    headless_.director().setFrameSize(Size(960, 1440));
    headless_.show(scene);
    EXPECT_FLOAT_EQ(label->getPixelsPerPoint(), 3);
    EXPECT_NEAR(label->getTexture()->getPixelsWide(), 3 * label->getContentSize().width, 1.5);
    EXPECT_NEAR(label->getContentSize().width, before.width, 0.05 * before.width);
}

TEST_F(LabelNode, SetStringChangesTheSize) {
    RefPtr<Label> label = Label::create("OFF", "Cookies", 50);
    const float off = label->getContentSize().width;
    label->setString("ON");
    EXPECT_LT(label->getContentSize().width, off);
    // A label given a new string must measure the same as one created with it, so nothing of the
    // old text may remain in its size.
    EXPECT_EQ(label->getContentSize(), Label::create("ON", "Cookies", 50)->getContentSize());
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    // An empty label has no texture at all, so code that uses getTexture() must expect null.
    EXPECT_EQ(label->getTexture(), nullptr);
}

TEST_F(LabelNode, WrapsToTheWidthGiven) {
    RefPtr<Label> single = Label::create("Siguiente Paso", "angrybirdsregular", 20);
    // A height of 0 leaves the height to the text: two lines come out about twice as high as one.
    RefPtr<Label> wrapped = Label::create("Siguiente Paso", "angrybirdsregular", 20, Size(100, 0));
    // The text must be wider than 100 on one line, or wrapping would have nothing to do.
    ASSERT_GT(single->getContentSize().width, 100);
    EXPECT_EQ(single->getLineCount(), 1);
    EXPECT_EQ(wrapped->getLineCount(), 2);
    // The content takes the width asked for, not that of its widest line.
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, 100);
    EXPECT_NEAR(wrapped->getContentSize().height, 2 * single->getContentSize().height, 1);
}

TEST_F(LabelNode, AMissingFontFallsBackWithOneLogLine) {
    testing_support::CapturedLog log;
    RefPtr<Label> first = Label::create("ON", "NoSuchFontAnywhere", 40);
    RefPtr<Label> second = Label::create("OFF", "NoSuchFontAnywhere", 40);
    // Two labels ask for the missing font, but it is reported once.
    EXPECT_EQ(log.countContaining("NoSuchFontAnywhere"), 1);
    EXPECT_GT(first->getContentSize().width, 0);
    // The fallback still measures real glyphs: OFF comes out wider than ON.
    EXPECT_GT(second->getContentSize().width, first->getContentSize().width);
}

// Once drawn, a label's picture is the renderer's alone; asked for again, the text is rendered anew, the
// same to the pixel.
TEST_F(LabelNode, LetsGoOfItsPixelsOnceDrawnAndRendersThemAgainAlike) {
    engine::Scene* scene = engine::Scene::create();
    Label* label = Label::create("Next Step", "Cookies", 30);
    label->setPosition(160, 240);
    scene->addChild(label);
    // A copy, not a reference: the texture drops its pixels after drawing, and the comparison
    // needs the old ones.
    const engine::Image before = label->getTexture()->image();
    headless_.show(scene);
    headless_.picture();
    EXPECT_EQ(label->getTexture()->memoryBytes(), 0u);
    const engine::Image& again = label->getTexture()->image();
    EXPECT_EQ(again.width, before.width);
    EXPECT_EQ(again.height, before.height);
    // With both ends given, std::equal also fails when the two pictures hold different numbers of
    // pixels.
    EXPECT_TRUE(
        std::equal(again.pixels.begin(), again.pixels.end(), before.pixels.begin(), before.pixels.end()));
}

TEST_F(LabelNode, DrawsInItsColour) {
    engine::Scene* scene = engine::Scene::create();
    Label* label = Label::create("OFF", "Cookies", 60);
    label->setColor({255, 255, 0});
    label->setPosition(160, 240);
    scene->addChild(label);
    headless_.show(scene);
    const engine::Image picture = headless_.picture();
    int yellow = 0;
    int other = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const engine::Color4B c = picture.pixelAt(x, y);
            // Dark edge pixels of the letters fall in neither count. Text left white would have
            // high blue and land in the second, so zero there shows that the colour reached the
            // whole label.
            if (c.r > 200 && c.g > 200 && c.b < 60)
                ++yellow;
            if (c.b > 60)
                ++other;
        }
    }
    EXPECT_GT(yellow, 1000);
    EXPECT_EQ(other, 0);
}

}  // namespace

// Loads the fonts through SDL_ttf, as the text renderer does, and checks that they can draw the game's
// texts.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asset_manifest.h"

namespace {

namespace fs = std::filesystem;

// The code points of a UTF-8 text.
std::vector<Uint32> codePoints(const std::string& text) {
    // The lead byte gives the sequence length and, once masked, the top bits; each later byte adds
    // six more. For the bytes C3 A9 the length is 2, the mask 0x3F >> 1 is 0x1F, the lead leaves
    // 3, and (3 << 6) | 0x29 gives 0xE9.
    std::vector<Uint32> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        Uint32 point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The second condition keeps a sequence cut short by the end of the text from reading past
        // it.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

struct Text {
    std::string language;
    std::string text;
};

// Splits each line at its first tab, so later tabs stay in the text; comment lines and lines
// without a tab are skipped.
std::vector<Text> gameTexts() {
    std::vector<Text> texts;
    std::ifstream in(asset_test::sourceDir() / "assets" / "fonts" / "texts.txt");
    EXPECT_TRUE(in);
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (!line.empty() && line[0] != '#' && tab != std::string::npos) {
            texts.push_back({line.substr(0, tab), line.substr(tab + 1)});
        }
    }
    return texts;
}

std::vector<std::string> fallbackFiles() {
    std::vector<std::string> files;
    std::ifstream in(asset_test::assetDir() / "fonts.txt");
    EXPECT_TRUE(in) << "no fonts.txt among the assets";
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            files.push_back(line);
        }
    }
    return files;
}

// SDL_ttf is started once for the whole suite, while fonts are closed after each test, so none is
// still open when TTF_Quit runs.
class Fonts : public testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void TearDown() override {
        for (TTF_Font* font : opened_) {
            TTF_CloseFont(font);
        }
    }

    // A failed open is recorded but does not stop the test, so callers must expect null. The
    // fixture keeps the font and closes it in TearDown; a test must not close it itself.
    TTF_Font* open(const std::string& file) {
        TTF_Font* font = TTF_OpenFont((asset_test::assetDir() / file).c_str(), 32);
        EXPECT_NE(font, nullptr) << file << ": " << TTF_GetError();
        if (font != nullptr) {
            opened_.push_back(font);
        }
        return font;
    }

    std::vector<TTF_Font*> opened_;
};

TEST_F(Fonts, EveryTextOfTheGameIsDrawnByCookiesOrAFallback) {
    std::vector<TTF_Font*> chain = {open("Cookies.ttf")};
    for (const std::string& file : fallbackFiles()) {
        chain.push_back(open(file));
    }
    // The display font and at least five fallbacks; a font that failed to open still counts here
    // as a null entry.
    ASSERT_GE(chain.size(), 6u);
    for (const Text& text : gameTexts()) {
        for (Uint32 point : codePoints(text.text)) {
            // One font having the glyph is enough. Null entries are skipped, their failure having
            // been reported by open().
            const bool drawn = std::any_of(chain.begin(), chain.end(), [point](TTF_Font* font) {
                return font != nullptr && TTF_GlyphIsProvided32(font, point);
            });
            EXPECT_TRUE(drawn) << text.language << " \"" << text.text << "\": no font has U+" << std::hex
                               << point;
        }
    }
}

TEST_F(Fonts, BothDisplayFontsCarryAsciiAndTheLatinOneLetters) {
    for (const char* file : {"Cookies.ttf", "angrybirdsregular.ttf"}) {
        TTF_Font* font = open(file);
        ASSERT_NE(font, nullptr);
        std::string missing;
        for (Uint32 point = 0x20; point <= 0xFF; ++point) {
            // Leaves out 0x7F to 0xBF, which holds control codes and signs; the accented letters
            // start at 0xC0.
            const bool printable = point < 0x7F || point >= 0xC0;
            if (printable && !TTF_GlyphIsProvided32(font, point)) {
                missing += " U+" + std::to_string(point);
            }
        }
        EXPECT_TRUE(missing.empty()) << file << " lacks" << missing;
    }
}

TEST_F(Fonts, EveryFontShipsWithItsLicence) {
    for (const auto& entry : fs::directory_iterator(asset_test::assetDir())) {
        if (entry.path().extension() == ".ttf") {
            // Cookies.ttf, for example, needs Cookies.LICENSE.txt beside it. A missing file reads
            // as empty text, so the search below fails for it too.
            const fs::path licence =
                entry.path().parent_path() / (entry.path().stem().string() + ".LICENSE.txt");
            std::ifstream in(licence);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_NE(text.find("Open Font License"), std::string::npos)
                << entry.path().filename() << ": " << licence;
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "strings/SurgeryTexts.h"

namespace {

// The language codes of the fonts' list of texts, in the order of LanguageID.
const char* const kCodes[Languages::kWithTexts] = {"zh", "fr", "de", "es", "ru", "ko",
                                                   "ja", "nl", "ar", "hi", "en"};

// assets/fonts/texts.txt: the texts the fonts are cut down to, as (language code, text).
std::set<std::pair<std::string, std::string>> fontTexts() {
    const char* source = std::getenv("BRENVIK_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source ? source : "") / "assets" / "fonts" / "texts.txt");
    EXPECT_TRUE(in) << "assets/fonts/texts.txt not found: ctest sets BRENVIK_SOURCE_DIR to the sources";
    std::set<std::pair<std::string, std::string>> texts;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (!line.empty() && line[0] != '#' && tab != std::string::npos)
            texts.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    return texts;
}

// A text the fonts were not cut for would show its letters as boxes.
TEST(SurgeryTexts, EveryWordIsAmongTheTextsTheFontsAreCutFor) {
    const auto listed = fontTexts();
    for (int id = 0; id < Languages::kWithTexts; ++id) {
        for (const char* text :
             {SurgeryTexts::kTorchOn[id], SurgeryTexts::kTorchOff[id], SurgeryTexts::kNextStep[id].text}) {
            EXPECT_TRUE(listed.count({kCodes[id], text})) << kCodes[id] << " \"" << text << "\"";
        }
    }
}

}  // namespace

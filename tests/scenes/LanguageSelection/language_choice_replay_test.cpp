// The language chosen as a player chooses it: the real brenvik program plays
// tests/replays/language_choice.replay headless, and a second launch with the same data folder starts in
// the language chosen last.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/store/settings_store.h"
#include "json_reader.h"
#include "replay_playthrough.h"
#include "scratch_folder.h"

namespace {

using testing_support::JsonValue;
using Strings = std::vector<std::string>;

using testing_support::linesWhere;
using testing_support::showsImage;

// Two runs of the program share one data folder: the replay stores the choices there, and a plain
// second launch shows what was kept. The tests only read the results.
class LanguageChoiceReplay : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The folder must exist before both runs, and it outlasts them because a test reads the
        // settings file in it later.
        folder_.emplace();
        const auto data = (*folder_ / "data").string();
        whole_ = playWith({"--data-dir", data});
        // The next launch, with the same stored settings and nothing else.
        testing_support::ScratchFolder next;
        // The device language is set to English, so French can only come from the stored settings.
        // 200 frames are a little over three seconds at 60 a second, enough to reach the title.
        const testing_support::ChildOutcome outcome = testing_support::runChild(
            {testing_support::gameProgram(BRENVIK_LAUNCHER), "--headless", "--start", "main", "--lang", "en",
             "--frames", "200", "--data-dir", data, "--trace", (next / "trace.jsonl").string(), "--dump-tree",
             (next / "tree.json").string()},
            testing_support::environmentWith({}));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
        // Trace and tree are read into memory here, because the folder that holds them ends with
        // this function.
        relaunch_ = {testing_support::readJsonLines(next / "trace.jsonl"),
                     testing_support::readJsonFile(next / "tree.json")};
    }
    static void TearDownTestSuite() {
        whole_.reset();
        relaunch_.reset();
        // Goes last, after the results of the runs that used it.
        folder_.reset();
    }
    // Both runs are needed, since a test may read either of them.
    void SetUp() override { ASSERT_TRUE(whole_ && relaunch_) << "the replay did not run"; }

    // Without a data folder among the arguments the run does not touch the one the suite keeps, so
    // its stored choices stay as the full replay left them.
    static testing_support::Playthrough playWith(const std::vector<std::string>& arguments,
                                                 std::optional<int> frames = std::nullopt) {
        return testing_support::playReplay(
            BRENVIK_LAUNCHER, testing_support::shippedReplay("language_choice.replay"), arguments, frames);
    }
    static std::vector<JsonValue> lines(const std::function<bool(const JsonValue&)>& wanted) {
        return linesWhere(whole_->trace, wanted);
    }

    static inline std::optional<testing_support::ScratchFolder> folder_;
    static inline std::optional<testing_support::Playthrough> whole_;
    static inline std::optional<testing_support::Playthrough> relaunch_;
};

TEST_F(LanguageChoiceReplay, EachChoiceStoresTheThreeKeysTellsTheHostAndOpensATitleScreen) {
    Strings stored;
    for (const JsonValue& line : lines([](const JsonValue& l) { return l["ev"].string == "store"; })) {
        // isDisplay is stored as well but is not part of a language choice, so it is left out of
        // the comparison.
        if (line["key"].string != "isDisplay")
            stored.push_back(line["key"].string + "=" +
                             (line["value"].type == JsonValue::Type::Boolean
                                  ? std::string(line["value"].boolean ? "true" : "false")
                                  : std::to_string(static_cast<int>(line["value"].number))));
    }
    // Two choices of three keys each, Japanese as 6 and then French as 1, in the order they are
    // written. Together they make six writes, so the seven flushes expected below include at least
    // one for another key.
    EXPECT_EQ(stored, (Strings{"IsLocalAppLanguage=true", "MyLanguageCode=6", "IsSeTLanguageManually=1",
                               "IsLocalAppLanguage=true", "MyLanguageCode=1", "IsSeTLanguageManually=1"}));
    // Each key is written to disk as it is set.
    EXPECT_GE(lines([](const JsonValue& l) { return l["ev"].string == "flush"; }).size(), 7u);

    Strings told;
    for (const JsonValue& line :
         lines([](const JsonValue& l) { return l["call"].string == "call_multilang"; }))
        told.push_back(line["args"][0].string);
    // The start-up and the first title screen tell English; each choice its language.
    EXPECT_EQ(told, (Strings{"10", "10", "6", "1"}));

    // The suffix puts the kind of change into the compared text, so a fade that is missing or out
    // of place fails as well.
    Strings scenes;
    for (const JsonValue& line : lines([](const JsonValue& l) { return l["ev"].string == "scene"; }))
        scenes.push_back(line["name"].string + (line.has("fade") ? " (fade)" : ""));
    // The second and the fourth scene are the title screens opened by the two choices; the fade
    // between them is the play button's.
    EXPECT_EQ(scenes,
              (Strings{"HelloWorld", "HelloWorld", "Character_Selection_Screen (fade)", "HelloWorld"}));
}

TEST_F(LanguageChoiceReplay, TheChooserOpensThriceAndTheCloseButtonTakesItAwayOverPatientSelection) {
    const auto added = lines([](const JsonValue& l) {
        return l["ev"].string == "layer" && l["name"].string == "LanguageSelection" &&
               l["op"].string == "add";
    });
    // Three openings against one removal: the two choosers that end in a choice give no remove
    // line, and only the close button does.
    EXPECT_EQ(added.size(), 3u);
    const auto removed = lines([](const JsonValue& l) {
        return l["ev"].string == "layer" && l["name"].string == "LanguageSelection" &&
               l["op"].string == "remove";
    });
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_NEAR(removed[0]["t"].number, 9.63, 0.05);
    // The window from 9.6 to 9.7 seconds surrounds the removal at about 9.63, so calls to showMore
    // from other screens do not count.
    const auto shown = lines([&](const JsonValue& l) {
        return l["call"].string == "showMore" && l["t"].number > 9.6 && l["t"].number < 9.7;
    });
    EXPECT_EQ(shown.size(), 1u) << "closing over patient selection shows the more-games button again";
}

TEST_F(LanguageChoiceReplay, TheTitleIsJapaneseAfterTheFirstChoiceAndFrenchAtTheEnd) {
    // Seven seconds in, at 60 frames a second.
    const JsonValue japanese = playWith({}, 7 * 60).tree;
    EXPECT_TRUE(showsImage(japanese, "Main_Screen_Title_Japanese.png"));
    EXPECT_TRUE(showsImage(whole_->tree, "French.png"));
    EXPECT_FALSE(showsImage(whole_->tree, "MainScreen_Title.png"));
}

TEST_F(LanguageChoiceReplay, TheNextLaunchStartsInFrenchOnAnEnglishDevice) {
    const auto told =
        linesWhere(relaunch_->trace, [](const JsonValue& l) { return l["call"].string == "call_multilang"; });
    ASSERT_FALSE(told.empty());
    // The first call comes from the start-up, so the stored choice already holds before any player
    // input.
    EXPECT_EQ(told[0]["args"][0].string, "1");
    EXPECT_TRUE(showsImage(relaunch_->tree, "French.png"));
    // Opens the settings file in the shared folder with a store of its own, which checks what is
    // on disk rather than what a program had in memory.
    const engine::SettingsStore stored(*folder_ / "data" / engine::SettingsStore::kFileName);
    EXPECT_TRUE(stored.boolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(stored.intForKey("MyLanguageCode"), 1);
}

}  // namespace

// The game as players and bug reports run it: the real brenvik program, headless, driven by replays and
// read back from its traces.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "engine/store/settings_store.h"
#include "file_text.h"
#include "json_reader.h"
#include "local_http_server.h"
#include "scratch_folder.h"

namespace {

using testing_support::ChildOutcome;
using testing_support::JsonValue;
using Strings = std::vector<std::string>;

// Scene points of the design space (320 x 480) that the replays touch.
constexpr const char* kSettingsButton = "51.7 392.3";
// No replay here taps a panel button without first tapping kSettingsButton, at least half a second
// earlier.
constexpr const char* kPanelHomeButton = "70 240";
constexpr const char* kPanelSoundButton = "160 240";

// The finger lifts 0.05 seconds after it lands, so tapAt(2.5, "70 240") gives "2.500000 down 70
// 240" and then "2.550000 up 70 240". A time expected of a tap's effect has to allow for that gap.
std::string tapAt(double seconds, const char* point) {
    return std::to_string(seconds) + " down " + point + "\n" + std::to_string(seconds + 0.05) + " up " +
           point + "\n";
}

// Each call of brenvik runs the program to its end and replaces trace_ with the lines of that run;
// linesWhere, events and effectsPlayedFrom then search those lines. All runs of one test share a
// folder, so settings carry over from launch to launch, while another test starts in a folder of
// its own.
class GameInTheLauncher : public testing::Test {
  protected:
    // A headless run with the settings in the test's folder and its trace in trace.jsonl.
    ChildOutcome brenvik(std::vector<std::string> arguments) {
        // The fixed arguments go in front of the caller's because runChild takes the first one as
        // the program's path.
        arguments.insert(arguments.begin(), {BRENVIK_LAUNCHER, "--headless", "--data-dir",
                                             dataFolder().string(), "--trace", path("trace.jsonl")});
        const ChildOutcome outcome =
            testing_support::runChild(arguments, testing_support::environmentWith({}));
        // A failed run is reported with its standard error but does not stop the test here, since
        // GoogleTest's ASSERT macros need a function that returns void.
        EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
        trace_ = testing_support::readJsonLines(path("trace.jsonl"));
        return outcome;
    }
    // A replay of the surgery scene from its start.
    void replay(const std::string& script) {
        testing_support::writeFileText(folder_ / "replay.txt", "flags --start surgery\n" + script);
        brenvik({"--replay", path("replay.txt")});
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    std::filesystem::path dataFolder() const { return folder_ / "data"; }
    // Builds a new store on each call, so a test reads the file as the child left it and not a
    // store it filled itself before the launch.
    engine::SettingsStore storedSettings() const {
        return engine::SettingsStore(dataFolder() / engine::SettingsStore::kFileName);
    }

    std::vector<JsonValue> linesWhere(const std::function<bool(const JsonValue&)>& wanted) const {
        std::vector<JsonValue> found;
        std::copy_if(trace_.begin(), trace_.end(), std::back_inserter(found), wanted);
        return found;
    }
    // A line stamped exactly `from` is included. The results are copies, so they outlast the next
    // run's new trace.
    std::vector<JsonValue> events(const std::string& kind, const std::string& op, double from = 0) const {
        return linesWhere([&](const JsonValue& line) {
            return line["ev"].string == kind && line["op"].string == op && line["t"].number >= from;
        });
    }
    // The files of the effects played from `from` seconds on, in order.
    Strings effectsPlayedFrom(double from) const {
        Strings files;
        for (const JsonValue& line : events("effect", "play", from))
            files.push_back(line["file"].string);
        return files;
    }

    std::vector<JsonValue> trace_;

  private:
    testing_support::ScratchFolder folder_;
};

TEST_F(GameInTheLauncher, OnAFrenchDeviceTellsTheHostOneAndRunsTheSplash) {
    // Thirty frames are half a virtual second, as 36000 make ten minutes.
    brenvik({"--lang", "fr", "--frames", "30"});
    const auto multilang =
        linesWhere([](const JsonValue& line) { return line["call"].string == "call_multilang"; });
    // The count is asserted before the first element is read, as indexing an empty vector is
    // undefined.
    ASSERT_EQ(multilang.size(), 1u);
    ASSERT_EQ(multilang[0]["args"].items.size(), 1u);
    EXPECT_EQ(multilang[0]["args"][0].string, "1");
    const auto runs = events("scene", "run");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0]["name"].string, "SplashActivity");
}

TEST_F(GameInTheLauncher, StartsOnTheSceneItIsAskedForAndTheSurgeryWithThePatientAskedFor) {
    const std::pair<const char*, const char*> starts[] = {{"splash", "SplashActivity"},
                                                          {"loading", "LoadingScene"},
                                                          {"main", "HelloWorld"},
                                                          {"selection", "Character_Selection_Screen"},
                                                          {"surgery", "Brenvik_Phase1"}};
    for (const auto& [start, scene] : starts) {
        SCOPED_TRACE(start);
        brenvik({"--start", start, "--frames", "2"});
        const auto runs = events("scene", "run");
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0]["name"].string, scene);
    }
    for (int patient = 1; patient <= 4; ++patient) {
        SCOPED_TRACE(patient);
        brenvik({"--start", "surgery", "--patient", std::to_string(patient), "--frames", "2", "--dump-tree",
                 path("tree.json")});
        const std::string tree = testing_support::readFileText(path("tree.json"));
        // The dumped tree has to name the picture of the patient asked for, so patient 3 must
        // bring char3_face.png into it.
        EXPECT_NE(tree.find("char" + std::to_string(patient) + "_face.png"), std::string::npos);
    }
}

TEST_F(GameInTheLauncher, TheTitleScreensHitGoesToTheAddressNamedAndTheTraceKeepsNoIdentifier) {
    testing_support::LocalHttpServer server;
    server.route("/collect", testing_support::LocalHttpServer::Reply::withStatus(200, "ok"));
    // The answer comes in real time, the frames in virtual time, and a headless frame of the title screen
    // takes a twentieth of a millisecond when optimised: ten minutes of frames last over a second there
    // (under ten with the sanitizers), far longer than the answer takes even on a busy machine.
    brenvik({"--start", "main", "--analytics-url", server.url(""), "--frames", "36000"});
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_TRUE(server.lastTarget().starts_with("/collect?v=1&ul=en-us&t=appview&sr=320x480&an=Brenvik"))
        << server.lastTarget();
    const auto sent = events("http", "send");
    ASSERT_EQ(sent.size(), 1u);
    // The trace gives the address without the query, which is where the identifiers travel.
    EXPECT_EQ(sent[0]["url"].string, server.url("/collect"));
    const auto answered = events("http", "response");
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0]["code"].number, 200);
    // The query's identifiers reach the server and nothing else.
    const std::string tid = server.lastTarget().substr(server.lastTarget().find("&tid=") + 5);
    const std::string property = tid.substr(0, tid.find('&'));
    // An empty string is found in every text, so the loop below would fail on each line for the
    // wrong reason.
    ASSERT_FALSE(property.empty());
    for (const JsonValue& line : trace_)
        EXPECT_EQ(line["text"].string.find(property), std::string::npos) << line["text"].string;
}

TEST_F(GameInTheLauncher, EveryLaunchLeavesIsDisplayFalseOnDisk) {
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        std::filesystem::create_directories(dataFolder());
        engine::SettingsStore earlier(dataFolder() / engine::SettingsStore::kFileName);
        // Each launch starts from a stored true, because a false left by the launch before would
        // hide a program that writes nothing.
        earlier.setBool("isDisplay", true);
        // The value has to be in the file before the child starts, as another process cannot see
        // this store's memory.
        earlier.flush();
        brenvik({"--frames", "2"});
        EXPECT_FALSE(storedSettings().boolForKey("isDisplay"));
        const auto stores =
            linesWhere([](const JsonValue& line) { return line["key"].string == "isDisplay"; });
        ASSERT_EQ(stores.size(), 1u);
        EXPECT_FALSE(stores[0]["value"].boolean);
    }
}

TEST_F(GameInTheLauncher, TheSoundSwitchIsSilentGoingOffAndClicksTwiceComingOn) {
    replay(tapAt(1.0, kSettingsButton) + tapAt(1.5, kPanelSoundButton) + tapAt(2.0, kPanelSoundButton) +
           "2.5 end\n");
    // One click belongs to the settings button. Counting from 1.5 leaves two, and from 2.0 still
    // two, so the tap that turned the sound off played nothing.
    EXPECT_EQ(effectsPlayedFrom(1.0), (Strings{"other button.mp3", "other button.mp3", "more button.mp3"}));
    EXPECT_EQ(effectsPlayedFrom(1.5), (Strings{"other button.mp3", "more button.mp3"}));
    EXPECT_EQ(events("effect", "play", 2.0).size(), 2u);
    ASSERT_EQ(events("music", "pause").size(), 1u);
    // The tolerance of 0.1 takes in both the press at 1.5 and the release at 1.55.
    EXPECT_NEAR(events("music", "pause")[0]["t"].number, 1.5, 0.1);
    EXPECT_EQ(events("music", "resume").size(), 1u);
}

TEST_F(GameInTheLauncher, TheBackKeyLeavesForPatientSelectionAtOnceAndTheHomeButtonThroughAOneSecondFade) {
    replay("1 back\n2 end\n");
    auto replaced = events("scene", "replace");
    ASSERT_EQ(replaced.size(), 1u);
    // The tolerance of 0.02 seconds is a little more than one frame of a sixtieth.
    EXPECT_NEAR(replaced[0]["t"].number, 1, 0.02);
    EXPECT_EQ(replaced[0]["name"].string, "Character_Selection_Screen");
    EXPECT_FALSE(replaced[0].has("fade"));

    replay(tapAt(2.0, kSettingsButton) + tapAt(2.5, kPanelHomeButton) + "4 end\n");
    replaced = events("scene", "replace");
    ASSERT_EQ(replaced.size(), 1u);
    // The change comes with the release, 0.05 seconds after the press at 2.5.
    EXPECT_NEAR(replaced[0]["t"].number, 2.55, 0.02);
    EXPECT_EQ(replaced[0]["name"].string, "Character_Selection_Screen");
    EXPECT_EQ(replaced[0]["fade"].number, 1);
}

TEST_F(GameInTheLauncher, TheBackgroundPausesTheSoundOnlyWhileItIsOn) {
    replay("1 background\n1.5 foreground\n" + tapAt(2.0, kSettingsButton) + tapAt(2.5, kPanelSoundButton) +
           "3 background\n3.5 foreground\n4 end\n");
    // Both counts cover the whole replay, so one each means that the second trip to the
    // background, with the sound off, added none.
    const auto pausedAll = events("effect", "pauseAll");
    const auto resumedAll = events("effect", "resumeAll");
    ASSERT_EQ(pausedAll.size(), 1u);
    ASSERT_EQ(resumedAll.size(), 1u);
    EXPECT_NEAR(pausedAll[0]["t"].number, 1, 0.02);
    EXPECT_NEAR(resumedAll[0]["t"].number, 1.5, 0.02);
    // The sound switch paused the music once more; the second background leaves it alone.
    EXPECT_EQ(events("music", "pause").size(), 2u);
    // The one resume belongs to the return at 1.5; with the sound switched off, the return at 3.5
    // brings no music back.
    EXPECT_EQ(events("music", "resume").size(), 1u);
}

}  // namespace

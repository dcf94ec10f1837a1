// The bridge in a real JVM: a small Java host (tests/host/entry/jvm/java) loads the game's libbrenvik.so with
// System.load, as the Android host does, and records every call that reaches it. The JVM runs as a child
// process, once per host version for all cases. A sanitized library needs the sanitizer runtime preloaded
// into java, and the JVM's own signal handling and memory must be left alone by it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/store/settings_store.h"
#include "scratch_folder.h"

namespace {

using testing_support::ChildOutcome;
using testing_support::ScratchFolder;

// What one command of the Java driver led to.
struct Outcome {
    std::vector<std::string> calls;  // the Java method, then its arguments, tab-separated
    std::vector<std::string> logLines;
    // Values are kept as the driver's text, such as "true" or "76.0", and each test converts what
    // it needs.
    std::map<std::string, std::string> state;
    bool unknownCommand = false;

    // Matches the whole line, so text added before or after it fails the test; loggedContaining
    // accepts a part.
    bool logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }
    bool loggedContaining(const std::string& text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

// One JVM run of the driver: its exit, its standard error, and each command's outcome (the last one for a
// command given more than once).
struct JvmRun {
    ChildOutcome child;
    std::map<std::string, Outcome> outcomes;

    // A command without an outcome fails the test but still yields an empty Outcome, so the
    // caller's reference stays valid. A later state.at on that empty outcome throws.
    const Outcome& of(const std::string& command) const {
        static const Outcome none;
        const auto found = outcomes.find(command);
        if (found == outcomes.end())
            ADD_FAILURE() << "no outcome for " << command;
        return found == outcomes.end() ? none : found->second;
    }
};

// An empty last field is dropped, because getline yields nothing after a final tab: "name" and a
// tab give one field, not two. An empty line gives none.
std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');)
        fields.push_back(field);
    return fields;
}

// Reads the driver's output as tab-separated lines whose first field is the kind. A "begin" line
// names a command, and the call, log, state and error lines after it belong to that command until
// the next "begin".
std::map<std::string, Outcome> parseOutcomes(const std::string& output) {
    std::map<std::string, Outcome> outcomes;
    std::istringstream stream(output);
    Outcome* current = nullptr;
    for (std::string line; std::getline(stream, line);) {
        const auto tab = line.find('\t');
        // Without a tab the position is npos, and substr then takes the whole line as the kind.
        const std::string kind = line.substr(0, tab);
        const std::string rest = tab == std::string::npos ? "" : line.substr(tab + 1);
        if (kind == "begin") {
            // Assigning a fresh Outcome drops what an earlier use of the same command gathered, as
            // happens with the repeated resetViewScale. The pointer stays good while other
            // commands are added, since a map does not move its elements.
            current = &(outcomes[rest] = Outcome{});
        } else if (!current) {
            // Output printed before the first command belongs to no outcome.
            continue;
        } else if (kind == "call") {
            current->calls.push_back(rest);
        } else if (kind == "log") {
            current->logLines.push_back(rest);
        } else if (kind == "state") {
            const auto fields = tabFields(rest);
            // A state whose value is empty arrives as a single field and is kept as "". A state
            // line without a name makes at(0) throw.
            current->state[fields.at(0)] = fields.size() > 1 ? fields[1] : "";
        } else if (kind == "error") {
            current->unknownCommand = true;
        }
    }
    return outcomes;
}

// Runs one driver process to its end and sorts its output by command. The host jar chooses the
// host version, and dataHome is where the game keeps its settings, so the caller decides what an
// earlier launch left there.
JvmRun runJvm(const std::string& hostJar, const std::string& dataHome,
              const std::vector<std::string>& commands) {
    // The -Xcheck:jni option makes the JVM print a warning for misused JNI calls, which
    // expectCleanRun looks for. The driver takes the two libraries first and the commands after
    // them.
    std::vector<std::string> arguments = {BRENVIK_JAVA,
                                          "-Xcheck:jni",
                                          "-Xshare:auto",
                                          "-XX:TieredStopAtLevel=1",
                                          "-cp",
                                          hostJar + ":" + BRENVIK_TEST_HOST_COMMON_JAR,
                                          "org.brenvik.test.JniBridgeDriver",
                                          BRENVIK_JNI_LIBRARY,
                                          BRENVIK_BRIDGE_PROBE};
    arguments.insert(arguments.end(), commands.begin(), commands.end());
    // The JVM catches its own SIGSEGVs on purpose, and what it leaves allocated at exit is not ours.
    const auto environment = testing_support::environmentWith({
        {"LD_PRELOAD", BRENVIK_JVM_PRELOAD},
        {"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:abort_on_error=0"},
        {"XDG_DATA_HOME", dataHome},
        // A French device.
        {"LANG", "fr_FR.UTF-8"},
        {"LANGUAGE", ""},
        {"JAVA_TOOL_OPTIONS", ""},
    });
    JvmRun run;
    run.child = testing_support::runChild(arguments, environment);
    run.outcomes = parseOutcomes(run.child.standardOutput);
    return run;
}

// The exit code is not enough: a JNI warning or an undefined-behaviour report can be printed while
// the process still ends with 0, so the error output is searched as well. An unknown command
// counts as a failure too, since a misspelt one would otherwise test nothing.
void expectCleanRun(const JvmRun& run) {
    EXPECT_EQ(run.child.exitCode, 0) << run.child.standardError;
    EXPECT_EQ(run.child.standardError.find("WARNING in native method"), std::string::npos)
        << run.child.standardError;
    EXPECT_EQ(run.child.standardError.find("runtime error"), std::string::npos) << run.child.standardError;
    EXPECT_EQ(run.child.standardError.find("AddressSanitizer"), std::string::npos) << run.child.standardError;
    for (const auto& [command, outcome] : run.outcomes)
        EXPECT_FALSE(outcome.unknownCommand) << command;
}

struct ScaleCase {
    std::optional<std::string> text;  // none: the host sends null
    int logged;
    float scalePixels;
};

// The expected scale is the number read plus 1: 75 gives 76, -5 gives -4, and unreadable or null
// text reads as 0 and gives 1. The huge text is held at 2147483647, and one more is 2147483648,
// which a float holds exactly.
const ScaleCase kScaleCases[] = {
    {"75", 75, 76.0f}, {"abc", 0, 1.0f},        {"", 0, 1.0f}, {"99999999999", 2147483647, 2147483648.0f},
    {"-5", -5, -4.0f}, {std::nullopt, 0, 1.0f},
};

// Keeps empty text and null apart: "ScaleMyView=" sends an empty string and "ScaleMyView" sends
// null. The same string later looks up the outcome, so running and checking must both build it
// here.
std::string scaleCommand(const ScaleCase& scaleCase) {
    return scaleCase.text ? "ScaleMyView=" + *scaleCase.text : "ScaleMyView";
}

struct CallCase {
    std::string command;
    std::vector<std::string> arrived;
};

// Each command must appear once, since outcomes are stored by command and a second use would
// replace the first. The banner rows expect two arrivals in order, and the multi-touch rows expect
// a different method for each value besides the value itself.
const CallCase kCallCases[] = {
    {"getInstance", {"getInstance"}},
    {"QelPromotion_ShowMoreButton", {"showMore"}},
    {"QelPromotion_HideMoreButton", {"hideMore"}},
    {"QelPromotion_ShowHomeScreenPopup=true", {"mainScreenTrue"}},
    {"QelPromotion_ShowHomeScreenPopup=false", {"mainScreenFalse"}},
    {"My_LanguageCodeIs=1", {"call_multilang\t1"}},
    {"My_LanguageCodeIs=10", {"call_multilang\t10"}},
    {"ShowFullScreenAd", {"showInterstitialAd"}},
    {"OpenMorePage", {"openMoreApps"}},
    {"Show_Banner", {"getAd", "adshow"}},
    {"Hide_Banner", {"getAd", "adhide"}},
    {"ShowAdColonyAd", {"showAdColonyVideoAd"}},
    {"setMultiTouchOn=true", {"multitouchon\ttrue"}},
    {"setMultiTouchOn=false", {"multitouchoff\tfalse"}},
    {"showAdDialog", {"showAdDialog"}},
};

// Starting a JVM is slow, so one run serves all these tests: SetUpTestSuite sends every command in
// a single list, and the tests only read the outcomes. The commands share one process, so their
// order matters, and what one leaves behind can be seen by the next.
class JniBridgeWithFullHost : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::vector<std::string> commands;
        for (const ScaleCase& scaleCase : kScaleCases) {
            // Keeps the state left by one scale case from being taken for the result of the next.
            commands.push_back("resetViewScale");
            commands.push_back(scaleCommand(scaleCase));
        }
        for (const CallCase& callCase : kCallCases)
            commands.push_back(callCase.command);
        // Ends with a video ad available, so that the stored file shows the flag set; then the renderer
        // starts the game, draws frames, and starts again on a re-created surface.
        commands.insert(commands.end(), {"AdColonyVideoShown", "isAdColonyAdAvailable", "nativeInit=640x960",
                                         "nativeRender=3", "nativeInit=960x640"});
        dataHome = std::make_unique<ScratchFolder>();
        // Has to be written before the JVM starts. With true in the file, a later false shows that
        // the game changed the flag, not that it was missing.
        storedByAnEarlierLaunch("isDisplay", true);
        run =
            std::make_unique<JvmRun>(runJvm(BRENVIK_TEST_HOST_FULL_JAR, dataHome->path().string(), commands));
    }
    static void TearDownTestSuite() {
        run.reset();
        dataHome.reset();
    }

    // Opens the file anew on each call, so a test sees what the child process wrote and not values
    // held in memory.
    static engine::SettingsStore stored() {
        return engine::SettingsStore(dataHome->path() / "brenvik" / engine::SettingsStore::kFileName);
    }
    static void storedByAnEarlierLaunch(const std::string& key, bool value) {
        std::filesystem::create_directories(dataHome->path() / "brenvik");
        engine::SettingsStore store = stored();
        store.setBool(key, value);
        // The JVM is another process and sees only what has reached the file.
        store.flush();
    }

    static std::unique_ptr<ScratchFolder> dataHome;
    static std::unique_ptr<JvmRun> run;
};

std::unique_ptr<ScratchFolder> JniBridgeWithFullHost::dataHome;
std::unique_ptr<JvmRun> JniBridgeWithFullHost::run;

TEST_F(JniBridgeWithFullHost, TheJvmRunsEveryCaseCleanly) {
    expectCleanRun(*run);
}

TEST_F(JniBridgeWithFullHost, ScaleMyViewReadsTheHostsTextAsADecimalInteger) {
    for (const ScaleCase& scaleCase : kScaleCases) {
        const std::string command = scaleCommand(scaleCase);
        SCOPED_TRACE(command);
        const Outcome& outcome = run->of(command);
        EXPECT_TRUE(outcome.logged(std::to_string(scaleCase.logged) + " View Scale"));
        EXPECT_FLOAT_EQ(std::stof(outcome.state.at("ScalePixels")), scaleCase.scalePixels);
        EXPECT_EQ(outcome.state.at("IsScaleWithAnimation"), "true");
        // Setting the scale stays inside the game: the host hears nothing back.
        EXPECT_TRUE(outcome.calls.empty());
    }
}

TEST_F(JniBridgeWithFullHost, EachBridgeCallArrivesAtItsJavaMethod) {
    for (const CallCase& callCase : kCallCases) {
        SCOPED_TRACE(callCase.command);
        const Outcome& outcome = run->of(callCase.command);
        EXPECT_EQ(outcome.calls, callCase.arrived);
        EXPECT_FALSE(outcome.loggedContaining("host call")) << "the Java host does not log its calls";
    }
}

TEST_F(JniBridgeWithFullHost, VideoAdCallbacksShowTheirMessageAndStoreTheFlag) {
    const Outcome& shown = run->of("AdColonyVideoShown");
    EXPECT_TRUE(shown.loggedContaining("AdColony Video Compelte"));
    EXPECT_EQ(shown.state.at("isAdColonyAdAvailable"), "false");
    const Outcome& available = run->of("isAdColonyAdAvailable");
    EXPECT_TRUE(available.loggedContaining("AdColony ad Available"));
    EXPECT_EQ(available.state.at("isAdColonyAdAvailable"), "true");

    // The file is read after the whole run. The flag went to false and then to true, so the later
    // value is the one that must be stored.
    EXPECT_TRUE(stored().boolForKey("isAdColonyAdAvailable"));
}

// The game starts on its splash, which hides the host's more-games button.
TEST_F(JniBridgeWithFullHost, TheFirstRendererStartLaunchesTheGameOnTheFrenchDevice) {
    const Outcome& start = run->of("nativeInit=640x960");
    // The language call's 1 goes with the French locale that runJvm sets.
    EXPECT_EQ(start.calls, (std::vector<std::string>{"call_multilang\t1", "hideMore"}));
    EXPECT_FALSE(start.loggedContaining("renderer start"));
    // SetUpTestSuite stored true here, so the launch itself must have turned it off.
    EXPECT_FALSE(stored().boolForKey("isDisplay"));
}

// The host asked for a new height before the start; the splash's first frame takes the request.
TEST_F(JniBridgeWithFullHost, TheSplashsFramesFollowTheHostsViewScaleRequest) {
    // The request left by the last ScaleMyView command is still pending after the start and is
    // gone once frames have been drawn.
    EXPECT_EQ(run->of("nativeInit=640x960").state.at("IsScaleWithAnimation"), "true");
    const Outcome& frames = run->of("nativeRender=3");
    EXPECT_TRUE(frames.calls.empty());
    EXPECT_EQ(frames.state.at("IsScaleWithAnimation"), "false");
}

TEST_F(JniBridgeWithFullHost, ASecondRendererStartStartsNothingAgain) {
    // A repeated launch would show up as another call_multilang or hideMore.
    EXPECT_TRUE(run->of("nativeInit=960x640").calls.empty());
}

// Runs against a host that lacks a method, lacks a class, or throws. The working getInstance comes
// last on purpose: its arrival shows that none of the failures before it left the bridge unusable.
TEST(JniBridgeWithOlderHost, ACallTheHostLacksOrFailsIsLoggedAndLaterCallsStillArrive) {
    const ScratchFolder dataHome;
    const JvmRun run = runJvm(BRENVIK_TEST_HOST_PARTIAL_JAR, dataHome.path().string(),
                              {"QelPromotion_HideMoreButton", "ShowAdColonyAd", "Show_Banner",
                               "QelPromotion_ShowMoreButton", "getInstance"});
    expectCleanRun(run);
    const Outcome& lackingMethod = run.of("QelPromotion_HideMoreButton");
    EXPECT_TRUE(lackingMethod.calls.empty());
    // The line gives the full JNI signature, so a method present with another return type would
    // count as lacking too.
    EXPECT_TRUE(
        lackingMethod.logged("host call skipped: no method org/brenvik/throatdoctor/HostActivity.hideMore "
                             "()Lorg/brenvik/throatdoctor/HostActivity;"));
    const Outcome& lackingClass = run.of("ShowAdColonyAd");
    EXPECT_TRUE(lackingClass.calls.empty());
    EXPECT_TRUE(lackingClass.logged(
        "host call skipped: no class for org/brenvik/throatdoctor/VideoAdActivity.showAdColonyVideoAd ()V"));
    EXPECT_TRUE(run.of("Show_Banner").loggedContaining("HostActivity.getAd"));
    // A Java exception stays pending in JNI until it is cleared, and most calls are not allowed
    // meanwhile. The clean run and the later getInstance both depend on its being cleared.
    EXPECT_TRUE(run.of("QelPromotion_ShowMoreButton")
                    .logged("host call failed: org/brenvik/throatdoctor/HostActivity.showMore "
                            "()Lorg/brenvik/throatdoctor/HostActivity; threw"));
    // The exception's own message must reach the error output, because the log line says only that
    // the method threw.
    EXPECT_NE(run.child.standardError.find("the more-games button is not ready"), std::string::npos);
    EXPECT_EQ(run.of("getInstance").calls, std::vector<std::string>{"getInstance"});
}

}  // namespace

/*
 * Starts the built launcher as a child process in each test and judges it from outside, by its
 * exit code, its two output streams and the files it leaves. The fixture keeps the data folder,
 * the inputs and the outputs in one scratch folder: a test writes its input there, runs brenvik()
 * or headless(), then reads the results back. Here exit code 2 goes with a refused option, replay
 * or asset folder, 1 with an output that cannot be written, and 0 with a finished run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "engine/store/window_state.h"
#include "file_text.h"
#include "json_reader.h"
#include "scratch_folder.h"

namespace {

using testing_support::ChildOutcome;

// The real brenvik program, headless, with its settings in a folder of the test's own.
class LauncherProgram : public testing::Test {
  protected:
    ChildOutcome brenvik(std::vector<std::string> arguments,
                         const std::map<std::string, std::string>& environment = {}) const {
        // The list is this function's own copy, so the caller's stays as it was. All runs of one
        // test get the same data folder, so a later run finds what an earlier one stored.
        arguments.insert(arguments.begin(), {BRENVIK_LAUNCHER, "--data-dir", path("data")});
        return testing_support::runChild(arguments, testing_support::environmentWith(environment));
    }
    // Puts the flag first and leaves the program and data folder to brenvik(), which sets them
    // before it. It passes no environment on; a test that needs one calls brenvik() itself.
    ChildOutcome headless(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "--headless");
        return brenvik(std::move(arguments));
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        testing_support::writeFileText(folder / name, text);
    }
    std::string read(const std::string& name) const { return testing_support::readFileText(folder / name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder / name); }

    // googletest builds a new fixture object for each test, so a test starts without the files of
    // the one before.
    testing_support::ScratchFolder folder;
};

TEST_F(LauncherProgram, HelpNamesEveryFlagAndVersionTheProgram) {
    const ChildOutcome help = brenvik({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Flags are looked for together with the name of their value, so a renamed N, DIR or FILE
    // fails here too.
    for (const char* flag :
         {"--headless",        "--frames N",          "--size WxH",       "--seed N",      "--lang XX",
          "--data-dir DIR",    "--asset-dir DIR",     "--replay FILE",    "--record FILE", "--trace FILE",
          "--screenshot FILE", "--shots DIR",         "--dump-tree FILE", "--stats FILE",  "--start SCENE",
          "--patient N",       "--analytics-url URL", "--debug-log",      "--help",        "--version"})
        EXPECT_NE(help.standardOutput.find(flag), std::string::npos) << flag;
    const ChildOutcome version = brenvik({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.standardOutput.starts_with("brenvik ")) << version.standardOutput;
    // Both outputs have to name the keys; it is not enough that the help does.
    for (const ChildOutcome* output : {&help, &version}) {
        for (const char* key : {"Escape", "Backspace", "F11", "Alt+Enter"})
            EXPECT_NE(output->standardOutput.find(key), std::string::npos) << key;
    }
}

TEST_F(LauncherProgram, AMalformedReplayStopsTheRunBeforeAnythingRuns) {
    write("bad.txt", "# a tap\n0.5 down 10 20\n0.6 hop 10 20\n");
    const ChildOutcome outcome = headless({"--replay", path("bad.txt"), "--trace", path("trace.jsonl")});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.standardError.find("brenvik: " + path("bad.txt") + ":3: unknown event \"hop\""),
              std::string::npos)
        << outcome.standardError;
    // A trace file would show that the outputs were opened before the whole replay had been
    // checked.
    EXPECT_FALSE(exists("trace.jsonl"));
}

// The error is the program's one line, whatever the replay holds.
TEST_F(LauncherProgram, AReplayThatCannotBePlayedIsOneShortLineOfError) {
    std::filesystem::create_directory(folder / "a-folder");
    // 10 << 20 is 10,485,760 characters; the error may quote the first 80 and then three dots.
    write("huge-line.txt", "0.5 " + std::string(10 << 20, 'x') + "\n");
    // The length is given because the text holds a zero byte, where a plain C string would end: 18
    // counts every byte up to and including the newline. The error must spell the zero and escape
    // bytes out as \x00 and \x1B, so that they never reach a terminal raw.
    write("binary.txt", std::string("0.5 do\0wn\x1b[2J 1 2\n", 18));
    // 1e39 is more than a float can hold (about 3.4e38), and must still be reported as a
    // coordinate out of range.
    write("far.txt", "0.5 down 1e39 240\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a-folder", path("a-folder") + ": cannot be read"},
        {"huge-line.txt", path("huge-line.txt") + ":1: unknown event \"" + std::string(80, 'x') + "...\""},
        {"binary.txt", path("binary.txt") + ":1: unknown event \"do\\x00wn\\x1B[2J\""},
        {"far.txt",
         path("far.txt") + ":1: \"1e39\" is far outside the design space (beyond -100000 to 100000)"},
    };
    for (const auto& [file, error] : cases) {
        const ChildOutcome outcome = headless({"--replay", path(file)});
        EXPECT_EQ(outcome.exitCode, 2) << file;
        // Standard error is compared whole, so one extra line, such as a hint about the help,
        // fails the test.
        EXPECT_EQ(outcome.standardError, "brenvik: " + error + "\n");
    }
}

// A folder of links to the generated assets, less the files `leaveOut` picks.
template <class LeaveOut>
void linkAssets(const std::filesystem::path& into, LeaveOut leaveOut) {
    std::filesystem::create_directory(into);
    // Goes through the top level only: a folder in there is linked, or left out, as one entry.
    for (const auto& entry : std::filesystem::directory_iterator(std::getenv("BRENVIK_ASSET_DIR"))) {
        if (!leaveOut(entry.path().filename().string()))
            std::filesystem::create_symlink(entry.path(), into / entry.path().filename());
    }
}

TEST_F(LauncherProgram, AWrongAssetFolderStopsTheRunWithOneLine) {
    write("a-file", "not a folder");
    std::filesystem::create_directory(folder / "empty");
    std::filesystem::create_directory(folder / "unrelated");
    write("unrelated/notes.txt", "shopping list");
    // All but one file is present, so the error must name that file alone and not the full list.
    linkAssets(folder / "no-cookies", [](const std::string& name) { return name == "Cookies.ttf"; });
    const std::string lacksAll =
        " lacks fonts.txt, Cookies.ttf and angrybirdsregular.ttf; name the folder the "
        "asset build made";
    // A path that is missing, one that is no folder, and folders lacking some or all of the needed
    // files each have wording of their own. The unrelated folder shows that holding some file is
    // not enough.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"nowhere", " does not exist"},
        {"a-file", " is not a folder"},
        {"empty", lacksAll},
        {"unrelated", lacksAll},
        {"no-cookies", " lacks Cookies.ttf; name the folder the asset build made"},
    };
    for (const auto& [name, problem] : cases) {
        const ChildOutcome outcome = headless({"--asset-dir", path(name), "--trace", path("trace.jsonl")});
        EXPECT_EQ(outcome.exitCode, 2) << name;
        EXPECT_EQ(outcome.standardError, "brenvik: the asset folder " + path(name) + problem + "\n");
        EXPECT_FALSE(exists("trace.jsonl")) << name;
    }
}

TEST_F(LauncherProgram, MissingPicturesStillShowPlaceholdersAndTheRunGoesOn) {
    // Keeps the fonts and fonts.txt, which the start checks for, and drops the pictures. The run
    // thus gets past that check, and the loss shows only when an image is loaded.
    linkAssets(folder / "no-pictures",
               [](const std::string& name) { return name.ends_with(".png") || name == "atlas"; });
    const ChildOutcome outcome =
        headless({"--asset-dir", path("no-pictures"), "--frames", "3", "--trace", path("trace.jsonl")});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
    // The exit code is 0 in spite of the missing files, so the trace is where they have to be
    // found.
    EXPECT_NE(read("trace.jsonl").find("Missing resource file: "), std::string::npos);
    EXPECT_NE(read("trace.jsonl").find("Showing a placeholder for the image file: "), std::string::npos);
}

TEST_F(LauncherProgram, ABadSizeNamesTheRange) {
    const ChildOutcome outcome = headless({"--size", "20000x10"});
    EXPECT_EQ(outcome.exitCode, 2);
    // A bad option value brings a second line pointing to the help, unlike the replay and asset
    // folder errors above, which are one line.
    EXPECT_EQ(outcome.standardError,
              "brenvik: bad value for --size: 20000x10 (WxH, whole numbers from 1 to 16384)\n"
              "Run brenvik --help for the options.\n");
}

TEST_F(LauncherProgram, AnAnalyticsAddressMustBeAnHttpOrHttpsAddressOfPlainCharacters) {
    // Each address breaks one rule: another scheme, no host, no scheme, a space, an escape
    // character.
    for (const char* address :
         {"ftp://127.0.0.1", "http://", "127.0.0.1:8080", "http://a b", "http://a\x1b[2J"}) {
        const ChildOutcome outcome = headless({"--analytics-url", address});
        EXPECT_EQ(outcome.exitCode, 2) << address;
        EXPECT_NE(outcome.standardError.find("an http:// or https:// address"), std::string::npos)
            << outcome.standardError;
    }
}

TEST_F(LauncherProgram, AReplaysFlagsThatCannotBeUsedStopTheRunNamingTheirLine) {
    write("flags.txt", "# a run\nflags --start selection --trace elsewhere\n0.5 back\n");
    const ChildOutcome outcome = headless({"--replay", path("flags.txt")});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.standardError.find(path("flags.txt") + ":2: --trace cannot be given in a replay"),
              std::string::npos)
        << outcome.standardError;
    EXPECT_FALSE(exists("elsewhere"));
}

TEST_F(LauncherProgram, AShotNameThatLeavesTheShotsFolderIsRejected) {
    // With the shots folder in place, `../escaped` would lead to the scratch folder itself, which
    // is where the last check looks for the picture.
    std::filesystem::create_directory(folder / "shots");
    write("escape.txt", "0.1 shot ../escaped\n");
    const ChildOutcome outcome = headless({"--replay", path("escape.txt"), "--shots", path("shots")});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.standardError.find(path("escape.txt") + ":1: the shot name \"../escaped\""),
              std::string::npos)
        << outcome.standardError;
    EXPECT_FALSE(exists("escaped.png"));
}

TEST_F(LauncherProgram, ShotsAndTheScreenshotArePicturesOfTheViewsSize) {
    write("shots.txt", "0.2 shot early\n0.5 shot late\n");
    // The test does not create `pictures`, so the program has to make the shots folder itself.
    const ChildOutcome outcome = headless({"--replay", path("shots.txt"), "--shots", path("pictures"),
                                           "--size", "300x200", "--screenshot", path("last.png")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
    for (const char* picture : {"pictures/early.png", "pictures/late.png", "last.png"}) {
        const std::string png = read(picture);
        // The size fields end at byte 24. The check must stop the test here, because substr(16, 8)
        // throws on a string shorter than 16 bytes.
        ASSERT_GE(png.size(), 24u) << picture;
        EXPECT_EQ(png.substr(1, 3), "PNG") << picture;
        // The header's width and height, big-endian.
        EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x01\x2c\0\0\0\xc8", 8)) << picture;
    }
}

TEST_F(LauncherProgram, ARecordedRunReplaysToTheSameTreeAndRecordsTheSameAgain) {
    write("input.txt", "0.3 down 160 240\n0.5 move 170 250\n0.7 up 170 250\n1.1 back\n2.8 down#2 5 6\n");
    // The recording need not equal input.txt, since it gives the time of the frame at which each
    // event went in. It is therefore compared with a second recording, made by playing the first
    // one back with the same seed.
    const ChildOutcome first = headless({"--seed", "7", "--replay", path("input.txt"), "--record",
                                         path("recorded.txt"), "--dump-tree", path("first.json")});
    ASSERT_EQ(first.exitCode, 0) << first.standardError;
    const ChildOutcome second = headless({"--seed", "7", "--replay", path("recorded.txt"), "--record",
                                          path("again.txt"), "--dump-tree", path("second.json")});
    ASSERT_EQ(second.exitCode, 0) << second.standardError;
    EXPECT_EQ(read("again.txt"), read("recorded.txt"));
    EXPECT_EQ(read("second.json"), read("first.json"));
    EXPECT_EQ(testing_support::readJsonFile(path("first.json"))["kind"].string, "scene");
}

TEST_F(LauncherProgram, TheTraceHoldsTheFirstSceneFromTheStart) {
    const ChildOutcome outcome = headless({"--frames", "3", "--trace", path("trace.jsonl")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
    const std::vector<testing_support::JsonValue> lines = testing_support::readJsonLines(path("trace.jsonl"));
    const auto scene = std::find_if(lines.begin(), lines.end(),
                                    [](const auto& line) { return line["ev"].string == "scene"; });
    // Stops the test before the iterator is read, as it may not be when no scene line was found.
    ASSERT_NE(scene, lines.end());
    // find_if gives the earliest scene line, so the first scene must already be in the trace at
    // time 0.
    EXPECT_EQ((*scene)["t"].number, 0);
    EXPECT_EQ((*scene)["op"].string, "run");
    EXPECT_FALSE((*scene)["name"].string.empty());
}

// A line a frame, in order; the last frame's after the screenshot it was drawn for.
TEST_F(LauncherProgram, TheStatisticsHoldEveryFrameWithItsDrawCallsAndCost) {
    const ChildOutcome outcome =
        headless({"--frames", "3", "--stats", path("stats.jsonl"), "--screenshot", path("last.png")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
    const std::vector<testing_support::JsonValue> lines = testing_support::readJsonLines(path("stats.jsonl"));
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t frame = 0; frame < lines.size(); ++frame) {
        const testing_support::JsonValue& line = lines[frame];
        // The whole list of keys is compared, so an added, dropped or renamed field fails as well.
        EXPECT_EQ(line.keys(), (std::vector<std::string>{"frame", "t", "drawCalls", "textureRuns", "quads",
                                                         "textures", "inputMs", "updateMs", "visitMs",
                                                         "drawMs", "engineMs", "loads"}));
        EXPECT_EQ(line["frame"].number, static_cast<double>(frame));
        // The counts form a chain: textures <= textureRuns <= drawCalls <= quads. A texture may
        // come back in a later run, a run may take several draw calls, and a draw call may hold
        // many quads.
        EXPECT_GT(line["drawCalls"].number, 0);
        EXPECT_LE(line["textureRuns"].number, line["drawCalls"].number);
        EXPECT_LE(line["textures"].number, line["textureRuns"].number);
        EXPECT_GE(line["quads"].number, line["drawCalls"].number);
        EXPECT_NEAR(
            line["engineMs"].number,
            line["inputMs"].number + line["updateMs"].number + line["visitMs"].number + line["drawMs"].number,
            0.01);
    }
    // Headless, only the frame whose picture was asked for is rasterised.
    EXPECT_EQ(lines[0]["drawMs"].number, 0);
    // With three frames the screenshot belongs to the last, frame 2, so that one has a drawing
    // cost while frame 0 has none.
    EXPECT_GT(lines[2]["drawMs"].number, 0);
}

TEST_F(LauncherProgram, AReplayDrivesTheWindowToItsEnd) {
    // The `end` line closes the window after 0.05 seconds; nothing else on this command line
    // limits the run.
    write("window.txt", "0 back\n0.05 end\n");
    // The offscreen window's GL driver leaves allocations of its own behind when it is unloaded at exit.
    const ChildOutcome outcome = brenvik({"--replay", path("window.txt"), "--record", path("recorded.txt")},
                                         {{"ASAN_OPTIONS", "detect_leaks=0"}});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
    const std::string recorded = read("recorded.txt");
    // The newline in front makes this match a whole line, so that `10 back` would not pass. For
    // the end line any time will do.
    EXPECT_NE(recorded.find("\n0 back\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(" end\n"), std::string::npos) << recorded;
}

// The width and height a PNG's header gives.
std::pair<int, int> pngSize(const std::string& png) {
    const auto number = [&](std::size_t at) {
        int value = 0;
        // Reads four bytes, the highest first: 00 00 03 20 gives 3 * 256 + 32 = 800. The cast
        // keeps bytes from 128 up positive; in 500, which is 01 F4, the F4 could otherwise count
        // as -12 instead of 244. The second condition stops at the end of a short string, so an
        // empty file gives 0 by 0.
        for (std::size_t i = at; i < at + 4 && i < png.size(); ++i)
            value = value * 256 + static_cast<unsigned char>(png[i]);
        return value;
    };
    return {number(16), number(20)};
}

TEST_F(LauncherProgram, AWindowOpensAsItWasLastClosedUnlessTheCommandLineGivesItsSize) {
    // Asks SDL to draw in software, without an accelerated framebuffer. These runs open a window,
    // so they go through brenvik() and not headless().
    const std::map<std::string, std::string> window = {{"ASAN_OPTIONS", "detect_leaks=0"},
                                                       {"SDL_RENDER_DRIVER", "software"},
                                                       {"SDL_FRAMEBUFFER_ACCELERATION", "0"}};
    // The data folder is still new, so this run has no earlier window to go by and leaves the size
    // from the command line in window.ini.
    ASSERT_EQ(brenvik({"--frames", "3", "--size", "600x700"}, window).exitCode, 0);
    const std::optional<engine::WindowState> first = engine::readWindowState(folder / "data" / "window.ini");
    // The optional has to hold a state before the lines below may read it.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 600);
    EXPECT_EQ(first->height, 700);
    EXPECT_FALSE(first->fullscreen);
    EXPECT_EQ(read("data/settings.xml").find("width"), std::string::npos) << "not among the game's settings";

    // Takes the place of a user who moved and resized the window, with values that differ from
    // those of the first run.
    ASSERT_TRUE(engine::writeWindowState(folder / "data" / "window.ini", {10, 20, 800, 500, false}));
    ASSERT_EQ(brenvik({"--frames", "3", "--screenshot", path("remembered.png")}, window).exitCode, 0);
    EXPECT_EQ(pngSize(read("remembered.png")), std::make_pair(800, 500));
    // A run that was given no size must leave the stored state as it found it, position included.
    EXPECT_EQ(engine::readWindowState(folder / "data" / "window.ini"),
              (engine::WindowState{10, 20, 800, 500, false}));

    // 800x500 is still stored at this point, so a picture of 300x200 proves that the command line
    // wins.
    ASSERT_EQ(
        brenvik({"--frames", "3", "--size", "300x200", "--screenshot", path("asked.png")}, window).exitCode,
        0);
    EXPECT_EQ(pngSize(read("asked.png")), std::make_pair(300, 200));
}

// Whether a raw recording of 16-bit samples holds anything but silence.
bool holdsSound(const std::string& recording) {
    std::ifstream in(recording, std::ios::binary);
    // Takes two bytes at a time and stops at the first sample that is not zero. A file that cannot
    // be opened fails the first read and counts as silence; a single byte left at the end is
    // ignored.
    for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        if (sample != 0)
            return true;
    }
    return false;
}

// Headless, nobody has to name drivers: the game's sound goes through the real mixer onto the dummy audio
// driver, with no probing for a sound card that is not there. A driver the environment names is kept:
// SDL's disk driver records what was played, the greeting the surgery scene starts with.
TEST_F(LauncherProgram, HeadlessTheSoundPlaysOnTheDummyDriverUnlessTheEnvironmentNamesOne) {
    for (const std::string driver : {"", "disk"}) {
        SCOPED_TRACE(driver.empty() ? "no driver named" : driver);
        // The driver's name goes in front of the recording and the picture, so the second run
        // cannot pass on files left by the first.
        const std::string recording = path(driver + "played.raw");
        const ChildOutcome outcome = brenvik(
            {"--headless", "--start", "surgery", "--frames", "10", "--screenshot", path(driver + "shot.png")},
            {{"SDL_AUDIODRIVER", driver},
             {"SDL_VIDEODRIVER", ""},
             {"DISPLAY", ""},
             {"WAYLAND_DISPLAY", ""},
             {"SDL_DISKAUDIOFILE", recording},
             {"SDL_DISKAUDIODELAY", "0"}});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
        // The run exits with 0 even where sound fails to matter to it, so complaints are looked
        // for in its messages.
        for (const char* complaint : {"no sound device", "ALSA", "cannot play"})
            EXPECT_EQ(outcome.standardError.find(complaint), std::string::npos) << outcome.standardError;
        EXPECT_TRUE(exists(driver + "shot.png"));
        if (driver.empty()) {
            EXPECT_NE(outcome.standardError.find("audio: sound device opened (dummy driver)"),
                      std::string::npos)
                << outcome.standardError;
        } else {
            // That the file exists would not be enough: the mixer can run and write nothing but
            // zeros.
            EXPECT_TRUE(holdsSound(recording));
        }
    }
}

TEST_F(LauncherProgram, AnOutputThatCannotBeWrittenStopsTheRun) {
    // The folder in this path does not exist and is not created for a trace, whereas the one given
    // to --shots is.
    const ChildOutcome outcome = headless({"--trace", path("no such folder/trace.jsonl")});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.standardError.find("cannot write " + path("no such folder/trace.jsonl")),
              std::string::npos)
        << outcome.standardError;
}

}  // namespace

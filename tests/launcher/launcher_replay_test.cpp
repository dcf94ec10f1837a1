/*
 * Runs the launcher inside the test process, with ProbeApp in place of the game, and checks what
 * the lines of a replay turn into. TouchProbe is the scene's layer and adds what it hears to the
 * fixture's `heard`; play() writes a replay, runs it and leaves record.txt, which recorded() and
 * recordedFlags() take apart. The tests settle at which frame an event goes in, which flags a
 * recording carries and when a run stops. Two of them play a recording back as a replay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "launcher_probe.h"

namespace {

using launcher_probe::ProbeApp;
using launcher_probe::ProbeRun;

struct Heard {
    std::string what;
    std::uint64_t frame = 0;
    int touchId = 0;
    engine::Vec2 point;
};

// Notes every touch and back key it hears, with the frame it came in (0 for the first) and its scene point,
// and moves a marker to the latest touch.
class TouchProbe : public engine::Layer {
  public:
    // The layer keeps the pointer alone, so the vector must outlive the run.
    static TouchProbe* create(std::vector<Heard>* heard) {
        auto* probe = engine::createAutoreleased<TouchProbe>();
        probe->heard_ = heard;
        probe->setTouchEnabled(true);
        probe->setKeypadEnabled(true);
        // The marker carries the latest touch into the tree dump and the screenshot, so runs that
        // differ in their last touch differ there too.
        probe->marker_ = engine::Sprite::create("Btn_Play.png");
        probe->addChild(probe->marker_);
        return probe;
    }

    void onTouchesBegan(const engine::TouchList& touches) override { note("down", touches); }
    void onTouchesMoved(const engine::TouchList& touches) override { note("move", touches); }
    void onTouchesEnded(const engine::TouchList& touches) override { note("up", touches); }
    void onKeyBack() override { heard_->push_back({"back", frame(), 0, {}}); }

  private:
    static std::uint64_t frame() { return engine::Director::shared().getTotalFrames(); }
    void note(const char* what, const engine::TouchList& touches) {
        // One call can bring several touches; each gets its own entry, and the marker ends up at
        // the last.
        for (const engine::Touch* touch : touches) {
            heard_->push_back({what, frame(), touch->getId(), touch->getLocation()});
            marker_->setPosition(touch->getLocation());
        }
    }

    std::vector<Heard>* heard_ = nullptr;
    engine::Sprite* marker_ = nullptr;
};

class LauncherReplay : public testing::Test {
  protected:
    void play(const std::string& replay) {
        run.writeFile("replay.txt", replay);
        // Only the replay and record paths are set here, so options a test chose beforehand still
        // hold.
        run.options.replay = run.path("replay.txt");
        run.options.record = run.path("record.txt");
        ASSERT_EQ(run.run(), 0);
    }
    // The recorded lines, without the flags line and the heading comment.
    std::vector<std::string> recorded() const {
        std::vector<std::string> lines = run.readLines("record.txt");
        // The order matters: the comment reaches the front only once the flags line is gone.
        for (const char* heading : {"flags ", "#"}) {
            if (!lines.empty() && lines.front().starts_with(heading))
                lines.erase(lines.begin());
        }
        return lines;
    }
    std::string recordedFlags() const {
        const std::vector<std::string> lines = run.readLines("record.txt");
        return lines.empty() ? "" : lines.front();
    }

    // Declared before `app`, whose lambda hands out its address, so that it is destroyed after it.
    std::vector<Heard> heard;
    ProbeApp app{[this] { return launcher_probe::sceneWith(TouchProbe::create(&heard)); }};
    ProbeRun run;
};

TEST_F(LauncherReplay, EachEventGoesInAtTheFirstFrameAtOrAfterItsTime) {
    // A window that crops the design space, so that scene points and view pixels differ.
    run.options.size = {700, 900};
    play(
        "0 down 100 200\n"
        "0.25 move 101 200\n"    // frame 15 begins at 0.25 exactly
        "0.26 move 102 200\n"    // between frames 15 and 16
        "0.2667 move 103 200\n"  // just after frame 16 (0.266667)
        "0.3 up 103 200\n"
        "0.316667 back\n"  // frame 19, written rounded
        "0.5 down#2 50 60\n");
    // A frame lasts a sixtieth of a second: 0.26 * 60 = 15.6 goes in at frame 16, and 0.2667 * 60
    // = 16.002 at 17. But 0.316667 * 60 = 19.00002 must still go in at 19, because recordings
    // write that frame's time rounded to six places.
    const std::vector<std::pair<std::string, std::uint64_t>> expected = {
        {"down", 0}, {"move", 15}, {"move", 16}, {"move", 17}, {"up", 18}, {"back", 19}, {"down", 30}};
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(heard[i].what, expected[i].first) << i;
        EXPECT_EQ(heard[i].frame, expected[i].second) << heard[i].what << " " << i;
    }
    EXPECT_EQ(heard[0].point, engine::Vec2(100, 200));
    EXPECT_EQ(heard[3].point, engine::Vec2(103, 200));
    EXPECT_EQ(heard[6].point, engine::Vec2(50, 60));
    EXPECT_EQ(heard[0].touchId, 0);
    // The replay counts fingers from 1 and the engine from 0, so `#2` arrives as id 1 and an event
    // without a number as id 0.
    EXPECT_EQ(heard[6].touchId, 1);
    // Each event is written with the time of its frame: 0.26 becomes 16 / 60 = 0.266667. The run
    // ends one second after the last event, at 1.5.
    EXPECT_EQ(recorded(),
              (std::vector<std::string>{"0 down 100 200", "0.25 move 101 200", "0.266667 move 102 200",
                                        "0.283333 move 103 200", "0.3 up 103 200", "0.316667 back",
                                        "0.5 down#2 50 60", "1.5 end"}));
}

TEST_F(LauncherReplay, TheAppGoesToTheBackgroundAndComesBack) {
    play("0.1 background\n0.2 foreground\n");
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_EQ(recorded(), (std::vector<std::string>{"0.1 background", "0.2 foreground", "1.2 end"}));
}

TEST_F(LauncherReplay, TheRecordingBeginsWithTheRunsFlagsWhichTheReplayAloneRepeats) {
    run.options.size = {700, 900};
    run.options.seed = 5;
    run.options.language = "fr";
    run.options.start = "selection";
    play("0.1 back\n");
    const std::string flags = "flags --start selection --seed 5 --lang fr --size 700x900";
    EXPECT_EQ(recordedFlags(), flags);

    // The recording alone, on a command line of its own: the run starts as the recorded one did.
    run.writeFile("recorded.txt", run.readFile("record.txt"));
    // Starts from fresh options, so that size, seed, language and scene can come from the
    // recording alone.
    run.options = launcher::Options();
    run.options.headless = true;
    run.options.dataDir = run.path("data");
    run.options.replay = run.path("recorded.txt");
    run.options.record = run.path("record.txt");
    launcher::Options settled;
    // The callback gets the options with the replay's flags already applied, which shows what the
    // run really used.
    ASSERT_EQ(launcher::run(run.options, [&](const launcher::Options& options) { settled = options; }), 0);
    EXPECT_EQ(recordedFlags(), flags);
    EXPECT_EQ(settled.start, "selection");
    EXPECT_EQ(settled.seed, 5u);
    EXPECT_EQ(settled.language, "fr");
    EXPECT_EQ(settled.size, engine::Size(700, 900));
    // The view's size leaves the design size alone, which ProbeApp sets to 320x480.
    EXPECT_EQ(engine::Director::shared().getWinSize(), engine::Size(320, 480));
}

TEST_F(LauncherReplay, FlagsOnTheCommandLineWinOverTheReplays) {
    // Parsed rather than set by hand, because `given` says which flags the command line named.
    // Size and seed then keep their values, while scene and language come from the replay.
    const launcher::ParsedOptions parsed = launcher::parseOptions({"--size", "500x600", "--seed=9"});
    ASSERT_EQ(parsed.error, "");
    run.options.size = parsed.options.size;
    run.options.seed = parsed.options.seed;
    run.options.given = parsed.options.given;
    play("flags --start selection --seed 5 --lang de --size 700x900\n0.1 back\n");
    EXPECT_EQ(recordedFlags(), "flags --start selection --seed 9 --lang de --size 500x600");
}

TEST_F(LauncherReplay, AnUnfitFlagInTheReplayStopsTheRunNamingItsLine) {
    for (const char* flags : {"flags --record out.txt", "flags --start nowhere",
                              "flags --start selection --patient 2", "flags --start surgery --patient 5"}) {
        SCOPED_TRACE(flags);
        run.writeFile("replay.txt", std::string("# a run\n") + flags + "\n0.1 back\n");
        run.options.replay = run.path("replay.txt");
        EXPECT_EQ(run.run(), 2);
    }
}

TEST_F(LauncherReplay, ARecordedSessionReplaysToTheSameFrames) {
    // An uneven size and points with fractions, so that loss in turning scene points into view
    // points and back would show.
    run.options.size = {643, 1001};
    run.options.dumpTree = run.path("first.json");
    run.options.screenshot = run.path("first.png");
    play("0.01 down 12.34 56.78\n0.123 move 99.9 300.01\n0.2 move#3 1.5 2.5\n0.41 up 250.25 470.5\n");
    const std::string recording = run.readFile("record.txt");
    run.writeFile("recorded.txt", recording);
    heard.clear();

    run.options.replay = run.path("recorded.txt");
    run.options.record = run.path("again.txt");
    run.options.dumpTree = run.path("second.json");
    run.options.screenshot = run.path("second.png");
    ASSERT_EQ(run.run(), 0);
    EXPECT_EQ(run.readFile("again.txt"), recording);
    EXPECT_EQ(run.readFile("second.json"), run.readFile("first.json"));
    EXPECT_EQ(run.readFile("second.png"), run.readFile("first.png"));
    // Two equal dumps could also come from runs that heard nothing; this proves that the last
    // touch moved the marker.
    EXPECT_NE(run.readFile("first.json").find("\"position\":[250.25,470.5]"), std::string::npos);
}

struct Ending {
    const char* replay;
    // 0 sets no limit, so the replay alone decides when the run stops.
    std::uint64_t frames;
    const char* lastLine;  // the recording's end line: the time of the last frame that ran
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << testing::PrintToString(std::string(ending.replay)) << " with " << ending.frames << " frames";
}

class LauncherReplayEnd : public LauncherReplay, public testing::WithParamInterface<Ending> {};

TEST_P(LauncherReplayEnd, HeadlessTheRunStopsAtTheFirstEnding) {
    run.options.frames = GetParam().frames;
    play(GetParam().replay);
    // back() may not be called on an empty list, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(recorded().empty());
    EXPECT_EQ(recorded().back(), GetParam().lastLine);
}

// Without an `end` line the run goes on for one second after the last event, or for one second in
// all when there is none. A limit of 6 frames makes frame 5 the last, at 5 / 60 = 0.083333, well
// before the replay's own end; 10 frames stop at 9 / 60 = 0.15.
INSTANTIATE_TEST_SUITE_P(Endings, LauncherReplayEnd,
                         testing::Values(Ending{"0.5 back\n", 0, "1.5 end"},
                                         Ending{"0.5 back\n0.7 end\n", 0, "0.7 end"},
                                         Ending{"0.5 back\n0.7 end\n", 6, "0.083333 end"},
                                         Ending{"0.5 back\n", 10, "0.15 end"},
                                         Ending{"# nothing\n", 0, "1 end"}));

}  // namespace

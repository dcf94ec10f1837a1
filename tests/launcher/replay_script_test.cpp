/*
 * Checks the parser of replay scripts, the text files that list timed touches, keys and
 * screenshots, and the writer that turns events back into such lines. Tables of good and bad lines
 * go through parseReplay, and the result is compared with a whole event or the exact error text.
 * Further tests cover the limits on coordinates, the shortening of quoted words, shot names, the
 * flags line and reading from disk. The expected messages are spelled out in full, so a change of
 * wording in the parser has to be made here too.
 */
#include "replay_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace {

using launcher::ParsedReplay;
using launcher::parseReplay;
using launcher::ReplayEvent;
using Kind = ReplayEvent::Kind;

// Leaves shotName at its default, which matters because the tests compare whole events.
ReplayEvent touch(double time, Kind kind, int finger, float x, float y) {
    ReplayEvent event;
    event.time = time;
    event.kind = kind;
    event.finger = finger;
    event.point = {x, y};
    return event;
}

ReplayEvent plain(double time, Kind kind, std::string shotName = {}) {
    ReplayEvent event;
    event.time = time;
    event.kind = kind;
    event.shotName = std::move(shotName);
    return event;
}

struct GoodLine {
    const char* line;
    ReplayEvent event;
};

// Without this, googletest would print the parameter as raw bytes; with it, a failing case is
// shown by its script line.
void PrintTo(const GoodLine& good, std::ostream* out) {
    *out << testing::PrintToString(std::string(good.line));
}

class ReplayGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(ReplayGoodLine, ReadsAsItsEvent) {
    const ParsedReplay parsed = parseReplay(GetParam().line, "good.txt");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.events.size(), 1u);
    EXPECT_EQ(parsed.events[0], GetParam().event);
}

// A touch without "#" belongs to finger 1, so "move" and "move#1" give the same finger. The table
// also fixes that spaces, tabs, a trailing carriage return and a comment after the event are
// ignored, that a coordinate may be negative, and that times may use an exponent: "1e1" is 10 s.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayGoodLine,
    testing::Values(GoodLine{"0 down 160 240", touch(0, Kind::Down, 1, 160, 240)},
                    GoodLine{"1.25 move 10.5 -3", touch(1.25, Kind::Move, 1, 10.5f, -3)},
                    GoodLine{"2 up 0 480", touch(2, Kind::Up, 1, 0, 480)},
                    GoodLine{"0.5 down#2 1 2", touch(0.5, Kind::Down, 2, 1, 2)},
                    GoodLine{"0.5 up#10 1 2", touch(0.5, Kind::Up, 10, 1, 2)},
                    GoodLine{"0.5 move#1 1 2", touch(0.5, Kind::Move, 1, 1, 2)},
                    GoodLine{"  3\tback  ", plain(3, Kind::Back)},
                    GoodLine{"4 background # the home button", plain(4, Kind::Background)},
                    GoodLine{"5 foreground\r", plain(5, Kind::Foreground)},
                    GoodLine{"6 shot page-1_done.v2", plain(6, Kind::Shot, "page-1_done.v2")},
                    GoodLine{"1e1 end", plain(10, Kind::End)}));

struct BadLine {
    const char* text;
    const char* error;
};

void PrintTo(const BadLine& bad, std::ostream* out) {
    *out << testing::PrintToString(std::string(bad.error));
}

class ReplayBadLine : public testing::TestWithParam<BadLine> {};

// An error discards the whole script: in "2 back\n1 back" the first line is good, yet no event may
// be returned.
TEST_P(ReplayBadLine, StopsWithAnErrorNamingTheLine) {
    const ParsedReplay parsed = parseReplay(GetParam().text, "bad.txt");
    EXPECT_EQ(parsed.error, GetParam().error);
    EXPECT_TRUE(parsed.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayBadLine,
    testing::Values(
        BadLine{"soon down 1 2", "bad.txt:1: \"soon\" is not a time in seconds"},
        BadLine{"# start\n\n-1 back", "bad.txt:3: \"-1\" is not a time in seconds"},
        BadLine{"inf back", "bad.txt:1: \"inf\" is not a time in seconds"},
        BadLine{"100000 back", "bad.txt:1: the time 100000 is beyond the longest replay, 86400 s"},
        BadLine{"2 back\n1 back", "bad.txt:2: the time 1 comes before the previous event's, 2"},
        BadLine{"1", "bad.txt:1: an event must follow the time"},
        BadLine{"1 jump", "bad.txt:1: unknown event \"jump\""},
        BadLine{"1 down 5", "bad.txt:1: down takes two numbers, X and Y"},
        BadLine{"1 move 5 6 7", "bad.txt:1: move takes two numbers, X and Y"},
        BadLine{"1 up five 6", "bad.txt:1: \"five\" is not a number"},
        BadLine{"1 up 5 nan", "bad.txt:1: \"nan\" is not a number"},
        BadLine{"1 down#0 1 2", "bad.txt:1: the finger of \"down#0\" is not a number from 1 to 10"},
        BadLine{"1 down#11 1 2", "bad.txt:1: the finger of \"down#11\" is not a number from 1 to 10"},
        BadLine{"1 down# 1 2", "bad.txt:1: the finger of \"down#\" is not a number from 1 to 10"},
        BadLine{"1 back#2", "bad.txt:1: back takes no finger number"},
        BadLine{"1 back now", "bad.txt:1: back takes nothing after it"},
        BadLine{"1 shot", "bad.txt:1: shot takes one NAME"},
        BadLine{"1 end\n2 back", "bad.txt:2: nothing may follow end"},
        BadLine{"1 down 1e39 5",
                "bad.txt:1: \"1e39\" is far outside the design space (beyond -100000 to 100000)"},
        BadLine{"1 move 5 -1e300",
                "bad.txt:1: \"-1e300\" is far outside the design space (beyond -100000 to 100000)"},
        BadLine{"1 up 100000.5 0",
                "bad.txt:1: \"100000.5\" is far outside the design space (beyond -100000 to 100000)"},
        BadLine{"1 jump\"\\\x7f", "bad.txt:1: unknown event \"jump\\\"\\\\\\x7F\""},
        BadLine{"1 \x1b[2Jx\x01y", "bad.txt:1: unknown event \"\\x1B[2Jx\\x01y\""},
        BadLine{"flags --seed 1\nflags --seed 2", "bad.txt:2: the flags are given twice"},
        BadLine{"flags --lang=\x1b[2J",
                "bad.txt:1: the flag word \"--lang=\\x1B[2J\" is not a plain word "
                "(letters, digits, '-', '_' and '=', at most 80)"},
        BadLine{"1 back\nflags --seed 1", "bad.txt:2: the flags must come before the first event"}));

// The limits themselves are allowed; the table above refuses 100000.5, just beyond them.
TEST(ReplayLines, PointsToTheEdgeOfTheWideMarginAreRead) {
    const ParsedReplay parsed = parseReplay("1 down 100000 -100000\n2 up -1e5 1e5", "edge.txt");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.events.size(), 2u);
    EXPECT_EQ(parsed.events[0].point, engine::Vec2(100000, -100000));
    EXPECT_EQ(parsed.events[1].point, engine::Vec2(-100000, 100000));
}

// A word an error quotes is cut to 80 bytes between two characters, so that a huge or binary line gives a
// short line of text.
TEST(ReplayLines, AnErrorQuotesAtMostEightyBytesOfAWordWithItsControlBytesEscaped) {
    // Holds std::string and not a C string, because one line contains a zero byte at which a C
    // string would end.
    struct Case {
        std::string line;
        std::string error;
    };
    const std::string eighty(80, 'w');
    // The cut never splits a character. After 79 letters the two-byte character would end at byte
    // 81, so it is dropped and the quote has 79 bytes; after 78 it ends at byte 80 and stays. A
    // word of exactly 80 bytes gets no dots. The long runs of zeros leave the numbers' values as
    // they are, so those lines fail for their range and not for their length.
    const std::vector<Case> cases = {
        {"1 " + std::string(10 << 20, 'w'), "long.txt:1: unknown event \"" + eighty + "...\""},
        {"1 " + eighty, "long.txt:1: unknown event \"" + eighty + "\""},
        {"1 " + std::string(79, 'w') + "\xC3\xA9w",
         "long.txt:1: unknown event \"" + std::string(79, 'w') + "...\""},
        {"1 " + std::string(78, 'w') + "\xC3\xA9w",
         "long.txt:1: unknown event \"" + std::string(78, 'w') + "\xC3\xA9...\""},
        {std::string("1 a\0b", 5), "long.txt:1: unknown event \"a\\x00b\""},
        {"1 down 1 " + std::string(1 << 20, '0') + "1e39",
         "long.txt:1: \"" + std::string(80, '0') +
             "...\" is far outside the design space (beyond -100000 to 100000)"},
        {std::string(1 << 20, '0') + "100000 back",
         "long.txt:1: the time " + std::string(80, '0') + "... is beyond the longest replay, 86400 s"},
    };
    for (const Case& c : cases) {
        const std::string error = parseReplay(c.line, "long.txt").error;
        EXPECT_EQ(error, c.error);
        // Holds the whole message to a short line even when the word is 10 MiB long.
        EXPECT_LT(error.size(), 200u);
    }
}

// A name, and whether it is plain.
using ShotCase = std::pair<std::string, bool>;

class ShotName : public testing::TestWithParam<ShotCase> {};

// Asks the name check directly and through a script line, and both must agree. For "a b" the two
// routes differ: the check sees a space in the name, while the parser sees two words after "shot".
TEST_P(ShotName, OnlyAPlainFileNameIsAccepted) {
    const auto [name, plain] = GetParam();
    EXPECT_EQ(launcher::isPlainShotName(name), plain) << name;
    const ParsedReplay parsed = parseReplay("1 shot " + name, "shots.txt");
    EXPECT_EQ(parsed.error.empty(), plain) << parsed.error;
}

// A dot is accepted inside a name but neither at its start nor twice in a row, which rules out
// hidden files and "..". Slashes and backslashes are refused, so a name cannot lead out of a
// folder.
INSTANTIATE_TEST_SUITE_P(Names, ShotName,
                         testing::Values(ShotCase("start", true), ShotCase("page_1-after.tube", true),
                                         ShotCase("../outside", false), ShotCase("a/b", false),
                                         ShotCase("/tmp/x", false), ShotCase("a\\b", false),
                                         ShotCase("..", false), ShotCase(".hidden", false),
                                         ShotCase("a..b", false), ShotCase("a b", false),
                                         ShotCase("a$b", false)));

TEST(ReplayShotName, TheErrorNamesTheLineAndTheName) {
    EXPECT_EQ(parseReplay("0 back\n1 shot ../up", "r.txt").error,
              "r.txt:2: the shot name \"../up\" is not a plain file name (letters, digits, '-', '_' and '.', "
              "not first)");
}

TEST(ReplayLines, WrittenLinesReadBackAsTheSameEvents) {
    // 16.0 / 60, 0.1f and 479.99f have no exact short decimal form, so they show whether
    // replayLine writes enough digits.
    const std::vector<ReplayEvent> events = {touch(0, Kind::Down, 1, 160, 240),
                                             touch(16.0 / 60, Kind::Move, 3, 0.1f, 479.99f),
                                             touch(0.5, Kind::Up, 3, -2.5f, 1e-3f),
                                             plain(0.5, Kind::Back),
                                             plain(1, Kind::Background),
                                             plain(2, Kind::Foreground),
                                             plain(2.25, Kind::Shot, "after_back"),
                                             plain(3, Kind::End)};
    std::string text;
    for (const ReplayEvent& event : events)
        text += launcher::replayLine(event) + "\n";
    const ParsedReplay parsed = parseReplay(text, "written.txt");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_NEAR(parsed.events[i].time, events[i].time, 1e-6) << text;
        // Times may differ by up to 1e-6 after the round trip. Taking over the time that was read
        // lets the comparison below demand that the other fields, coordinates included, are
        // exactly equal.
        ReplayEvent withTimeRead = events[i];
        withTimeRead.time = parsed.events[i].time;
        EXPECT_EQ(parsed.events[i], withTimeRead) << launcher::replayLine(events[i]);
    }
}

TEST(ReplayFile, ABlankOrCommentedFileHasNoEvents) {
    // The text starts with a UTF-8 byte order mark and mixes both kinds of line end; neither may
    // be taken for an event.
    const ParsedReplay parsed = parseReplay("\xEF\xBB\xBF# nothing yet\r\n\r\n   # still nothing\n", "x.txt");
    EXPECT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.events.empty());
}

TEST(ReplayFlags, TheFlagsLineBeforeTheFirstEventIsReadAsWordsWithItsPlace) {
    const ParsedReplay parsed =
        parseReplay("# a run\n\n  flags --start selection\t--seed=7 # the run's\n0.5 back\n", "run.txt");
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.flags, (std::vector<std::string>{"--start", "selection", "--seed=7"}));
    EXPECT_EQ(parsed.flagsPlace, "run.txt:3");
    EXPECT_EQ(parsed.events, (std::vector<ReplayEvent>{plain(0.5, Kind::Back)}));

    const ParsedReplay without = parseReplay("0.5 back\n", "run.txt");
    EXPECT_TRUE(without.flags.empty());
    EXPECT_EQ(without.flagsPlace, "");
}

TEST(ReplayFile, AMissingFileIsNamed) {
    testing_support::ScratchFolder folder;
    const std::string path = (folder / "absent.txt").string();
    EXPECT_EQ(launcher::readReplayFile(path).error, path + ": cannot be read");
}

// On some systems a folder can be opened like a file and fails only when it is read, so this case
// is checked apart from the missing file.
TEST(ReplayFile, AFolderCannotBeRead) {
    testing_support::ScratchFolder folder;
    const std::string path = folder.path().string();
    EXPECT_EQ(launcher::readReplayFile(path).error, path + ": cannot be read");
}

TEST(ReplayFile, AFileIsReadWithItsName) {
    testing_support::ScratchFolder folder;
    const std::string path = (folder / "two.txt").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read back.
    std::ofstream(path) << "0.1 down 1 2\n0.2 up 1 2\n0.3 wave\n";
    EXPECT_EQ(launcher::readReplayFile(path).error, path + ":3: unknown event \"wave\"");
}

}  // namespace

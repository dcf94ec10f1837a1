/*
 * Tests the small text file of keys and values that keeps the window's place, size and fullscreen
 * flag between runs. States are written and read back, and damaged texts are laid into a scratch
 * folder to see them refused. A missing file gives no state in silence, while an unusable one
 * gives no state and one log line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "captured_log.h"
#include "engine/store/settings_store.h"
#include "engine/store/window_state.h"
#include "file_text.h"
#include "scratch_folder.h"

namespace {

using engine::WindowState;

class WindowStateFile : public testing::Test {
  protected:
    std::filesystem::path file() const { return folder_ / "window.ini"; }
    testing_support::ScratchFolder folder_;
};

TEST_F(WindowStateFile, KeepsThePlaceTheSizeAndFullscreenForTheNextRun) {
    // The second state sits on the limits: sizes of 1 and 16384 pass, while 0 and 16385 are
    // refused further down. A negative x is a valid place.
    for (const WindowState state :
         {WindowState{120, 80, 640, 960, false}, WindowState{-1900, 0, 1, 16384, true}}) {
        ASSERT_TRUE(engine::writeWindowState(file(), state));
        EXPECT_EQ(engine::readWindowState(file()), state);
    }
    EXPECT_EQ(
        testing_support::readFileText(file()),
        "# The game window as it was last closed.\nx=-1900\ny=0\nwidth=1\nheight=16384\nfullscreen=1\n");
}

TEST_F(WindowStateFile, LivesInTheDataFolderApartFromTheStoredSettings) {
    // The data folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const std::filesystem::path before = engine::SettingsStore::dataFolder();
    engine::SettingsStore::setDataFolder(folder_.path());
    EXPECT_EQ(engine::windowStateFile(), folder_ / "window.ini");
    EXPECT_NE(engine::windowStateFile().filename(), engine::SettingsStore::kFileName);
    engine::SettingsStore::setDataFolder(before);
}

TEST_F(WindowStateFile, NoFileIsNoStateAndNoComplaint) {
    testing_support::CapturedLog log;
    EXPECT_EQ(engine::readWindowState(file()), std::nullopt);
    EXPECT_TRUE(log.lines().empty());
}

struct DamagedCase {
    const char* name;
    std::string text;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedWindowState : public WindowStateFile, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedWindowState, GivesNoStateWithOneLogLine) {
    testing_support::writeFileText(file(), GetParam().text);
    testing_support::CapturedLog log;
    EXPECT_EQ(engine::readWindowState(file()), std::nullopt);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "window: " + file().string() +
                                  " cannot be read as the window's place and size; the window opens where it "
                                  "opens first");
}

// Lacks the fullscreen line, so each case that builds on it is damaged in what it adds.
const std::string kGood = "x=1\ny=2\nwidth=300\nheight=400\n";

// The Huge case has all five keys and fails by its length, through a comment line of 5001
// characters. Binary passes its length of 10, because a plain C string would end at the zero byte
// after x=1.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedWindowState,
    testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"NotKeysAndValues", kGood + "fullscreen 0\n"},
                    DamagedCase{"AKeyMissing", "x=1\ny=2\nwidth=300\nfullscreen=0\n"},
                    DamagedCase{"NoWidth", "x=1\ny=2\nwidth=0\nheight=400\nfullscreen=0\n"},
                    DamagedCase{"TooLarge", "x=1\ny=2\nwidth=16385\nheight=400\nfullscreen=0\n"},
                    DamagedCase{"FarAway", "x=100001\ny=2\nwidth=300\nheight=400\nfullscreen=0\n"},
                    DamagedCase{"NotANumber", "x=1\ny=2\nwidth=3e2\nheight=400\nfullscreen=0\n"},
                    DamagedCase{"NeitherOnNorOff", kGood + "fullscreen=yes\n"},
                    DamagedCase{"Huge", kGood + "fullscreen=0\n#" + std::string(5000, 'x') + "\n"},
                    DamagedCase{"Binary", std::string("x=1\0\xff\ny=2", 10)}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST_F(WindowStateFile, AFolderInItsPlaceIsNoStateWithALogLine) {
    // A folder under the file's name makes both the read and the write fail.
    std::filesystem::create_directory(file());
    testing_support::CapturedLog log;
    EXPECT_EQ(engine::readWindowState(file()), std::nullopt);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(engine::writeWindowState(file(), {1, 2, 3, 4, false}));
    EXPECT_EQ(log.countContaining("window: cannot write " + file().string()), 1);
}

}  // namespace

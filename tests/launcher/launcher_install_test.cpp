// `cmake --install` into a prefix of the test's own: the launcher, its assets, the menu entry and the icon
// land in the XDG layout, and the installed launcher plays from the installed assets without --asset-dir.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/render/image_file.h"
#include "file_text.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildOutcome;

constexpr engine::Color4B kMagenta(255, 0, 255, 255);

// The build's own asset folder, which ctest names in the environment.
fs::path buildAssets() {
    const char* folder = std::getenv("BRENVIK_ASSET_DIR");
    return folder ? folder : "";
}

// One installation serves the whole suite, since it is made in SetUpTestSuite. The tests share the
// prefix, so whatever one of them changes there is seen by those that run after it.
class Installed : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        prefix_ = new testing_support::ScratchFolder();
        installed_ = testing_support::runChild(
            {BRENVIK_CMAKE, "--install", BRENVIK_BUILD_DIR, "--prefix", prefix_->path().string()},
            testing_support::environmentWith({}));
    }
    static void TearDownTestSuite() {
        delete prefix_;
        prefix_ = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so after a failed install
        // every test reports the installer's output instead of a string of missing files.
        ASSERT_EQ(installed_.exitCode, 0) << installed_.standardOutput << installed_.standardError;
    }

    static fs::path prefix() { return prefix_->path(); }
    static fs::path under(const std::string& path) { return prefix() / path; }

    // The desktop entry's keys and values.
    static std::map<std::string, std::string> desktopEntry() {
        std::map<std::string, std::string> entry;
        std::istringstream text(testing_support::readFileText(under("share/applications/brenvik.desktop")));
        for (std::string line; std::getline(text, line);) {
            // Splits at the first '=', so "Exec=brenvik" becomes the key Exec with the value
            // brenvik, and a value may itself contain '='. Lines without one, such as the group
            // header, are skipped, and a repeated key keeps its last value.
            if (const std::size_t equals = line.find('='); equals != std::string::npos)
                entry[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return entry;
    }

    // Static because the suite's set-up and tear-down are static functions and each test gets a
    // fixture object of its own.
    static inline testing_support::ScratchFolder* prefix_ = nullptr;
    static inline ChildOutcome installed_;
};

TEST_F(Installed, TheLauncherItsMenuEntryAndItsIconFollowTheXdgLayout) {
    EXPECT_TRUE(fs::is_regular_file(under("bin/brenvik")));
    const std::map<std::string, std::string> entry = desktopEntry();
    // at() throws for a missing key, which the test framework reports as a failure, whereas
    // operator[] could not be used on a const map.
    EXPECT_EQ(entry.at("Type"), "Application");
    EXPECT_EQ(entry.at("Name"), "Brenvik");
    EXPECT_EQ(entry.at("Exec"), "brenvik") << "the launcher's name in bin/";
    EXPECT_EQ(entry.at("Icon"), "brenvik");
    EXPECT_NE(entry.at("Categories").find("Game;"), std::string::npos);
    const ChildOutcome validated = testing_support::runChild(
        {"/usr/bin/desktop-file-validate", under("share/applications/brenvik.desktop").string()},
        testing_support::environmentWith({}));
    EXPECT_EQ(validated.exitCode, 0);
    // The output has to be empty too, so a remark from the validator fails the test even when its
    // exit code is 0.
    EXPECT_EQ(validated.standardOutput + validated.standardError, "");

    const fs::path icon = under("share/icons/hicolor/256x256/apps/brenvik.png");
    engine::Image picture;
    std::string error;
    ASSERT_TRUE(engine::decodeImage(testing_support::readFileText(icon), picture, error)) << error;
    EXPECT_EQ(picture.width, 256);
    EXPECT_EQ(picture.height, 256);
    EXPECT_EQ(testing_support::readFileText(icon),
              testing_support::readFileText(buildAssets() / "AppIcon.png"))
        << "the icon the window shows";
}

TEST_F(Installed, TheAssetsAreEveryFileTheBuildMade) {
    std::vector<std::string> missing;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(buildAssets())) {
        // The path relative to the asset folder keeps its subfolders, so a file must be installed
        // at the same place in the tree. The dot is looked for only at the start of that path: a
        // hidden file at the top is skipped, one inside a subfolder is still expected.
        const std::string name = fs::relative(file.path(), buildAssets()).string();
        if (!file.is_regular_file() || name.starts_with("."))
            continue;
        if (!fs::is_regular_file(under("share/brenvik/assets/" + name)))
            missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, "
                                 << (missing.empty() ? "" : missing.front());
    // The loop above skips this file because of its dot; here it is checked that the install
    // leaves it out.
    EXPECT_FALSE(fs::exists(under("share/brenvik/assets/.asset-build-record")));
}

TEST_F(Installed, TheInstalledLauncherPlaysFromTheInstalledAssets) {
    // The surgery's pictures made magenta in the installed assets only, on their atlas pages and as files of
    // their own: the screenshot tells which assets were read.
    std::vector<fs::path> pictures = {under("share/brenvik/assets/PlayAreBg.png")};
    // Only the pictures in the prefix are overwritten. The other tests look at the names of the
    // installed assets and at the icon under share/icons, so they hold whether they run before or
    // after this one.
    for (const fs::directory_entry& page : fs::directory_iterator(under("share/brenvik/assets/atlas"))) {
        if (page.path().extension() == ".png")
            pictures.push_back(page.path());
    }
    std::string error;
    for (const fs::path& picture : pictures) {
        engine::Image image;
        ASSERT_TRUE(engine::decodeImage(testing_support::readFileText(picture), image, error)) << picture;
        // The replacement keeps the picture's width and height, so positions within an atlas page
        // stay valid and only the colours change.
        ASSERT_TRUE(
            engine::writePng(engine::Image(image.width, image.height, kMagenta), picture.string(), error))
            << error;
    }
    // The player data and the screenshot go to a folder outside the prefix, which keeps the run's
    // output apart from the installed files.
    testing_support::ScratchFolder elsewhere;
    const ChildOutcome run = testing_support::runChild(
        {under("bin/brenvik").string(), "--headless", "--frames", "30", "--start", "surgery", "--data-dir",
         (elsewhere / "data").string(), "--screenshot", (elsewhere / "shot.png").string()},
        testing_support::environmentWith({}));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    engine::Image shot;
    ASSERT_TRUE(engine::decodeImage(testing_support::readFileText(elsewhere / "shot.png"), shot, error))
        << error;
    int magenta = 0;
    for (int y = 0; y < shot.height; ++y) {
        // The comparison counts as 0 or 1 and needs the exact colour, so pixels blended with
        // something else are not counted.
        for (int x = 0; x < shot.width; ++x)
            magenta += shot.pixelAt(x, y) == kMagenta;
    }
    // More than a tenth of the picture must be magenta: in a shot of 320 by 480, for example, more
    // than 15360 of its 153600 pixels. Pictures read from the build's own folder would not have
    // been recoloured.
    EXPECT_GT(magenta, shot.width * shot.height / 10);
}

}  // namespace

/*
 * Checks how resource names are turned into files: which search directory wins, how a missing name
 * is logged, and which names are refused because they would leave the folders. The fixture points
 * the shared resources at two scratch folders for the length of a test and then puts the earlier
 * directories back. The last two tests follow names that come from inside data files, a particle
 * file's texture and a fallback font list, and check that the same rule holds there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "captured_log.h"
#include "engine/base/resources.h"
#include "engine/particles/particle_system.h"
#include "file_text.h"
#include "scratch_folder.h"
#include "text/font_library.h"

namespace {

using engine::Resources;

// Both folders hold both.txt with different text, which shows which one was read, while the font
// is in the second alone. `Resources` is shared, so its directories are saved before they are
// replaced.
class ResourcesTest : public testing::Test {
  protected:
    void SetUp() override {
        saved_ = Resources::shared().searchDirectories();
        // An output stream does not create folders, so fonts must exist before the file in it is
        // written.
        std::filesystem::create_directories(second_.path() / "fonts");
        std::ofstream(first_ / "both.txt") << "first";
        std::ofstream(second_ / "both.txt") << "second";
        std::ofstream(second_ / "fonts" / "only.ttf") << "font";
        Resources::shared().setSearchDirectories({first_.path().string(), second_.path().string()});
    }
    void TearDown() override { Resources::shared().setSearchDirectories(saved_); }

    testing_support::ScratchFolder first_;
    testing_support::ScratchFolder second_;
    std::vector<std::string> saved_;
};

TEST_F(ResourcesTest, TheFirstDirectoryThatHasTheFileWins) {
    EXPECT_EQ(Resources::shared().readFile("both.txt"), "first");
    EXPECT_EQ(Resources::shared().fullPathForFilename("fonts/only.ttf"),
              (second_ / "fonts" / "only.ttf").string());
    EXPECT_TRUE(Resources::shared().exists("fonts/only.ttf"));
}

TEST_F(ResourcesTest, AMissingNameIsLoggedOnceByName) {
    testing_support::CapturedLog log;
    // Three lookups of one missing name give a single log line, and each reports the absence in
    // its own way: false, an empty path, and no value.
    EXPECT_FALSE(Resources::shared().exists("gone.png"));
    EXPECT_EQ(Resources::shared().fullPathForFilename("gone.png"), "");
    EXPECT_EQ(Resources::shared().readFile("gone.png"), std::nullopt);
    EXPECT_EQ(log.countContaining("Missing resource file: gone.png"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Names that would leave the search directories, with a file at each place they lead to.
class ResourceNamesOutside : public ResourcesTest, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        // A real file at the target means that an empty result below comes from the refusal and
        // not from a missing file.
        std::ofstream(first_.path().parent_path() / outsideName()) << "outside";
    }
    void TearDown() override {
        std::filesystem::remove(first_.path().parent_path() / outsideName());
        ResourcesTest::TearDown();
    }
    // A file beside the search directory, named after it so that tests running at once keep apart.
    std::string outsideName() const { return first_.path().filename().string() + "-outside.txt"; }
    // Fills in the placeholders, which are 7 and 6 characters long. With a first folder /tmp/abc,
    // "FOLDER/OUTSIDE" becomes "/tmp/abc-outside.txt", and "../OUTSIDE" becomes
    // "../abc-outside.txt", which leads to the same file.
    std::string name() const {
        std::string pattern = GetParam();
        const std::size_t at = pattern.find("OUTSIDE");
        if (at != std::string::npos)
            pattern.replace(at, 7, outsideName());
        const std::size_t folder = pattern.find("FOLDER");
        if (folder != std::string::npos)
            pattern.replace(folder, 6, first_.path().parent_path().string());
        return pattern;
    }
};

TEST_P(ResourceNamesOutside, AreRefusedOnceWithALogLineAndNothingIsRead) {
    testing_support::CapturedLog log;
    EXPECT_FALSE(Resources::isAssetName(name()));
    EXPECT_FALSE(Resources::shared().exists(name()));
    EXPECT_EQ(Resources::shared().fullPathForFilename(name()), "");
    EXPECT_EQ(Resources::shared().readFile(name()), std::nullopt);
    EXPECT_EQ(log.countContaining("Refusing the resource name \"" + name() +
                                  "\": a name must stay inside the asset folder"),
              1);
    // A refused name never gets as far as the search, so it is not reported as missing too.
    EXPECT_EQ(log.countContaining("Missing resource file"), 0);
    EXPECT_EQ(log.lines().size(), 1u);
}

// "fonts/../both.txt" would end up inside the folder and is still refused, so the rule looks at
// the ".." step and not at where the path leads. The last name has no placeholder and is absolute.
INSTANTIATE_TEST_SUITE_P(Names, ResourceNamesOutside,
                         testing::Values("../OUTSIDE", "fonts/../../OUTSIDE", "FOLDER/OUTSIDE",
                                         "./../OUTSIDE", "fonts/../both.txt", "/etc/hostname"));

TEST_F(ResourcesTest, RelativeNamesInsideTheFoldersAreAssetNames) {
    // Two dots within a longer name, as in "a..b.png" or "..hidden", are allowed. The expected
    // value is true for each name but "x/..", where ".." is a whole step.
    for (const char* name : {"both.txt", "fonts/only.ttf", "./both.txt", "a..b.png", "..hidden", "x/.."})
        EXPECT_EQ(Resources::isAssetName(name), std::string_view(name) != "x/..") << name;
    EXPECT_FALSE(Resources::isAssetName(""));
    // The explicit length carries the view past the null character. As a plain C string the name
    // would end at both.txt, which exists.
    EXPECT_FALSE(Resources::isAssetName(std::string_view("both.txt\0.png", 12)));
    EXPECT_EQ(Resources::shared().readFile("./both.txt"), "first");
}

// Needs `BRENVIK_ASSET_DIR` to name a folder with Tool_Complete.plist, whose texture name is
// swapped for a path outside.
TEST_F(ResourcesTest, AParticleFileCannotNameATextureOutsideTheFolder) {
    std::filesystem::copy_file(
        std::filesystem::path(std::getenv("BRENVIK_ASSET_DIR")) / "Tool_Complete.plist",
        second_ / "Tool_Complete.plist");
    std::string plist = testing_support::readFileText(second_ / "Tool_Complete.plist");
    const std::size_t named = plist.find("<key>textureFileName</key>");
    ASSERT_NE(named, std::string::npos);
    // The value is the first string element after the key. Adding 8 skips the "<string>" tag, so
    // the replacement covers just the text up to the closing tag.
    const std::size_t value = plist.find("<string>", named) + 8;
    plist.replace(value, plist.find("</string>", value) - value, "../../../../../../../../etc/hostname");
    testing_support::writeFileText(second_ / "Climbing.plist", plist);
    testing_support::CapturedLog log;
    engine::RefPtr<engine::ParticleSystem> climbing = engine::ParticleSystem::create("Climbing.plist");
    ASSERT_NE(climbing.get(), nullptr);
    // The system is still created, and it draws with a built-in dot 32 pixels wide instead of the
    // named file.
    EXPECT_FALSE(climbing->getTexture()->isPlaceholder());
    EXPECT_EQ(climbing->getTexture()->getPixelsWide(), 32);  // the round dot
    EXPECT_EQ(log.countContaining("Climbing.plist names the texture ../../../../../../../../etc/hostname, "
                                  "which is not a file of the asset folder"),
              1);
}

TEST_F(ResourcesTest, TheFallbackFontListCannotNameFontsOutsideTheFolder) {
    // A real font is placed beside the folder, so its refusal cannot be put down to an unreadable
    // file.
    std::filesystem::copy_file(std::filesystem::path(std::getenv("BRENVIK_ASSET_DIR")) / "Cookies.ttf",
                               first_.path().parent_path() / (first_.path().filename().string() + ".ttf"));
    const std::string outside =
        (first_.path().parent_path() / (first_.path().filename().string() + ".ttf")).string();
    // The list names that font twice, by absolute path and by a ".." step, then a name inside the
    // folders. The two forms are refused separately, with a log line for each.
    testing_support::writeFileText(
        first_ / "fonts.txt",
        outside + "\n../" + first_.path().filename().string() + ".ttf\nfonts/only.ttf\n");
    // The font library is shared and may hold fonts from earlier tests. Clearing it makes the
    // chain be built from this list, and clearing it again at the end keeps the result out of
    // later tests.
    engine::text::FontLibrary::shared().clear();
    testing_support::CapturedLog log;
    const engine::text::FontChain chain = engine::text::FontLibrary::shared().chainFor("NoSuchFont", 20);
    EXPECT_EQ(log.countContaining("Refusing the resource name \"" + outside + "\""), 1);
    EXPECT_EQ(log.countContaining("Refusing the resource name \"../"), 1);
    EXPECT_EQ(log.countContaining("fallback font \"fonts/only.ttf\""), 0);
    EXPECT_FALSE(engine::text::FontLibrary::find(outside));
    // Refusing the listed fonts still leaves a chain with at least one font.
    EXPECT_GE(chain.size(), 1);
    engine::text::FontLibrary::shared().clear();
    std::filesystem::remove(outside);
}

}  // namespace

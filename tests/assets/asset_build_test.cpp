// The asset build removes from its output folder only what its record says it wrote there, and refuses a
// folder that holds other things and no record. Each test runs the real tools/assets/build; the ones that
// build start from a copy of this build tree's assets and intermediate files, so that little is remade.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "asset_manifest.h"
#include "child_process.h"
#include "file_text.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFileText;
using testing_support::writeFileText;

std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(fs::relative(entry.path(), folder).string());
    }
    return names;
}

// What the folder holds at its top: the files and folders a record names (the atlas folder is one).
std::set<std::string> topEntriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::set<std::string> recordedNames(const fs::path& folder) {
    std::set<std::string> names;
    const std::string text = readFileText(folder / asset_test::kBuildRecord);
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start && text[start] != '#') {
            names.insert(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return names;
}

class AssetBuild : public ::testing::Test {
  protected:
    fs::path out() const { return scratch_ / "assets"; }
    fs::path work() const { return scratch_ / "work"; }

    // This build tree's generated folders, copied; `withRecord` false leaves the folder as a build made
    // before the record existed.
    void copyTheBuiltAssets(bool withRecord) {
        fs::copy(asset_test::assetDir(), out(), fs::copy_options::recursive);
        fs::copy(BRENVIK_ASSET_WORK_DIR, work(), fs::copy_options::recursive);
        if (!withRecord) {
            fs::remove(out() / asset_test::kBuildRecord);
        }
    }

    testing_support::ChildOutcome build(const fs::path& folder) const {
        const fs::path program = asset_test::sourceDir() / "tools" / "assets" / "build";
        return testing_support::runChild({program.string(), folder.string(), "--work", work().string(),
                                          "--picture-tool", BRENVIK_PICTURE_TOOL},
                                         testing_support::environmentWith({}));
    }

    testing_support::ScratchFolder scratch_;
};

TEST_F(AssetBuild, RemovesARecordedFileNoSourceMakesAndNothingForeign) {
    copyTheBuiltAssets(true);
    writeFileText(out() / "retired_picture.png", "an output of a source since removed");
    writeFileText(out() / asset_test::kBuildRecord,
                  readFileText(out() / asset_test::kBuildRecord) + "retired_picture.png\n");
    writeFileText(out() / "notes.txt", "the player's own file");
    fs::create_directory(out() / "photos");
    writeFileText(out() / "photos" / "BGM.mp3", "a file of a name the build writes, one folder down");

    const auto outcome = build(out());

    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
    EXPECT_NE(outcome.standardOutput.find("removed retired_picture.png"), std::string::npos)
        << outcome.standardOutput;
    EXPECT_FALSE(fs::exists(out() / "retired_picture.png"));
    EXPECT_EQ(readFileText(out() / "notes.txt"), "the player's own file");
    EXPECT_EQ(readFileText(out() / "photos" / "BGM.mp3"),
              "a file of a name the build writes, one folder down");
    const std::set<std::string> recorded = recordedNames(out());
    EXPECT_TRUE(recorded.contains("BGM.mp3"));
    EXPECT_FALSE(recorded.contains("notes.txt"));
    EXPECT_FALSE(recorded.contains("retired_picture.png"));
}

TEST_F(AssetBuild, AdoptsAFolderOfOnlyTheGamesFilesAsAnEarlierBuilds) {
    copyTheBuiltAssets(false);
    const std::set<std::string> before = topEntriesOf(out());

    const auto outcome = build(out());

    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
    EXPECT_EQ(recordedNames(out()), before);
}

struct ForeignFolder {
    const char* what;
    std::vector<std::string> files;
};

// Each folder holds something besides the game's files, and no record.
const ForeignFolder kForeignFolders[] = {
    {"a desktop", {"notes.txt", "holiday.jpg"}},
    {"the game's files and one more", {"BGM.mp3", "Cookies.ttf", "shopping list.txt"}},
    {"a folder in it", {"photos/char1_face.png"}},
    {"a record written by something else", {".asset-build-record.partial", "BGM.mp3"}},
};

TEST_F(AssetBuild, RefusesAFolderItDidNotMakeAndTouchesNothing) {
    for (const ForeignFolder& folder : kForeignFolders) {
        SCOPED_TRACE(folder.what);
        const fs::path target = scratch_ / folder.what;
        for (const std::string& file : folder.files) {
            fs::create_directories((target / file).parent_path());
            writeFileText(target / file, "kept: " + file);
        }
        const std::set<std::string> before = entriesOf(target);

        const auto outcome = build(target);

        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_NE(outcome.standardError.find("refusing to build into " + target.string()), std::string::npos)
            << outcome.standardError;
        EXPECT_EQ(entriesOf(target), before);
        for (const std::string& file : folder.files) {
            EXPECT_EQ(readFileText(target / file), "kept: " + file);
        }
    }
    EXPECT_FALSE(fs::exists(work())) << "a refused build made its work folder";
}

}  // namespace

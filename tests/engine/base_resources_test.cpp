#include <gtest/gtest.h>

#include <fstream>

#include "captured_log.h"
#include "engine/base/resources.h"
#include "scratch_folder.h"

namespace {

using engine::Resources;

class ResourcesTest : public testing::Test {
  protected:
    void SetUp() override {
        saved_ = Resources::shared().searchDirectories();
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
    EXPECT_FALSE(Resources::shared().exists("gone.png"));
    EXPECT_EQ(Resources::shared().fullPathForFilename("gone.png"), "");
    EXPECT_EQ(Resources::shared().readFile("gone.png"), std::nullopt);
    EXPECT_EQ(log.countContaining("Missing resource file: gone.png"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace

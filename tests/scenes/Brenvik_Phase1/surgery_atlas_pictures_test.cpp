// The atlas pages change how the surgery scene's pictures reach the renderer, not what it shows: the real
// brenvik program plays the choose_patient replay (patient selection, then the surgery of patient 3), the
// zoom_view replay (the treatment and the zoom view over it) and the road replay (every screen from the
// splash to the gift and back to the title) with the built assets and again with the same files but no
// atlas, every picture then a file of its own, and every shot a replay takes is the same picture both times.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/render/image_file.h"
#include "file_text.h"
#include "pixel_checks.h"
#include "replay_playthrough.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The game's files as they are, without the atlas folder: links to each of them.
void linkFilesButTheAtlas(const fs::path& assets, const fs::path& into) {
    fs::create_directories(into);
    for (const auto& entry : fs::directory_iterator(assets)) {
        if (entry.path().filename() != "atlas")
            fs::create_symlink(entry.path(), into / entry.path().filename());
    }
}

void playInto(const std::string& replay, const fs::path& assets, const fs::path& shots,
              const fs::path& data) {
    const testing_support::ChildOutcome outcome = testing_support::runChild(
        {BRENVIK_LAUNCHER, "--headless", "--lang", "en", "--asset-dir", assets.string(), "--data-dir",
         data.string(), "--replay", testing_support::shippedReplay(replay).string(), "--shots",
         shots.string()},
        testing_support::environmentWith({}));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
}

engine::Image picture(const fs::path& file) {
    engine::Image image;
    std::string error;
    EXPECT_TRUE(engine::decodeImage(testing_support::readFileText(file), image, error))
        << file << ": " << error;
    return image;
}

// Plays the replay with the atlas and without it; every shot is the same both times, and there are at
// least `leastShots`.
void expectTheSameShots(const std::string& replay, int leastShots) {
    testing_support::ScratchFolder folder;
    const fs::path assets = std::getenv("BRENVIK_ASSET_DIR");
    ASSERT_TRUE(fs::is_regular_file(assets / "atlas" / "index.txt"));
    linkFilesButTheAtlas(assets, folder / "loose");
    playInto(replay, assets, folder / "paged", folder / "data-paged");
    playInto(replay, folder / "loose", folder / "unpaged", folder / "data-unpaged");
    int shots = 0;
    for (const auto& entry : fs::directory_iterator(folder / "paged")) {
        const fs::path other = folder / "unpaged" / entry.path().filename();
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_EQ(testing_support::differingShare(picture(entry.path()), picture(other), 0), 0)
            << entry.path().filename();
        ++shots;
    }
    EXPECT_GE(shots, leastShots);
}

TEST(SurgeryAtlasPictures, EveryShotIsTheSameWithTheAtlasAndWithoutIt) {
    expectTheSameShots("choose_patient.replay", 8);
}

TEST(SurgeryAtlasPictures, EveryShotOfTheZoomViewIsTheSameWithTheAtlasAndWithoutIt) {
    expectTheSameShots("zoom_view.replay", 15);
}

// The title screen's characters nod, drawn as triangles whose texel coordinates the rasteriser multiplies
// by their size: one far down a large page was split finer than alone and showed other pixels.
TEST(SurgeryAtlasPictures, EveryShotOfTheWholeRoadIsTheSameWithTheAtlasAndWithoutIt) {
    expectTheSameShots("road.replay", 25);
}

}  // namespace

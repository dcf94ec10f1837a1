/*
 * Checks the asset manifest against the files on disk by comparing three collections of names:
 * those the manifest lists, the regular files of the asset directory, and the pictures listed as
 * pending. A listed name must be produced or pending, a produced file must be listed, and a
 * pending name must stand in the same manifest group and not be on disk yet. The comparisons
 * gather the offending names before they expect none, so one run reports them together. The tests
 * share no state and read the disk afresh, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "asset_manifest.h"

namespace {

namespace fs = std::filesystem;

// 30 MiB, or 31,457,280 bytes. A total of exactly this size still passes.
constexpr std::uintmax_t kBudgetBytes = 30u * 1024 * 1024;

// Group names are dropped and a name listed twice collapses into one entry, so duplicates have to
// be looked for in the groups themselves.
std::set<std::string> namesIn(const asset_test::Groups& groups) {
    std::set<std::string> names;
    for (const auto& [group, members] : groups) {
        names.insert(members.begin(), members.end());
    }
    return names;
}

// Looks only at the top level, since directory_iterator does not descend into folders, and throws
// if the directory does not exist. The build record is left out because it would otherwise count
// as a produced file that the manifest does not name.
std::set<std::string> producedFiles() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(asset_test::assetDir())) {
        if (entry.is_regular_file() && entry.path().filename() != asset_test::kBuildRecord) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

std::set<std::string> pendingPictures() {
    return namesIn(
        asset_test::readGroups(asset_test::sourceDir() / "tools" / "assets" / "pending-pictures.txt"));
}

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += "\n  " + name;
    }
    return text;
}

// The order of the names counts, as whole vectors are compared: the leftmost choice varies
// slowest, so {1,4} with {L,R} gives 1L, 1R, 4L, 4R. Ranges count as numbers without padding, so
// 9..10 yields 9 and then 10.
TEST(Manifest, ExpandsRangesListsAndEmptyChoices) {
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"Torch.png", {"Torch.png"}},
        {"Germ{1..3}.png", {"Germ1.png", "Germ2.png", "Germ3.png"}},
        {"Language_{9..10}.png", {"Language_9.png", "Language_10.png"}},
        {"char{1,4}_ear_{L,R}.png",
         {"char1_ear_L.png", "char1_ear_R.png", "char4_ear_L.png", "char4_ear_R.png"}},
        {"Noto{,Arabic}-Bold.ttf", {"Noto-Bold.ttf", "NotoArabic-Bold.ttf"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(asset_test::expand(c.pattern), c.names) << c.pattern;
    }
}

TEST(Manifest, NamesEachFileOnce) {
    std::vector<std::string> all;
    for (const auto& [group, members] : asset_test::readManifest()) {
        all.insert(all.end(), members.begin(), members.end());
    }
    std::set<std::string> seen;
    std::vector<std::string> twice;
    for (const std::string& name : all) {
        // insert reports false for a name already in the set, so a name listed three times appears
        // twice in the message.
        if (!seen.insert(name).second) {
            twice.push_back(name);
        }
    }
    EXPECT_TRUE(twice.empty()) << "named more than once:" << listed(twice);
    // Keeps the test from passing on a manifest that was read as empty or cut short.
    EXPECT_GT(all.size(), 400u);
}

TEST(Manifest, EveryNamedFileIsProduced) {
    const std::set<std::string> produced = producedFiles();
    const std::set<std::string> pending = pendingPictures();
    std::vector<std::string> missing;
    for (const auto& [group, members] : asset_test::readManifest()) {
        for (const std::string& name : members) {
            if (!produced.contains(name) && !pending.contains(name)) {
                missing.push_back(group + ": " + name);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " file(s) of the manifest are not produced in "
                                 << asset_test::assetDir() << ":" << listed(missing);
}

TEST(Manifest, PendingPicturesAreNotProducedYet) {
    const std::set<std::string> produced = producedFiles();
    std::vector<std::string> drawn;
    for (const std::string& name : pendingPictures()) {
        if (produced.contains(name)) {
            drawn.push_back(name);
        }
    }
    EXPECT_TRUE(drawn.empty()) << "drawn now, so remove them from tools/assets/pending-pictures.txt:"
                               << listed(drawn);
}

TEST(Manifest, PendingNamesArePicturesOfTheManifest) {
    const asset_test::Groups manifest = asset_test::readManifest();
    const auto pending =
        asset_test::readGroups(asset_test::sourceDir() / "tools" / "assets" / "pending-pictures.txt");
    const std::set<std::string> pictureGroups = {"patients", "instruments", "wounds",
                                                 "screens",  "buttons",     "zoom view"};
    std::vector<std::string> strays;
    for (const auto& [group, members] : pending) {
        EXPECT_TRUE(pictureGroups.contains(group)) << "only pictures may be pending, not [" << group << "]";
        const auto named = manifest.find(group);
        for (const std::string& name : members) {
            // The missing group is tested first because named must not be dereferenced when it is
            // end(). In that case all of the group's members count as strays.
            if (named == manifest.end() ||
                std::find(named->second.begin(), named->second.end(), name) == named->second.end()) {
                strays.push_back(group + ": " + name);
            }
        }
    }
    EXPECT_TRUE(strays.empty()) << "pending but not in that group of the manifest:" << listed(strays);
}

TEST(Manifest, EveryProducedFileIsNamed) {
    const std::set<std::string> named = namesIn(asset_test::readManifest());
    std::vector<std::string> unnamed;
    for (const std::string& name : producedFiles()) {
        if (!named.contains(name)) {
            unnamed.push_back(name);
        }
    }
    EXPECT_TRUE(unnamed.empty()) << "produced but not in assets/manifest.txt (a misspelt name?):"
                                 << listed(unnamed);
}

TEST(Manifest, AssetsStayWithinTheirBudget) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(asset_test::assetDir())) {
        if (entry.is_regular_file()) {
            // Unlike producedFiles, this sum includes the build record.
            total += entry.file_size();
        }
    }
    EXPECT_LE(total, kBudgetBytes) << "the generated assets take " << total / 1024 << " KiB";
}

}  // namespace

#pragma once

// The generated asset folder, the sources, and the manifest of every file the game loads, for the tests of
// the assets.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace asset_test {

inline std::filesystem::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
        ADD_FAILURE() << variable << " is not set; run the tests through ctest";
        return {};
    }
    return value;
}

// The asset build's record of the files it wrote into the asset folder; no asset itself.
inline constexpr std::string_view kBuildRecord = ".asset-build-record";

inline std::filesystem::path assetDir() {
    return fromEnvironment("BRENVIK_ASSET_DIR");
}
inline std::filesystem::path sourceDir() {
    return fromEnvironment("BRENVIK_SOURCE_DIR");
}

// The choices of one brace: "1..4" counts, "L,R" lists (an empty item is a choice too).
inline std::vector<std::string> braceChoices(std::string_view inside) {
    std::vector<std::string> choices;
    if (auto dots = inside.find(".."); dots != std::string_view::npos) {
        int last = std::stoi(std::string(inside.substr(dots + 2)));
        for (int n = std::stoi(std::string(inside.substr(0, dots))); n <= last; ++n) {
            choices.push_back(std::to_string(n));
        }
        return choices;
    }
    for (size_t start = 0;;) {
        size_t comma = inside.find(',', start);
        choices.emplace_back(inside.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return choices;
        }
        start = comma + 1;
    }
}

// "char{1,4}_eye_{L,R}.png" to the four names it stands for, in order.
inline std::vector<std::string> expand(std::string_view pattern) {
    size_t open = pattern.find('{');
    if (open == std::string_view::npos) {
        return {std::string(pattern)};
    }
    size_t close = pattern.find('}', open);
    std::vector<std::string> names;
    for (const std::string& choice : braceChoices(pattern.substr(open + 1, close - open - 1))) {
        for (const std::string& rest : expand(pattern.substr(close + 1))) {
            names.push_back(std::string(pattern.substr(0, open)) + choice + rest);
        }
    }
    return names;
}

using Groups = std::map<std::string, std::vector<std::string>>;

// The manifest's screens ([screen NAME] sections) name files of the groups by pattern; they are no groups.
inline constexpr std::string_view kScreenPrefix = "screen ";

// A file of [group] lines and names (with braces), '#' starting a comment line. Screens are left out.
inline Groups readGroups(const std::filesystem::path& file) {
    Groups groups;
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::vector<std::string>* group = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            const std::string name = line.substr(1, line.size() - 2);
            group = name.starts_with(kScreenPrefix) ? nullptr : &groups[name];
        } else if (group != nullptr) {
            for (std::string& name : expand(line)) {
                group->push_back(std::move(name));
            }
        }
    }
    return groups;
}

inline Groups readManifest() {
    return readGroups(sourceDir() / "assets" / "manifest.txt");
}

}  // namespace asset_test

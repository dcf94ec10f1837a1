/*
 * Turns font names into chains of font files and keeps opened faces for reuse. A label's request
 * enters at chainFor(), which puts the file of the named font ahead of the cached fallback list
 * and hands the chain a reference to this library. Faces come from open(), through a map keyed by
 * file and pixel size. Failures are remembered beside successes, so a missing font name or a file
 * that will not open is logged once, until clear() forgets everything.
 */
#include "text/font_library.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>

#include "backend/sdl/text_ttf_face.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"

namespace engine::text {
namespace {

// Fonts of the Debian packages fonts-noto-core and fonts-noto-cjk, for machines that have them: they carry
// every character of the scripts the game writes, where the shipped fallbacks carry only the game's own.
const std::array<FontFile, 6> kSystemFallbacks = {{
    {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2},  // simplified Chinese
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0},  // Japanese
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1},  // Korean
    {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0},
    {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", 0},
}};

// The comparison is case-sensitive: "Title.TTF" counts as having no extension, so find() tries it
// as given and then with each extension added.
bool hasFontExtension(const std::string& name) {
    const std::string extension = std::filesystem::path(name).extension().string();
    return extension == ".ttf" || extension == ".otf" || extension == ".ttc";
}

std::vector<std::string> listedNames(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream lines(list);
    std::string line;
    while (std::getline(lines, line)) {
        // Carriage returns go before the blank test; otherwise an empty line of a CRLF file would
        // be taken for a font named "\r".
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        // Spaces inside a name survive: in "  a b.ttf " the name starts at 2 and its last
        // character is at 8, so 8 + 1 - 2 = 7 characters are kept, "a b.ttf".
        names.push_back(line.substr(first, line.find_last_not_of(" \t") + 1 - first));
    }
    return names;
}

}  // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

std::optional<FontFile> FontLibrary::find(const std::string& fontName) {
    if (fontName.empty())
        return std::nullopt;
    // The name as given is tried first, so an asset named exactly like that wins over one with an
    // extension added.
    std::vector<std::string> candidates{fontName};
    if (!hasFontExtension(fontName)) {
        for (const char* extension : {".ttf", ".otf", ".ttc"})
            candidates.push_back(fontName + extension);
    }
    Resources& resources = Resources::shared();
    for (const std::string& candidate : candidates) {
        if (resources.exists(candidate))
            return FontFile{resources.fullPathForFilename(candidate), 0};
    }
    return std::nullopt;
}

FontChain FontLibrary::chainFor(const std::string& fontName, int pixelSize) {
    std::vector<FontFile> files;
    if (const std::optional<FontFile> own = find(fontName)) {
        files.push_back(*own);
    } else if (reportedMissing_.insert(fontName).second) {
        log("Label: font \"%s\" not found; its labels use the fallback fonts", fontName.c_str());
    }
    // A font already in the chain is skipped, so a label whose own font is also a fallback keeps
    // it once, at the front.
    for (const FontFile& fallback : fallbacks()) {
        if (std::find(files.begin(), files.end(), fallback) == files.end())
            files.push_back(fallback);
    }
    return FontChain(std::move(files), pixelSize, *this);
}

FontFace* FontLibrary::open(const FontFile& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    // A null face counts as known too: a file that failed to open is not tried again before
    // clear().
    if (const auto known = faces_.find(key); known != faces_.end())
        return known->second.get();
    std::string error;
    std::unique_ptr<FontFace> face = openTtfFace(file.path, file.faceIndex, pixelSize, error);
    if (!face)
        log("Label: cannot open font %s (face %ld): %s", file.path.c_str(), file.faceIndex, error.c_str());
    // The map owns the face. Adding entries to a std::map does not move the others, so pointers
    // handed out earlier stay good until clear().
    return faces_.emplace(key, std::move(face)).first->second.get();
}

// Builds the list on first use. An empty result is cached as well, because the optional tells "not
// read yet" from "read, nothing found". The reference holds until clear().
const std::vector<FontFile>& FontLibrary::fallbacks() {
    if (fallbacks_)
        return *fallbacks_;
    std::vector<FontFile> files;
    Resources& resources = Resources::shared();
    if (resources.exists(kFallbackListName)) {
        for (const std::string& name : listedNames(resources.readFile(kFallbackListName).value_or(""))) {
            if (const std::optional<FontFile> file = find(name)) {
                files.push_back(*file);
            } else {
                log("Label: fallback font \"%s\" listed in %s not found", name.c_str(), kFallbackListName);
            }
        }
    }
    for (const FontFile& system : kSystemFallbacks) {
        // With an error code the check does not throw; a path that cannot be examined counts as
        // not installed.
        std::error_code error;
        if (std::filesystem::is_regular_file(system.path, error))
            files.push_back(system);
    }
    fallbacks_ = std::move(files);
    return *fallbacks_;
}

// Destroys the faces, so pointers got from open() must not be used afterwards.
void FontLibrary::clear() {
    faces_.clear();
    fallbacks_.reset();
    reportedMissing_.clear();
}

}  // namespace engine::text

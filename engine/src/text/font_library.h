#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "text/font_chain.h"
#include "text/font_face.h"
#include "text/font_file.h"

namespace engine::text {

// Finds fonts by name and keeps them open, one face a file and pixel size, for the life of the process.
class FontLibrary {
  public:
    // The file listing the fallback fonts among the assets, one file name a line, in the order to try them.
    static constexpr const char* kFallbackListName = "fonts.txt";

    static FontLibrary& shared();

    // The fonts a label draws with: its own font first, then the fallbacks: those the assets list in
    // "fonts.txt", then the system's Noto fonts where they are installed. A font name that is found nowhere
    // is logged once, and its labels use the fallbacks alone.
    FontChain chainFor(const std::string& fontName, int pixelSize);

    // The file a font name stands for among the resources: the name as given, or with ".ttf", ".otf" or
    // ".ttc" added.
    static std::optional<FontFile> find(const std::string& fontName);

    // The face of `file` at `pixelSize`, opened the first time it is asked for; null, logged once, when the
    // file cannot be opened.
    FontFace* open(const FontFile& file, int pixelSize);

    // Closes every face and forgets the fallback list, which is read again when next needed.
    void clear();

  private:
    const std::vector<FontFile>& fallbacks();

    std::map<std::pair<FontFile, int>, std::unique_ptr<FontFace>> faces_;  // null: the file failed to open
    std::optional<std::vector<FontFile>> fallbacks_;
    std::set<std::string> reportedMissing_;
};

}  // namespace engine::text

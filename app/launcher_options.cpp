#include "launcher_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

namespace launcher {
namespace {

bool parseCount(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

constexpr std::uint64_t kLargestSide = 16384;

// "WxH" with positive whole numbers.
bool parseSize(const std::string& text, engine::Size& out) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    std::uint64_t width = 0, height = 0;
    if (!parseCount(text.substr(0, x), width) || !parseCount(text.substr(x + 1), height))
        return false;
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
        return false;
    out = engine::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

// A language code of two or three letters, optionally followed by a region: "fr", "pt_BR", "zh-Hant".
bool parseLanguage(const std::string& text, std::string& out) {
    const auto codeEnd = text.begin() + static_cast<long>(std::min(text.find_first_of("_-"), text.size()));
    const auto letter = [](unsigned char c) { return std::isalpha(c) != 0; };
    const auto localeCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    const auto codeLength = codeEnd - text.begin();
    if (codeLength < 2 || codeLength > 3 || !std::all_of(text.begin(), codeEnd, letter) ||
        !std::all_of(text.begin(), text.end(), localeCharacter)) {
        return false;
    }
    out = text;
    return true;
}

// The value of a flag that names a file or folder.
std::function<bool(Options&, const std::string&)> path(std::string Options::*field) {
    return [field](Options& o, const std::string& v) {
        o.*field = v;
        return !v.empty();
    };
}

struct Flag {
    const char* name;
    const char* value;  // the value's name in the usage text; null for a switch
    const char* help;
    // Applies the value (empty for a switch); false when the value is not acceptable.
    std::function<bool(Options&, const std::string& value)> apply;
    // What a value must be, for the error about one that is not.
    std::string allowed = {};
};

const std::vector<Flag>& flags() {
    static const std::vector<Flag> table = {
        {"--help", nullptr, "show this help and exit",
         [](Options& o, const std::string&) { return o.help = true; }},
        {"--version", nullptr, "show the version and exit",
         [](Options& o, const std::string&) { return o.version = true; }},
        {"--demo", nullptr, "show the engine's demo instead of the game",
         [](Options& o, const std::string&) { return o.demo = true; }},
        {"--headless", nullptr, "draw into memory instead of a window (no display needed, virtual time)",
         [](Options& o, const std::string&) { return o.headless = true; }},
        {"--frames", "N", "run N frames, then exit (headless default: 60, or to the replay's end)",
         [](Options& o, const std::string& v) { return parseCount(v, o.frames) && o.frames > 0; },
         "a whole number from 1 up"},
        {"--size", "WxH", "window or picture size in pixels (default: 640x960)",
         [](Options& o, const std::string& v) { return parseSize(v, o.size); },
         "WxH, whole numbers from 1 to " + std::to_string(kLargestSide)},
        {"--seed", "N", "seed all randomness with N, so that a run repeats itself",
         [](Options& o, const std::string& v) {
             std::uint64_t seed = 0;
             if (!parseCount(v, seed))
                 return false;
             o.seed = seed;
             return true;
         },
         "a whole number from 0 up"},
        {"--lang", "XX", "let the game hear XX (en, fr, zh, ja, ar, hi, ...) as the device's language",
         [](Options& o, const std::string& v) { return parseLanguage(v, o.language); },
         "a language code of two or three letters, with a region or not: fr, pt_BR, zh-Hant"},
        {"--data-dir", "DIR", "keep the stored settings in DIR (default: the user's data folder)",
         path(&Options::dataDir)},
        {"--asset-dir", "DIR", "load the game's files from DIR (default: the build's asset folder)",
         path(&Options::assetDir)},
        {"--replay", "FILE", "play the input in FILE (\"T down X Y\" and so on, a line an event)",
         path(&Options::replay)},
        {"--record", "FILE", "write the player's input to FILE, in the replay format",
         path(&Options::record)},
        {"--trace", "FILE", "write what the game does to FILE, a JSON object a line", path(&Options::trace)},
        {"--screenshot", "FILE", "write a PNG of the last frame to FILE", path(&Options::screenshot)},
        {"--shots", "DIR",
         "where the replay's \"T shot NAME\" lines write NAME.png (without it they are skipped)",
         path(&Options::shotsDir)},
        {"--dump-tree", "FILE", "at exit, write the running scene's tree to FILE as JSON",
         path(&Options::dumpTree)},
    };
    return table;
}

const Flag* findFlag(const std::string& name) {
    for (const Flag& flag : flags()) {
        if (name == flag.name)
            return &flag;
    }
    return nullptr;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Both "--flag value" and "--flag=value".
        std::string name = arguments[i];
        std::string value;
        bool hasInlineValue = false;
        if (const std::size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
            hasInlineValue = true;
        }
        const Flag* flag = findFlag(name);
        if (!flag) {
            parsed.error = "unknown option " + arguments[i];
            return parsed;
        }
        if (flag->value && !hasInlineValue) {
            if (i + 1 >= arguments.size()) {
                parsed.error = name + " needs " + flag->value;
                return parsed;
            }
            value = arguments[++i];
        } else if (!flag->value && hasInlineValue) {
            parsed.error = name + " takes no value";
            return parsed;
        }
        if (!flag->apply(parsed.options, value)) {
            parsed.error = "bad value for " + name + ": " + value +
                           (flag->allowed.empty() ? std::string() : " (" + flag->allowed + ")");
            return parsed;
        }
    }
    return parsed;
}

std::string versionText() {
    return std::string("brenvik ") + BRENVIK_VERSION + "\n";
}

std::string usage() {
    std::string text = "Usage: brenvik [options]\n\nOptions:\n";
    for (const Flag& flag : flags()) {
        std::string left = std::string("  ") + flag.name + (flag.value ? std::string(" ") + flag.value : "");
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + flag.help + "\n";
    }
    text +=
        "\nA replay or record file has an event a line, '#' starting a comment:\n"
        "  T down X Y, T move X Y, T up X Y   the first finger (down#2 X Y and so on for others)\n"
        "  T back, T background, T foreground, T shot NAME, T end\n"
        "T is engine time in seconds from the start; X Y are points of the 320x480 design space from its\n"
        "lower-left corner, whatever the window size. Headless, a replay ends at its end line, at --frames,\n"
        "or a second after its last event.\n";
    return text;
}

}  // namespace launcher

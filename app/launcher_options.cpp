/*
 * Turns flag words into an Options and back, driven by one table in which an entry holds a flag's
 * name, help text and the function that applies its value. The command line and a replay's flags
 * line go through the same reader, which looks the word up, finds its value and hands both to a
 * callback; the two callers differ only in that callback. Errors travel as strings, empty meaning
 * success, and the first one stops the reading. Rules that span several flags are checked after
 * the last word, so flags may come in any order.
 */
#include "launcher_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

namespace launcher {
namespace {

// Accepts digits only and the whole text: from_chars takes no plus or minus for an unsigned type,
// fails on empty text and on overflow, and the end check refuses "12x". In that last case `out`
// already holds 12, so a caller must not use it after false.
bool parseCount(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

constexpr std::uint64_t kLargestSide = 16384;

// "WxH" with positive whole numbers.
bool parseSize(const std::string& text, engine::Size& out) {
    // Splits at the first 'x': "640x960" gives "640" and "960". A second 'x' stays in the height,
    // as in "1x2x3", and parseCount refuses it there.
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    std::uint64_t width = 0, height = 0;
    if (!parseCount(text.substr(0, x), width) || !parseCount(text.substr(x + 1), height))
        return false;
    // The sides are compared while still integers; up to this limit the casts to float below are
    // exact.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
        return false;
    out = engine::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

// A language code of two or three letters, optionally followed by a region: "fr", "pt_BR", "zh-Hant".
bool parseLanguage(const std::string& text, std::string& out) {
    // With no separator the search gives npos, which the minimum turns into the text's length, so
    // "fr" is all code. In "pt_BR" the code ends at 2 and the rest only has to be letters, digits,
    // '_' or '-'. A name that still has its encoding, "de_DE.UTF-8", fails on the dot.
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
    // The lambda keeps the member pointer, so one function serves all flags that store a path.
    // Only emptiness is checked here; whether the path exists is not.
    return [field](Options& o, const std::string& v) {
        o.*field = v;
        return !v.empty();
    };
}

// Must stay equal to the entry of kStartScenes: checkTogether and replayFlagsOf compare the chosen
// start with it to decide whether a patient applies.
constexpr const char* kSurgeryStart = "surgery";

// An http or https address with a host, no blanks and no control characters: the game adds the path.
bool parseAddress(const std::string& text, std::string& out) {
    const std::size_t scheme = text.find("://");
    const std::string name = scheme == std::string::npos ? "" : text.substr(0, scheme);
    const bool printable =
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
    if ((name != "http" && name != "https") || text.size() == scheme + 3 || !printable)
        return false;
    out = text;
    return true;
}

// "surgery, main, selection".
std::string startSceneNames() {
    std::string names;
    for (const std::string& scene : kStartScenes)
        names += (names.empty() ? "" : ", ") + scene;
    return names;
}

// `value` decides how the reader treats a flag: when it is set, a value must come inline or as the
// next word; when it is null, an inline value is an error.
struct Flag {
    const char* name;
    const char* value;  // the value's name in the usage text; null for a switch
    std::string help;
    // Applies the value (empty for a switch); false when the value is not acceptable.
    std::function<bool(Options&, const std::string& value)> apply;
    // What a value must be, for the error about one that is not.
    std::string allowed = {};
};

// Built on the first call and kept for the rest of the run, so pointers from findFlag stay valid.
// The order of the entries is their order in the usage text. The switches return the result of
// their assignment, which is true, and so can't fail.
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
        {"--size", "WxH",
         "window or picture size in pixels (default: 640x960; a window opens where and as large as it was "
         "last closed)",
         [](Options& o, const std::string& v) { return parseSize(v, o.size); },
         "WxH, whole numbers from 1 to " + std::to_string(kLargestSide)},
        {"--seed", "N", "seed all randomness with N, so that a run repeats itself",
         [](Options& o, const std::string& v) {
             // Read into a local first, so a refused value leaves the optional seed as it was.
             // Zero is a proper seed here, which is why the field is optional instead of using 0
             // for "none".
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
        {"--data-dir", "DIR",
         "keep the stored settings and the window's place in DIR (default: the user's data folder)",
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
        {"--stats", "FILE",
         "write each frame's draw calls, texture runs, quads, textures, engine time (input, update, visit, "
         "draw) and loads to FILE, a JSON object a line",
         path(&Options::stats)},
        {"--analytics-url", "URL",
         "send the title screen's analytics hit to URL (http or https; default: not sent)",
         [](Options& o, const std::string& v) { return parseAddress(v, o.analyticsUrl); },
         "an http:// or https:// address such as http://127.0.0.1:8080"},
        {"--start", "SCENE",
         "start on SCENE (" + startSceneNames() + "; default: " + kStartScenes.front() + ")",
         [](Options& o, const std::string& v) {
             o.start = v;
             return std::find(kStartScenes.begin(), kStartScenes.end(), v) != kStartScenes.end();
         },
         "one of " + startSceneNames()},
        {"--patient", "N", "the patient of --start surgery, 1 to 4 (default: 1)",
         [](Options& o, const std::string& v) {
             // Zero is refused because Options uses it for "no patient given"; checkTogether
             // relies on that to tell whether the flag was used.
             std::uint64_t patient = 0;
             if (!parseCount(v, patient) || patient < 1 || patient > 4)
                 return false;
             o.patient = static_cast<int>(patient);
             return true;
         },
         "a whole number from 1 to 4"},
        {"--debug-log", nullptr,
         "also write the game's debug lines (touch positions, joystick directions) to the log and the trace",
         [](Options& o, const std::string&) { return o.debugLog = true; }},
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

std::string badValue(const Flag& flag, const std::string& value) {
    return std::string("bad value for ") + flag.name + ": " + value +
           (flag.allowed.empty() ? std::string() : " (" + flag.allowed + ")");
}

// Flags that only make sense together.
std::string checkTogether(const Options& options) {
    // Runs on the finished options, so "--patient 2 --start surgery" is as good as the reverse
    // order. The default start is not the surgery, so --patient alone is an error.
    if (options.patient != 0 && options.start != kSurgeryStart)
        return "--patient goes with --start " + std::string(kSurgeryStart);
    return "";
}

// Reads "--flag value" and "--flag=value" words and hands each known flag with its value (empty for a
// switch) to `use`, which says what is wrong with it or returns empty; the first error ends the reading.
std::string readFlags(const std::vector<std::string>& words,
                      const std::function<std::string(const Flag&, const std::string&)>& use) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string name = words[i];
        std::string value;
        bool hasInlineValue = false;
        // Only the first '=' splits, so a value may contain more of them: "--trace=a=b" gives the
        // name "--trace" and the value "a=b". The flag remembers that a value was given even when
        // it is empty, as in "--trace=".
        if (const std::size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
            hasInlineValue = true;
        }
        const Flag* flag = findFlag(name);
        if (!flag)
            return "unknown option " + words[i];
        if (flag->value && !hasInlineValue) {
            if (i + 1 >= words.size())
                return name + " needs " + flag->value;
            // Steps the loop's index past the value so that it isn't read as a flag next. The word
            // is taken whatever it looks like, even when it starts with "--".
            value = words[++i];
        } else if (!flag->value && hasInlineValue) {
            return name + " takes no value";
        }
        if (std::string error = use(*flag, value); !error.empty())
            return error;
    }
    return "";
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    // A repeated flag is applied again, so its last value wins. The name goes into `given` only
    // after the value was accepted; applyReplayFlags later uses that set to leave these flags
    // alone.
    parsed.error = readFlags(arguments, [&](const Flag& flag, const std::string& value) -> std::string {
        if (!flag.apply(parsed.options, value))
            return badValue(flag, value);
        parsed.options.given.insert(flag.name);
        return "";
    });
    if (parsed.error.empty())
        parsed.error = checkTogether(parsed.options);
    return parsed;
}

std::string applyReplayFlags(const std::vector<std::string>& words, Options& options) {
    // Flags already applied stay in `options` when a later word is wrong, so a caller that gets an
    // error should not go on with them.
    const std::string error =
        readFlags(words, [&](const Flag& flag, const std::string& value) -> std::string {
            if (std::find(kReplayFlags.begin(), kReplayFlags.end(), flag.name) == kReplayFlags.end())
                return std::string(flag.name) + " cannot be given in a replay";
            // A flag from the command line is skipped before its value is looked at, so a bad
            // value for it in the replay is no error. Flags applied here are not added to `given`.
            if (options.given.contains(flag.name))
                return "";
            return flag.apply(options, value) ? "" : badValue(flag, value);
        });
    return error.empty() ? checkTogether(options) : error;
}

std::vector<std::string> replayFlagsOf(const Options& options) {
    std::vector<std::string> words = {"--start", options.start};
    // A patient of 0 is written as 1, since --patient refuses 0 when the line is read back.
    if (options.start == kSurgeryStart)
        words.insert(words.end(), {"--patient", std::to_string(options.patient ? options.patient : 1)});
    if (options.seed)
        words.insert(words.end(), {"--seed", std::to_string(*options.seed)});
    if (!options.language.empty())
        words.insert(words.end(), {"--lang", options.language});
    // parseSize takes whole numbers only, while to_string of a float would write "640.000000";
    // going through long gives "640x960".
    const auto whole = [](float length) { return std::to_string(static_cast<long>(length)); };
    words.insert(words.end(), {"--size", whole(options.size.width) + "x" + whole(options.size.height)});
    return words;
}

std::string languageFlagOf(const std::string& systemLocale) {
    // Cuts the encoding or modifier first: "de_DE.UTF-8" becomes "de_DE", which passes as it is.
    // If the full name is refused, the part before the region gets a try. "C" has one letter and
    // fails both times, so the result is "en", as it is for an empty locale.
    const std::string name = systemLocale.substr(0, systemLocale.find_first_of(".@"));
    std::string language;
    for (const std::string& candidate : {name, name.substr(0, name.find_first_of("_-"))}) {
        if (parseLanguage(candidate, language))
            return language;
    }
    return "en";
}

std::string windowKeysText() {
    return "In the window: Escape or Backspace goes back, F11 or Alt+Enter turns fullscreen on and off.\n";
}

std::string versionText() {
    return std::string("brenvik ") + BRENVIK_VERSION + "\n" + windowKeysText();
}

std::string usage() {
    std::string text = "Usage: brenvik [options]\n\nOptions:\n";
    for (const Flag& flag : flags()) {
        std::string left = std::string("  ") + flag.name + (flag.value ? std::string(" ") + flag.value : "");
        // Pads the flag's column to 22 characters but keeps at least two blanks before the help. "
        // --help" is padded from 8 to 22, while "  --analytics-url URL" has 21 and grows to 23,
        // pushing its help one column right.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + flag.help + "\n";
    }
    text +=
        "\nA replay or record file has an event a line, '#' starting a comment:\n"
        "  T down X Y, T move X Y, T up X Y   the first finger (down#2 X Y and so on for others)\n"
        "  T back, T background, T foreground, T shot NAME, T end\n"
        "T is engine time in seconds from the start; X Y are points of the 320x480 design space from its\n"
        "lower-left corner, whatever the window size. Headless, a replay ends at its end line, at --frames,\n"
        "or a second after its last event.\n"
        "Before its first event a replay may name how its run started, as a recording's first line does:\n"
        "  flags --start SCENE --patient N --seed N --lang XX --size WxH\n"
        "so that --replay FILE alone repeats the run; flags given on the command line win.\n\n" +
        windowKeysText();
    return text;
}

}  // namespace launcher

/*
 * Parses a replay text line by line into events and flag words, stopping at the first mistake with
 * an error that names the file and line. A single LineReader lives through the whole text, since
 * some rules reach across lines: times must not go back, flags come once and first, and nothing
 * follows the end. Each line is split into words, then its time, kind and arguments are read in
 * that order, as the arguments depend on the kind. File reading only gathers the bytes and passes
 * them on.
 */
#include "replay_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/base/number_text.h"

namespace launcher {
namespace {

using Kind = ReplayEvent::Kind;

constexpr std::string_view kFlagsWord = "flags";

// The words of a line up to a '#' that starts a word (a comment; "down#2" is a word).
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    constexpr std::string_view blanks = " \t\r\v\f";
    // The '#' test looks only at the first character of a word, so "down#2" stays whole while "#
    // note" ends the line. '\r' counts as a blank, which lets files with CRLF line ends through.
    // The words are views into the line and live no longer than its text.
    std::size_t at = line.find_first_not_of(blanks);
    while (at != std::string_view::npos && line[at] != '#') {
        const std::size_t end = std::min(line.find_first_of(blanks, at), line.size());
        words.push_back(line.substr(at, end - at));
        at = line.find_first_not_of(blanks, end);
    }
    return words;
}

// Infinity and NaN are refused here because the range checks of the callers can't catch NaN: each
// comparison with it is false, so it would pass as a valid time or coordinate.
std::optional<double> number(std::string_view word) {
    const std::optional<double> value = engine::readDecimal(word);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// The most of a word that an error quotes: a line of the file may be megabytes long.
constexpr std::size_t kLongestQuote = 80;

// In UTF-8 the bytes after a character's first have 10 as their top two bits, which is what the
// mask tests.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A word of the file as an error shows it: at most kLongestQuote bytes (cut between characters, "..."
// after), control bytes, quotes and backslashes escaped, so that the error stays one readable line.
std::string shown(std::string_view word) {
    std::size_t length = std::min(word.size(), kLongestQuote);
    // Steps back while the first byte left out is a continuation byte, so no character is split.
    // With 79 letters and then a two-byte character, the cut moves from 80 to 79 and drops that
    // character whole. A word that fits is not touched, and the size test also keeps the index
    // inside the word.
    while (length > 0 && length < word.size() && isContinuationByte(word[length]))
        --length;
    std::string text;
    for (const char c : word.substr(0, length)) {
        const auto byte = static_cast<unsigned char>(c);
        // The byte 0x1B is shown as \x1B, from its high and low four bits. Bytes from 0x80 up pass
        // unchanged, so UTF-8 text stays readable.
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char kDigits[] = "0123456789ABCDEF";
            text += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
        } else {
            if (c == '"' || c == '\\')
                text += '\\';
            text += c;
        }
    }
    return length < word.size() ? text + "..." : text;
}

std::string quoted(std::string_view word) {
    return "\"" + shown(word) + "\"";
}

// A flags line names scenes, numbers, language codes and sizes: nothing else may be in its words, so that
// what a launcher says of them is plain text.
bool isPlainFlagWord(std::string_view word) {
    return word.size() <= kLongestQuote && std::all_of(word.begin(), word.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '=';
           });
}

// Points are of the 320 x 480 design space; a touch may fall a little outside it, but nothing near the
// ends of a float.
constexpr double kFarthestCoordinate = 100000;

// Holds what must be remembered from one line to the next. The reading methods return false with
// `error` set, and one reader serves one text only, as nothing resets its fields.
struct LineReader {
    std::string error;
    double previousTime = 0;
    bool ended = false;
    bool flagsRead = false;

    // Returns false so that a check can set the message and leave in one statement.
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    bool readTime(std::string_view word, ReplayEvent& event) {
        const std::optional<double> time = number(word);
        if (!time || *time < 0)
            return fail(quoted(word) + " is not a time in seconds");
        if (*time > kLongestReplaySeconds)
            return fail("the time " + shown(word) + " is beyond the longest replay, " +
                        formatSeconds(kLongestReplaySeconds) + " s");
        // Equal times are allowed, so several events may share a moment; their order in the file
        // then decides. ReplayPlayer stops at the first event not yet due and depends on this
        // order.
        if (*time < previousTime)
            return fail("the time " + shown(word) + " comes before the previous event's, " +
                        formatSeconds(previousTime));
        event.time = previousTime = *time;
        return true;
    }

    // "down", or "down#3" for the third finger.
    bool readKind(std::string_view word, ReplayEvent& event) {
        // "down#3" splits into the name "down" and the digits "3". With no '#' the name is the
        // whole word, and the finger keeps its default of 1.
        const std::string_view name = word.substr(0, word.find('#'));
        static constexpr Kind kinds[] = {Kind::Down,       Kind::Move,       Kind::Up,   Kind::Back,
                                         Kind::Background, Kind::Foreground, Kind::Shot, Kind::End};
        const auto* kind =
            std::find_if(std::begin(kinds), std::end(kinds), [&](Kind k) { return name == replayWord(k); });
        if (kind == std::end(kinds))
            return fail("unknown event " + quoted(word));
        event.kind = *kind;
        if (name.size() == word.size())
            return true;
        if (!event.isTouch())
            return fail(std::string(name) + " takes no finger number");
        const std::string_view digits = word.substr(name.size() + 1);
        int finger = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), finger);
        // The digits must be used up to the end: "down#" and "down#2x" are refused, as are 0,
        // negative numbers and ones too large for an int.
        if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || finger < 1 ||
            finger > kMostFingers)
            return fail("the finger of " + quoted(word) + " is not a number from 1 to " +
                        std::to_string(kMostFingers));
        event.finger = finger;
        return true;
    }

    bool readArguments(const std::vector<std::string_view>& arguments, ReplayEvent& event) {
        const char* word = replayWord(event.kind);
        if (event.isTouch()) {
            if (arguments.size() != 2)
                return fail(std::string(word) + " takes two numbers, X and Y");
            const std::optional<double> x = number(arguments[0]), y = number(arguments[1]);
            if (!x || !y)
                return fail(quoted(!x ? arguments[0] : arguments[1]) + " is not a number");
            // Checked while the values are still doubles, before the narrowing to float below.
            if (std::abs(*x) > kFarthestCoordinate || std::abs(*y) > kFarthestCoordinate)
                return fail(quoted(std::abs(*x) > kFarthestCoordinate ? arguments[0] : arguments[1]) +
                            " is far outside the design space (beyond -100000 to 100000)");
            event.point = engine::Vec2(static_cast<float>(*x), static_cast<float>(*y));
            return true;
        }
        if (event.kind == Kind::Shot) {
            if (arguments.size() != 1)
                return fail("shot takes one NAME");
            // The name becomes part of a picture's file name, so it is checked while reading
            // instead of when the picture is written.
            if (!isPlainShotName(arguments[0]))
                return fail("the shot name " + quoted(arguments[0]) +
                            " is not a plain file name (letters, digits, '-', '_' and '.', not first)");
            event.shotName = arguments[0];
            return true;
        }
        if (!arguments.empty())
            return fail(std::string(word) + " takes nothing after it");
        return true;
    }

    // The flags line: once, before the first event.
    bool readFlags(const std::vector<std::string_view>& words, const std::vector<ReplayEvent>& events,
                   std::vector<std::string>& flags) {
        if (flagsRead)
            return fail("the flags are given twice");
        if (!events.empty())
            return fail("the flags must come before the first event");
        flagsRead = true;
        // Skips the leading "flags" word. Only the characters are checked here; whether a word is
        // a known flag with a good value is for applyReplayFlags to say.
        for (const std::string_view word : std::vector<std::string_view>(words.begin() + 1, words.end())) {
            if (!isPlainFlagWord(word))
                return fail("the flag word " + quoted(word) +
                            " is not a plain word (letters, digits, '-', '_' and '=', at most " +
                            std::to_string(kLongestQuote) + ")");
            flags.emplace_back(word);
        }
        return true;
    }

    // False with the error when the line holds something other than an event or the flags.
    bool read(std::string_view line, std::vector<ReplayEvent>& events, std::vector<std::string>& flags) {
        const std::vector<std::string_view> words = wordsOf(line);
        if (words.empty())
            return true;
        // Tested before the event rules, since this line starts with a word instead of a time.
        if (words.front() == kFlagsWord)
            return readFlags(words, events, flags);
        if (ended)
            return fail("nothing may follow end");
        if (words.size() < 2)
            return fail("an event must follow the time");
        ReplayEvent event;
        // The order matters: readKind sets the kind that readArguments goes by, and the first
        // failure stops the rest so that its message is kept. The check for two words above makes
        // begin() + 2 valid, with an empty list for an event such as "3 back".
        if (!readTime(words[0], event) || !readKind(words[1], event) ||
            !readArguments({words.begin() + 2, words.end()}, event))
            return false;
        ended = event.kind == Kind::End;
        events.push_back(std::move(event));
        return true;
    }
};

}  // namespace

// Separators are not among the allowed characters, and a leading dot or ".." is refused, so the
// name can't lead to another folder. "menu.2" passes; ".menu" and "a..b" don't.
bool isPlainShotName(std::string_view name) {
    constexpr std::size_t kLongest = 100;
    if (name.empty() || name.size() > kLongest || name.front() == '.')
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) {
                           return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
                                  c == '.';
                       }) &&
           name.find("..") == std::string_view::npos;
}

ParsedReplay parseReplay(std::string_view text, const std::string& fileName) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Some editors put this mark at the start of a UTF-8 file; left in, it would stick to the
    // first word and make it unreadable as a time or as "flags".
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    ParsedReplay parsed;
    LineReader reader;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string place = fileName + ":" + std::to_string(lineNumber);
        // Comparing the state before and after the line shows which one held the flags, so that a
        // later complaint about their values can name its place. Blank and comment lines are
        // counted too, which keeps the numbers equal to an editor's.
        const bool hadFlags = reader.flagsRead;
        if (!reader.read(text.substr(0, end), parsed.events, parsed.flags)) {
            // Drops what was read before the mistake, so a failed parse never yields part of a
            // replay.
            parsed.events.clear();
            parsed.flags.clear();
            parsed.error = place + ": " + reader.error;
            return parsed;
        }
        if (reader.flagsRead && !hadFlags)
            parsed.flagsPlace = place;
        // The last line may lack its newline; `end` is then the text's size, and the minimum keeps
        // the removal within it.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parsed;
}

ParsedReplay readReplayFile(const std::string& path) {
    // A stream's read turns a failure of the file (a folder, an input error) into its bad state, where
    // reading through its buffer would throw.
    std::ifstream file(path, std::ios::binary);
    std::string text;
    char chunk[1 << 16];
    // The last read usually comes up short and sets the fail state, yet its bytes count, so the
    // chunk is appended before the stream is tested again.
    while (file) {
        file.read(chunk, sizeof chunk);
        text.append(chunk, static_cast<std::size_t>(file.gcount()));
    }
    // The fail state alone is the normal way out of the loop, so only a file that never opened or
    // a bad stream counts as unreadable. An empty file is a replay without events.
    if (!file.is_open() || file.bad()) {
        ParsedReplay unreadable;
        unreadable.error = path + ": cannot be read";
        return unreadable;
    }
    return parseReplay(text, path);
}

}  // namespace launcher

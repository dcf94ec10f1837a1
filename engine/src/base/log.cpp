/*
 * Formats printf-style messages and sends each finished line to standard error and to registered
 * listeners, each with its own lowest level. The formatting entry points and failed assertions all
 * end in logLine, which reads the one shared LogState.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <map>

namespace engine {
namespace {

struct Listener {
    LevelledLogListener hear;
    LogLevel lowest;
};

struct LogState {
    std::map<int, Listener> listeners;
    int nextId = 1;
    bool toStandardError = true;
    LogLevel standardErrorLowest = LogLevel::Info;
    int assertions = 0;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

std::string formatTextList(const char* format, va_list args) {
    va_list copy;
    // The measuring pass uses up the argument list it is given, so it works on a copy and leaves
    // `args` for the writing pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Negative means a formatting error and zero an empty text; both come back as an empty string.
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    // The extra byte is the string's own terminator: for "abc" the length is 3 and vsnprintf may
    // write 4.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

std::string formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatTextList(format, args);
    va_end(args);
    return text;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatTextList(format, args);
    va_end(args);
    logLine(text);
}

void logDebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatTextList(format, args);
    va_end(args);
    logLine(text, LogLevel::Debug);
}

void logLine(std::string_view line, LogLevel level) {
    LogState& s = state();
    if (s.toStandardError && level >= s.standardErrorLowest) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    // A listener may remove itself while it is called, so walk a copy.
    const auto listeners = s.listeners;
    // Because of the copy, adding or removing a listener during a line counts only from the next
    // line.
    for (const auto& [id, listener] : listeners) {
        if (level >= listener.lowest)
            listener.hear(line, level);
    }
}

int addLevelledLogListener(LevelledLogListener listener, LogLevel lowest) {
    LogState& s = state();
    // Ids count up and are not handed out again, so removing the same id twice does not hit
    // another listener.
    const int id = s.nextId++;
    s.listeners.emplace(id, Listener{std::move(listener), lowest});
    return id;
}

int addLogListener(LogListener listener, LogLevel lowest) {
    // The wrapper drops the level, so both kinds of listener share one map and one run of ids.
    return addLevelledLogListener(
        [hear = std::move(listener)](std::string_view line, LogLevel) { hear(line); }, lowest);
}

void removeLogListener(int id) {
    state().listeners.erase(id);
}

void setLogToStandardError(bool enabled) {
    state().toStandardError = enabled;
}

void setStandardErrorLevel(LogLevel lowest) {
    state().standardErrorLowest = lowest;
}

void reportAssertion(std::string_view message, const char* file, const char* function, int line) {
    // Counted before logging, so a listener that asks for the count already sees this assertion.
    ++state().assertions;
    logLine(formatText("Assertion failed: %.*s (%s, %s, line %d)", static_cast<int>(message.size()),
                       message.data(), file, function, line));
}

int assertionCount() {
    return state().assertions;
}

}  // namespace engine

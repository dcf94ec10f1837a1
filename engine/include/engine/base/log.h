#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// How much a line matters. Debug lines (touch positions, the directions a joystick reads) follow a finger
// frame by frame; they are for a developer watching one run, so standard error and the listeners hear them
// only when they ask.
enum class LogLevel { Debug, Info };

// Writes one line to the platform log (standard error on the desktop) and to every listener: `log` and
// `logLine` at the ordinary level, `logDebug` at the debug level.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(std::string_view line, LogLevel level = LogLevel::Info);

// Listeners see the log lines of level `lowest` and above, without their newline; the launcher's trace is
// one. The second form also hears each line's level.
using LogListener = std::function<void(std::string_view line)>;
using LevelledLogListener = std::function<void(std::string_view line, LogLevel level)>;
int addLogListener(LogListener listener, LogLevel lowest = LogLevel::Info);
int addLevelledLogListener(LevelledLogListener listener, LogLevel lowest);
void removeLogListener(int id);
// Silences standard error (tests that provoke many log lines); listeners still receive the lines.
void setLogToStandardError(bool enabled);
// The lowest level standard error shows: the ordinary level unless a developer asks for the debug lines.
void setStandardErrorLevel(LogLevel lowest);

// The assertion facility: writes the message with its source file, function and line to the log and lets
// execution continue. It never aborts.
void reportAssertion(std::string_view message, const char* file, const char* function, int line);
// Number of assertions reported since the process started; lets tests see that one fired.
int assertionCount();

// printf-style text; the second form for functions that take the arguments of their own callers.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatTextList(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace engine

// Reports `message` (printf-style) through the assertion facility when `condition` is false.
#define ENGINE_ASSERT(condition, ...)                                                                   \
    do {                                                                                                \
        if (!(condition))                                                                               \
            ::engine::reportAssertion(::engine::formatText(__VA_ARGS__), __FILE__, __func__, __LINE__); \
    } while (false)

// Reports `message` (printf-style) through the assertion facility when `condition` is false, and then
// returns `result` from the calling function; leave `result` empty in a function that returns nothing:
//     ENGINE_CHECK_OR_RETURN(child, , "addChild of a null node");
//     ENGINE_CHECK_OR_RETURN(action, nullptr, "runAction of a null action");
#define ENGINE_CHECK_OR_RETURN(condition, result, ...)                                                  \
    do {                                                                                                \
        if (!(condition)) {                                                                             \
            ::engine::reportAssertion(::engine::formatText(__VA_ARGS__), __FILE__, __func__, __LINE__); \
            return result;                                                                              \
        }                                                                                               \
    } while (false)

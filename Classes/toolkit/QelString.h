#pragma once

#include <string>

#include "engine/base/string.h"

// The toolkit's view of the engine's string object: one text value that can travel in an array.
class QelString : public engine::String {
  public:
    using engine::String::String;

    // A new autoreleased string of the printf-style formatted text.
    static QelString* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A new string holding a copy of `text`; not autoreleased: its one reference belongs to the caller.
    static QelString* string(const std::string& text);

    // Valid while the string lives and its text is not replaced.
    const char* fetchstring() const { return c_str(); }
    void applystring(const std::string& text) { setText(text); }
};

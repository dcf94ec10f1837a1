/*
 * Builds heap strings; formatted text is measured first, then written into a buffer of that size.
 */
#include "QelString.h"

#include <cstdarg>
#include <cstdio>

QelString* QelString::stringWithFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Reading a va_list uses it up, so the measuring pass gets its own copy.
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // An encoding error gives a negative length, and so empty text.
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);

    auto* string = new QelString(std::move(text));
    string->autorelease();
    return string;
}

QelString* QelString::string(const std::string& text) {
    return new QelString(text);
}

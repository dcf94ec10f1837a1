/*
 * Builds String objects on the heap and hands them out autoreleased; the formatted variant expands
 * its arguments into text and then goes through the plain one.
 */
#include "engine/base/string.h"

#include <cstdarg>

#include "engine/base/log.h"

namespace engine {

String* String::create(std::string text) {
    auto* string = new String(std::move(text));
    string->autorelease();
    return string;
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatTextList(format, args);
    va_end(args);
    return create(std::move(text));
}

}  // namespace engine

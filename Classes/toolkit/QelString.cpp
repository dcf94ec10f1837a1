/*
 * Makes the toolkit's strings in two ways that differ in ownership: the formatted one is
 * autoreleased, the copied one is not.
 */
#include "toolkit/QelString.h"

#include <cstdarg>

#include "engine/base/log.h"

QelString* QelString::stringWithFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    auto* string = new QelString(engine::formatTextList(format, arguments));
    va_end(arguments);
    string->autorelease();
    return string;
}

QelString* QelString::string(const std::string& text) {
    return new QelString(text);
}

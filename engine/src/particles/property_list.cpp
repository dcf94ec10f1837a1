/*
 * Turns the top-level dictionary of an XML property list into a map of typed values by walking its
 * children as key and value pairs. The element's name decides the type, and number text must parse
 * in full. The first bad pair ends the whole parse with a reason, so a caller gets a complete
 * dictionary or none.
 */
#include "particles/property_list.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/log.h"

namespace engine::particles {
namespace {

std::optional<double> parseNumber(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    // Blank text is refused here because strtod would consume nothing, return 0 and leave `end` on
    // the terminator, which passes for a valid zero.
    if (*text == '\0')
        return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old ERANGE would refuse a
    // good number.
    errno = 0;
    const double value = std::strtod(text, &end);
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    // Text such as "12px" stops at the p and is refused. "nan" and "inf" do parse, so finiteness
    // is left to the reader of the value.
    if (*end != '\0' || errno == ERANGE)
        return std::nullopt;
    return value;
}

std::optional<PropertyValue> valueOf(const pugi::xml_node& node, std::string& error) {
    const std::string_view kind = node.name();
    if (kind == "real" || kind == "integer") {
        const std::optional<double> number = parseNumber(node.child_value());
        if (!number)
            error = formatText("\"%s\" is not a number", node.child_value());
        return number ? std::optional<PropertyValue>(*number) : std::nullopt;
    }
    if (kind == "true")
        return true;
    if (kind == "false")
        return false;
    if (kind == "string")
        return std::string(node.child_value());
    // A <date> or <data> element also ends up here, so an unfamiliar kind does not fail the parse.
    return Nested{};
}

}  // namespace

std::optional<PropertyDictionary> parsePropertyList(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not well-formed XML (") + parsed.description() + ")";
        return std::nullopt;
    }
    // In pugixml a child of a null node is null too, so one test covers a missing <plist> and a
    // missing <dict>.
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!dictionary) {
        error = "no <plist><dict> at the top";
        return std::nullopt;
    }
    PropertyDictionary values;
    for (pugi::xml_node key = dictionary.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        // Two keys in a row mean the first has no value; without this test the second key would be
        // taken as that value.
        if (!value || std::strcmp(value.name(), "key") == 0) {
            error = std::string("key ") + key.child_value() + " has no value";
            return std::nullopt;
        }
        std::optional<PropertyValue> read = valueOf(value, error);
        if (!read) {
            error = std::string("key ") + key.child_value() + ": " + error;
            return std::nullopt;
        }
        // When a key is repeated, its last value wins.
        values.insert_or_assign(key.child_value(), std::move(*read));
    }
    return values;
}

}  // namespace engine::particles

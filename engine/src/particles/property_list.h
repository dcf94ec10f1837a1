#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::particles {

// The flat values of an XML property list's top-level dictionary: numbers (<real>, <integer>), booleans
// (<true/>, <false/>) and strings. Nested arrays and dictionaries are kept as Nested, which no reader
// takes for a value.
struct Nested {
    bool operator==(const Nested&) const = default;
};
using PropertyValue = std::variant<double, bool, std::string, Nested>;
using PropertyDictionary = std::map<std::string, PropertyValue, std::less<>>;

// Null, with the reason in `error`, when the text is not well-formed XML, has no top-level <dict>, or a
// number does not parse.
std::optional<PropertyDictionary> parsePropertyList(std::string_view xml, std::string& error);

}  // namespace engine::particles

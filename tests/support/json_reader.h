#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// A JSON value read back from what the launcher wrote (a trace line, a tree dump), for tests to look into.
struct JsonValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };

    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> fields;

    bool has(std::string_view key) const;
    // The field's value; null when there is no such field.
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](std::size_t index) const { return items.at(index); }
    bool isNull() const { return type == Type::Null; }
    // The names of the fields, in their order.
    std::vector<std::string> keys() const;
};

// Nothing when the text is not exactly one JSON value.
std::optional<JsonValue> parseJson(std::string_view text);
// A JSON Lines file, a value a line; a line that is not JSON fails the test and is left out.
std::vector<JsonValue> readJsonLines(const std::filesystem::path& file);
// A file holding one JSON value; null (and a failure) when it does not.
JsonValue readJsonFile(const std::filesystem::path& file);

}  // namespace testing_support

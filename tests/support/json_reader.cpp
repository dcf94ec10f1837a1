/*
 * Turns JSON text into a tree of JsonValue nodes and looks up fields in it. parseJson runs
 * nlohmann's event parser over the text; ValueBuilder keeps a stack of the containers still being
 * filled and hangs a finished value on the innermost one, or keeps it as the root when none is
 * open. readJsonLines and readJsonFile pass a file's text to parseJson and record a test failure
 * when it gives nothing, so a bad file does not stop the caller.
 */
#include "json_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "file_text.h"

namespace testing_support {
namespace {

// Builds a JsonValue from nlohmann-json's parse events. The parser checks the text against the standard
// (no NaN, no infinities, no leading zeros, valid UTF-8); the fields stay in their order, and a key that
// comes twice is kept twice, so a test of an object's keys sees it.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Moves the root out, so call it once, after sax_parse has returned true.
    std::optional<JsonValue> take() { return std::move(root_); }

    bool null() override { return add(JsonValue{}); }
    bool boolean(bool flag) override {
        JsonValue value;
        value.type = JsonValue::Type::Boolean;
        value.boolean = flag;
        return add(std::move(value));
    }
    // Whole numbers become doubles too, so beyond 2^53 they lose exactness: 9007199254740993 reads
    // back as 9007199254740992.
    bool number_integer(number_integer_t number) override { return addNumber(static_cast<double>(number)); }
    bool number_unsigned(number_unsigned_t number) override { return addNumber(static_cast<double>(number)); }
    bool number_float(number_float_t number, const string_t&) override { return addNumber(number); }
    bool string(string_t& text) override {
        JsonValue value;
        value.type = JsonValue::Type::String;
        value.string = std::move(text);
        return add(std::move(value));
    }
    // JSON text has no binary values; false from an event would stop the parse.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(JsonValue::Type::Object); }
    // The name waits in key_ until the event of its value, which comes next, takes it.
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonValue::Type::Array); }
    bool end_array() override { return close(); }
    // False makes sax_parse return false instead of throwing, which parseJson turns into nullopt.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // A container being filled, with the key it will have in its parent.
    struct Open {
        std::string key;
        JsonValue value;
    };

    bool addNumber(double number) {
        JsonValue value;
        value.type = JsonValue::Type::Number;
        value.number = number;
        return add(std::move(value));
    }
    bool add(JsonValue value) { return place(std::move(key_), std::move(value)); }
    // The key matters only inside an object; for the root and for array items it is dropped.
    bool place(std::string key, JsonValue value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (open_.back().value.type == JsonValue::Type::Array) {
            open_.back().value.items.push_back(std::move(value));
        } else {
            open_.back().value.fields.emplace_back(std::move(key), std::move(value));
        }
        return true;
    }
    // The container's own key goes on the stack with it, because the keys inside will overwrite
    // key_. In {"a":{"b":1}} the inner object is pushed with "a", then key_ becomes "b".
    bool open(JsonValue::Type type) {
        open_.push_back({std::move(key_), {}});
        open_.back().value.type = type;
        return true;
    }
    // The container is popped before it is placed, so that open_.back() is its parent by then, or
    // the stack is empty and it becomes the root.
    bool close() {
        Open done = std::move(open_.back());
        open_.pop_back();
        return place(std::move(done.key), std::move(done.value));
    }

    std::vector<Open> open_;
    std::string key_;
    std::optional<JsonValue> root_;
};

}  // namespace

// Tells a field that holds null from one that is missing, which operator[] cannot.
bool JsonValue::has(std::string_view key) const {
    for (const auto& [name, value] : fields) {
        if (name == key)
            return true;
    }
    return false;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    // Static, so the returned reference stays valid and lookups can be chained: value["a"]["b"] is
    // null when "a" is missing. With a repeated key the first field wins.
    static const JsonValue null;
    for (const auto& [name, value] : fields) {
        if (name == key)
            return value;
    }
    return null;
}

std::vector<std::string> JsonValue::keys() const {
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.first);
    return names;
}

std::optional<JsonValue> parseJson(std::string_view text) {
    ValueBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder))
        return std::nullopt;
    return builder.take();
}

std::vector<JsonValue> readJsonLines(const std::filesystem::path& file) {
    std::vector<JsonValue> values;
    std::istringstream lines(readFileText(file));
    std::string line;
    while (std::getline(lines, line)) {
        // An empty line inside the file is not a JSON value either and fails the test; the newline
        // that ends the last line adds no further line.
        if (std::optional<JsonValue> value = parseJson(line)) {
            values.push_back(std::move(*value));
        } else {
            ADD_FAILURE() << file << ": not a JSON line: " << line;
        }
    }
    return values;
}

JsonValue readJsonFile(const std::filesystem::path& file) {
    std::optional<JsonValue> value = parseJson(readFileText(file));
    if (!value) {
        ADD_FAILURE() << file << " does not hold one JSON value";
        return {};
    }
    return *value;
}

}  // namespace testing_support

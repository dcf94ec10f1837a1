#include "json_reader.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

#include "file_text.h"

namespace testing_support {
namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> document() {
        std::optional<JsonValue> value = read();
        skipBlanks();
        if (!value || at_ != text_.size())
            return std::nullopt;
        return value;
    }

  private:
    void skipBlanks() {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool takeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    std::optional<JsonValue> read() {
        skipBlanks();
        if (at_ >= text_.size())
            return std::nullopt;
        JsonValue value;
        const char c = text_[at_];
        if (c == '{')
            return object();
        if (c == '[')
            return array();
        if (c == '"') {
            value.type = JsonValue::Type::String;
            return string(value.string) ? std::optional(value) : std::nullopt;
        }
        if (takeWord("null"))
            return value;
        value.type = JsonValue::Type::Boolean;
        if (takeWord("true")) {
            value.boolean = true;
            return value;
        }
        if (takeWord("false"))
            return value;
        value.type = JsonValue::Type::Number;
        const auto result = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value.number);
        if (result.ec != std::errc())
            return std::nullopt;
        at_ = static_cast<std::size_t>(result.ptr - text_.data());
        return value;
    }

    std::optional<JsonValue> object() {
        JsonValue value;
        value.type = JsonValue::Type::Object;
        take('{');
        if (take('}'))
            return value;
        do {
            std::string key;
            skipBlanks();
            if (!string(key) || !take(':'))
                return std::nullopt;
            std::optional<JsonValue> field = read();
            if (!field)
                return std::nullopt;
            value.fields.emplace_back(std::move(key), std::move(*field));
        } while (take(','));
        return take('}') ? std::optional(value) : std::nullopt;
    }

    std::optional<JsonValue> array() {
        JsonValue value;
        value.type = JsonValue::Type::Array;
        take('[');
        if (take(']'))
            return value;
        do {
            std::optional<JsonValue> item = read();
            if (!item)
                return std::nullopt;
            value.items.push_back(std::move(*item));
        } while (take(','));
        return take(']') ? std::optional(value) : std::nullopt;
    }

    // A string with its escapes; \u escapes of the Basic Multilingual Plane only.
    bool string(std::string& out) {
        if (at_ >= text_.size() || text_[at_++] != '"')
            return false;
        while (at_ < text_.size() && text_[at_] != '"') {
            const char c = text_[at_++];
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size())
                return false;
            const char escaped = text_[at_++];
            if (escaped == 'u') {
                if (!codePoint(out))
                    return false;
                continue;
            }
            const std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
            const std::size_t which = from.find(escaped);
            if (which == std::string_view::npos)
                return false;
            out += to[which];
        }
        return at_++ < text_.size();
    }

    bool codePoint(std::string& out) {
        unsigned code = 0;
        const auto result =
            std::from_chars(text_.data() + at_, text_.data() + std::min(at_ + 4, text_.size()), code, 16);
        if (result.ec != std::errc() || result.ptr != text_.data() + at_ + 4)
            return false;
        at_ += 4;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

bool JsonValue::has(std::string_view key) const {
    for (const auto& [name, value] : fields) {
        if (name == key)
            return true;
    }
    return false;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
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
    return Reader(text).document();
}

std::vector<JsonValue> readJsonLines(const std::filesystem::path& file) {
    std::vector<JsonValue> values;
    std::istringstream lines(readFileText(file));
    std::string line;
    while (std::getline(lines, line)) {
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

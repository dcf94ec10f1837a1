#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace launcher::json {

// A JSON string: quotes and backslashes escaped, control characters as escapes, UTF-8 as it stands (a byte
// that is not part of valid UTF-8 becomes U+FFFD, so the text stays valid JSON whatever it was given).
std::string quote(std::string_view text);
// The shortest text that reads back as the same number; null for infinities and NaN, which JSON lacks.
std::string number(double value);
std::string number(float value);
// An array of JSON values.
std::string array(const std::vector<std::string>& values);

// A JSON object on one line, its fields in the order they were added.
class Object {
  public:
    Object& value(std::string_view key, std::string_view json);
    Object& text(std::string_view key, std::string_view text) { return value(key, quote(text)); }
    Object& real(std::string_view key, double number) { return value(key, json::number(number)); }
    Object& real(std::string_view key, float number) { return value(key, json::number(number)); }
    Object& integer(std::string_view key, long long number) { return value(key, std::to_string(number)); }
    Object& boolean(std::string_view key, bool flag) { return value(key, flag ? "true" : "false"); }

    std::string str() const { return "{" + body_ + "}"; }

  private:
    std::string body_;
};

}  // namespace launcher::json

// The launcher writes its trace and tree dump with a JSON writer of its own; the tests read them back with a
// standard parser, so each number and string form the writer has must be JSON as the standard has it.

#include "json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "json_reader.h"

namespace {

namespace json = launcher::json;
using testing_support::JsonValue;
using testing_support::parseJson;

// On text that does not parse, the failure is recorded and an empty value returned, so the
// caller's remaining checks still run without reading an empty optional.
JsonValue readBack(const std::string& text) {
    const std::optional<JsonValue> value = parseJson(text);
    EXPECT_TRUE(value) << "not JSON: " << text;
    return value.value_or(JsonValue{});
}

TEST(JsonText, NumbersReadBackAsTheSameNumberAndTheOnesJsonLacksAsNull) {
    // The list reaches from 5e-324, the smallest double above zero, to 1e300, and has 0.1 and 1.0
    // / 3, which lose their value if too few digits are written.
    for (const double number : {0.0, -0.0, 0.1, -2.5, 1e300, 5e-324, 123456789.0, 1.0 / 3}) {
        const JsonValue value = readBack(json::number(number));
        EXPECT_EQ(value.type, JsonValue::Type::Number) << json::number(number);
        EXPECT_EQ(value.number, number) << json::number(number);
    }
    for (const float number : {0.1f, 1e20f, 1e-45f, std::numeric_limits<float>::max(), 320.0f / 768}) {
        const JsonValue value = readBack(json::number(number));
        // The reader yields a double, and the decimal written for a float need not be that float's
        // exact value. Narrowing back to float is what must give the same number, as with 0.1f.
        EXPECT_EQ(static_cast<float>(value.number), number) << json::number(number);
    }
    const double infinity = std::numeric_limits<double>::infinity();
    // NaN equals nothing, itself included, so these are checked for being null instead of being
    // compared with the number.
    for (const double number : {infinity, -infinity, std::nan("")})
        EXPECT_TRUE(readBack(json::number(number)).isNull()) << json::number(number);
    EXPECT_TRUE(readBack(json::number(std::numeric_limits<float>::infinity())).isNull());
}

TEST(JsonText, StringsReadBackAsTheTextWithBrokenUtf8Replaced) {
    // The zero byte is added as a single char because a literal converted to a string would end
    // there. The "end" after it shows that the text is not cut at the zero.
    const std::string controls = std::string("tab\t new\nline \x01 \x7f quote\" back\\ ") + '\0' + "end";
    EXPECT_EQ(readBack(json::quote(controls)).string, controls);
    EXPECT_EQ(readBack(json::quote("Zürich, 東京, \xF0\x9F\x98\x80")).string,
              "Zürich, 東京, \xF0\x9F\x98\x80");
    // E6 9D is the start of a three-byte character whose last byte is missing. Each of the two
    // bytes becomes its own U+FFFD, written EF BF BD.
    EXPECT_EQ(readBack(json::quote("cut \xE6\x9D")).string, "cut \xEF\xBF\xBD\xEF\xBF\xBD");
    // ED A0 80 would encode the surrogate U+D800, which UTF-8 does not allow, so its three bytes
    // give three replacement characters.
    EXPECT_EQ(readBack(json::quote("surrogate \xED\xA0\x80")).string,
              "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(JsonText, ObjectsKeepTheirFieldsInOrderAndArraysTheirItems) {
    // The items of an array are taken as finished JSON: "1" reads back as a number and "null" as
    // null, while text has to go through quote first.
    const std::string text = json::Object()
                                 .text("ev", "sound")
                                 .real("t", 0.25)
                                 .integer("id", -7)
                                 .boolean("loop", true)
                                 .value("tags", json::array({"1", json::quote("two"), "null"}))
                                 .str();
    const JsonValue value = readBack(text);
    EXPECT_EQ(value.keys(), (std::vector<std::string>{"ev", "t", "id", "loop", "tags"}));
    EXPECT_EQ(value["id"].number, -7);
    EXPECT_TRUE(value["loop"].boolean);
    ASSERT_EQ(value["tags"].items.size(), 3u);
    EXPECT_EQ(value["tags"][1].string, "two");
    EXPECT_TRUE(value["tags"][2].isNull());
}

// What a writer might get wrong, and a reader of its own might let through.
TEST(JsonText, TheReaderRefusesWhatIsNotStandardJson) {
    for (const char* text :
         {"inf", "-inf", "nan", "NaN", "Infinity", "01", "-01", "1.", ".5", "+1", "[1,]", "{\"a\":1,}",
          "{\"a\":1} x", "'text'", "\"\x01\"", "\"\xE6\x9D\"", "", "[1] [2]"}) {
        EXPECT_FALSE(parseJson(text)) << text;
    }
}

TEST(JsonText, AKeyWrittenTwiceIsReadTwice) {
    const JsonValue value = readBack(json::Object().integer("t", 1).integer("t", 2).str());
    EXPECT_EQ(value.keys(), (std::vector<std::string>{"t", "t"}));
    // keys() lists both fields, while a lookup by name gives the first, so a field written twice
    // shows up only in the keys.
    EXPECT_EQ(value["t"].number, 1);
}

}  // namespace

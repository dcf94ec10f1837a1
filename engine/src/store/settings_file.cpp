/*
 * Turns setting values into an XML document and back. Reading goes from checks on the file to
 * checks on the document and its root element, and then fills the map one entry at a time. Trouble
 * with the file as a whole gives a Damaged result with a reason, while a bad entry costs only
 * itself.
 */
#include "store/settings_file.h"

#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "engine/base/log.h"

namespace engine::store {
namespace {

// Far more than any real settings file; a larger one is not ours.
constexpr std::uintmax_t kLargestFile = 1 << 20;
constexpr const char* kRoot = "settings";
constexpr const char* kBool = "bool";
constexpr const char* kInt = "int";

SettingsFileContent damaged(std::string problem) {
    return SettingsFileContent{SettingsStore::LoadResult::Damaged, {}, std::move(problem)};
}

bool parseValue(std::string_view kind, std::string_view text, SettingValue& value) {
    if (kind == kBool) {
        if (text != "true" && text != "false")
            return false;
        // The comparison yields a bool, so the variant holds its bool alternative and
        // settingsDocument writes the entry back under the same kind.
        value = text == "true";
        return true;
    }
    if (kind != kInt)
        return false;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit: "12px" gives 12 with `end` at the
    // "p", so the whole text must be used up. A number too large for an int comes back as an
    // error.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = number;
    return true;
}

void readEntries(const pugi::xml_node& root, const std::filesystem::path& file, SettingMap& values) {
    for (const pugi::xml_node& entry : root.children()) {
        // Stray text between the entries is a node as well; it is passed over without a log line.
        if (entry.type() != pugi::node_element)
            continue;
        const pugi::xml_attribute key = entry.attribute("key");
        SettingValue value;
        // A missing "value" attribute reads as an empty text, which neither kind accepts, so it is
        // skipped like a wrong value.
        if (!key || !parseValue(entry.name(), entry.attribute("value").value(), value)) {
            log("settings: %s: skipping an entry <%s> that is not a setting", file.c_str(), entry.name());
            continue;
        }
        // A key that appears twice keeps its last value.
        values[key.value()] = value;
    }
}

}  // namespace

SettingsFileContent readSettingsFile(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is not damage: the default content says NoFile and has no values.
    if (!std::filesystem::exists(file, error))
        return {};
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return damaged("cannot be read: " + error.message());
    if (size > kLargestFile)
        return damaged("is larger than 1 MiB");

    // No more than the size just checked, whatever the file has become since or says of itself.
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that has shrunk since the size check ends the read early, which sets failbit but not
    // badbit; the resize below then cuts the buffer to the bytes that arrived.
    if (in.bad() || !in.is_open())
        return damaged("cannot be read");
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return parseSettingsDocument(bytes, file);
}

SettingsFileContent parseSettingsDocument(std::string_view bytes, const std::filesystem::path& file) {
    if (bytes.empty())
        return damaged("is empty");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed)
        return damaged(std::string("is not XML: ") + parsed.description());
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != kRoot)
        return damaged("is not a settings document");

    SettingsFileContent content{SettingsStore::LoadResult::Read, {}, {}};
    readEntries(root, file, content.values);
    return content;
}

std::string settingsDocument(const SettingMap& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    root.append_attribute("version") = 1;
    // The map is walked in key order, so equal values give the same text each time.
    for (const auto& [key, value] : values) {
        const bool isBool = std::holds_alternative<bool>(value);
        pugi::xml_node entry = root.append_child(isBool ? kBool : kInt);
        entry.append_attribute("key") = key.c_str();
        if (isBool) {
            entry.append_attribute("value") = std::get<bool>(value) ? "true" : "false";
        } else {
            entry.append_attribute("value") = std::get<int>(value);
        }
    }
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

bool isStorableKey(const std::string& key) {
    // The bytes are taken as unsigned so that those of UTF-8 letters, 0x80 and above, do not turn
    // negative and fall below 0x20.
    for (const unsigned char c : key) {
        if (c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

}  // namespace engine::store

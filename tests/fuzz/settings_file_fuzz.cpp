// The settings file reader: any bytes read as settings or as damaged, and what a flush writes of the
// settings read reads back as the same settings.
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "store/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::quietLog();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using engine::SettingsStore;
    const engine::store::SettingsFileContent content =
        engine::store::parseSettingsDocument(bytes, "fuzz.xml");
    if (content.result != SettingsStore::LoadResult::Read) {
        FUZZ_CHECK(content.result == SettingsStore::LoadResult::Damaged);
        FUZZ_CHECK(content.values.empty() && !content.problem.empty());
        return 0;
    }
    const std::string written = engine::store::settingsDocument(content.values);
    const engine::store::SettingsFileContent again =
        engine::store::parseSettingsDocument(written, "again.xml");
    FUZZ_CHECK(again.result == SettingsStore::LoadResult::Read);
    FUZZ_CHECK(again.values == content.values);
    return 0;
}

// The replay reader: any text gives events that keep their promises or one short line of error.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "launcher_options.h"
#include "replay_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::quietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const launcher::ParsedReplay parsed = launcher::parseReplay(text, "fuzz.replay");
    if (!parsed.error.empty()) {
        FUZZ_CHECK(parsed.events.empty());
        FUZZ_CHECK(parsed.error.find('\n') == std::string::npos);
        // At most 80 bytes of a word are quoted, each escaped to at most four characters.
        FUZZ_CHECK(parsed.error.size() < 600);
        return 0;
    }
    double previous = 0;
    std::string written;
    for (const launcher::ReplayEvent& event : parsed.events) {
        FUZZ_CHECK(event.time >= previous && event.time <= launcher::kLongestReplaySeconds);
        previous = event.time;
        FUZZ_CHECK(std::isfinite(event.point.x) && std::isfinite(event.point.y));
        FUZZ_CHECK(std::abs(event.point.x) <= 100000 && std::abs(event.point.y) <= 100000);
        FUZZ_CHECK(event.finger >= 1 && event.finger <= launcher::kMostFingers);
        written += launcher::replayLine(event) + "\n";
    }
    // What the recorder writes of the events reads back as as many events.
    const launcher::ParsedReplay again = launcher::parseReplay(written, "written.replay");
    FUZZ_CHECK(again.error.empty());
    FUZZ_CHECK(again.events.size() == parsed.events.size());
    launcher::Options options;
    (void)launcher::applyReplayFlags(parsed.flags, options);
    return 0;
}

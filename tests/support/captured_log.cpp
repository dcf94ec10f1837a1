/*
 * Registers a listener that copies each line it is given into lines_, which countContaining
 * searches, counting a line once however often the text occurs in it.
 */
#include "captured_log.h"

#include <algorithm>

namespace testing_support {

CapturedLog::CapturedLog(engine::LogLevel lowest) {
    engine::setLogToStandardError(false);
    listener_ = engine::addLogListener([this](std::string_view line) { lines_.emplace_back(line); }, lowest);
}

CapturedLog::~CapturedLog() {
    // The listener holds `this`, so it has to go before the object does.
    engine::removeLogListener(listener_);
    engine::setLogToStandardError(true);
}

int CapturedLog::countContaining(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace testing_support

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace testing_support {

// Collects the engine's log lines of level `lowest` and above while it lives, keeping standard error quiet.
class CapturedLog {
  public:
    explicit CapturedLog(engine::LogLevel lowest = engine::LogLevel::Info);
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    int countContaining(std::string_view text) const;

  private:
    std::vector<std::string> lines_;
    int listener_ = 0;
};

}  // namespace testing_support

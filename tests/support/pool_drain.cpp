#include <gtest/gtest.h>

#include "engine/base/ref.h"

namespace {

// Drains the autorelease pool after every test, as the frame loop would, so LeakSanitizer sees only real
// leaks.
class PoolDrain : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::AutoreleasePool::shared().drain(); }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new PoolDrain);
    return true;
}();

}  // namespace

#include "host/desktop_host.h"

#include <gtest/gtest.h>

#include "captured_log.h"
#include "host/demo_class.h"

namespace {

using brenvik::HostCall;

// Records what reaches the desktop host's listeners while it lives.
class HeardCalls {
  public:
    HeardCalls()
        : id_(brenvik::desktopHost().addCallListener(
              [this](const HostCall& call) { calls_.push_back(call); })) {}
    ~HeardCalls() { brenvik::desktopHost().removeCallListener(id_); }

    const std::vector<HostCall>& calls() const { return calls_; }

  private:
    std::vector<HostCall> calls_;
    int id_;
};

TEST(DesktopHost, IsTheHostUnlessAnotherIsChosen) {
    EXPECT_EQ(&brenvik::currentHost(), &brenvik::desktopHost());
    brenvik::DesktopHost other;
    brenvik::setHost(&other);
    EXPECT_EQ(&brenvik::currentHost(), &other);
    brenvik::setHost(nullptr);
    EXPECT_EQ(&brenvik::currentHost(), &brenvik::desktopHost());
}

TEST(DesktopHost, LogsEachCallAndTellsItsListenersTheJavaMethodAndArguments) {
    testing_support::CapturedLog log;
    HeardCalls heard;
    demoClass::My_LanguageCodeIs(1);
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    demoClass::Show_Banner();
    const std::vector<HostCall> expected = {
        {"call_multilang", {"1"}}, {"mainScreenFalse", {}}, {"getAd", {}}, {"adshow", {}}};
    EXPECT_EQ(heard.calls(), expected);
    EXPECT_EQ(log.countContaining("host call: call_multilang \"1\""), 1);
    EXPECT_EQ(log.countContaining("host call: mainScreenFalse"), 1);
}

}  // namespace

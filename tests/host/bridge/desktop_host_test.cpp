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

// A scene asks to hide the more-games button every frame: the log says so once, the listeners hear each.
TEST(DesktopHost, LogsACallThatRepeatsTheOneBeforeItOnce) {
    testing_support::CapturedLog log;
    HeardCalls heard;
    demoClass::My_LanguageCodeIs(3);
    for (int frame = 0; frame < 3; ++frame)
        demoClass::QelPromotion_HideMoreButton();
    demoClass::My_LanguageCodeIs(2);
    demoClass::QelPromotion_HideMoreButton();
    EXPECT_EQ(heard.calls().size(), 6u);
    EXPECT_EQ(log.countContaining("host call: hideMore"), 2);
    EXPECT_EQ(log.countContaining("host call: call_multilang \"2\""), 1);
}

}  // namespace

// The title screen's app-view hit against a real HTTP server on 127.0.0.1.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "local_http_server.h"
#include "scenes/HelloWorld/title_stage.h"

namespace {

using testing_support::LocalHttpServer;
using namespace std::chrono_literals;

// Every test gets its own server, and the hit is sent to it unless the test names another address.
class TitleAnalytics : public game_testing::TitleStage {
  protected:
    // The address must be in place before start() shows the title, since that visit sends the hit.
    // The short timeouts let a stalled answer fail well inside the 20 seconds that
    // stepUntilAnswered() allows.
    TitleAnalytics() {
        engine::HttpClient::shared().setTimeouts(2s, 400ms);
        AnalyticsSettings::overrideCollectionAddress(server_.url(""));
    }

    // Frames until the hit's answer has been handled, or a generous deadline.
    bool stepUntilAnswered() {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // The answer is handled while frames are stepped, so the loop has to keep stepping. The
        // short sleep gives the network real time, which stepped frames alone do not. At the
        // deadline it returns false rather than hanging.
        while (log().countContaining("POST test1 completed") == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            step();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // Compares whole lines, unlike countContaining(), so a line with anything added to it does not
    // match.
    bool logged(const std::string& line) const {
        const auto& lines = log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The query is compared as one string, so the order of its parts and their escapes count too,
    // such as %20 for the space in the screen's name. The identifiers come from the settings and
    // are not spelled out here.
    static std::string expectedQuery() {
        const std::string property = AnalyticsSettings::propertyId();
        return "/collect?v=1&ul=en-us&t=appview&sr=320x480&an=Brenvik&a=448166238&tid=" + property +
               "&aid=" + AnalyticsSettings::packageId() + "&cid=Brenvik" + property +
               "&_u=.sB&av=12.7&_v=ma1b3&cd=Start%20Screen&qt=2500&z=185";
    }
    void expectNoIdentifierLogged() const {
        for (const std::string& line : log().lines()) {
            EXPECT_EQ(line.find(AnalyticsSettings::propertyId()), std::string::npos) << line;
            EXPECT_EQ(line.find(AnalyticsSettings::packageId()), std::string::npos) << line;
        }
    }

    // As a member it exists before the constructor's body asks for its address, and it is gone
    // before TitleStage's destructor resets the address and shuts the client down.
    LocalHttpServer server_;
};

TEST_F(TitleAnalytics, EveryVisitSendsOneHitWithTheExactQueryAndLogsItWithoutTheIdentifiers) {
    server_.route("/collect", LocalHttpServer::Reply::withStatus(200, "ok"));
    start();
    ASSERT_TRUE(stepUntilAnswered());
    EXPECT_EQ(server_.requestCount(), 1);
    EXPECT_EQ(server_.lastTarget(), expectedQuery());
    // Another second of frames gives a repeated hit the time to show up.
    stepSeconds(1);
    EXPECT_EQ(server_.requestCount(), 1) << "one hit a visit";
    expectNoIdentifierLogged();
    EXPECT_EQ(log().countContaining("tid=(hidden)&aid=(hidden)&cid=(hidden)"), 1);

    // Showing the scene again is a second visit, which sends a hit of its own.
    start();
    // stepUntilAnswered() would return at once here, because the first visit's completed line is
    // still in the log. The server's own count is watched instead.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (server_.requestCount() < 2 && std::chrono::steady_clock::now() < deadline)
        step();
    EXPECT_EQ(server_.requestCount(), 2);
}

TEST_F(TitleAnalytics, WithoutAnAddressTheHitIsOnlyLogged) {
    AnalyticsSettings::overrideCollectionAddress("");
    start();
    stepSeconds(0.5f);
    EXPECT_EQ(server_.requestCount(), 0);
    EXPECT_EQ(log().countContaining("the hit is not sent: /collect?v=1&ul=en-us&t=appview&sr=320x480"), 1);
    expectNoIdentifierLogged();
}

TEST_F(TitleAnalytics, AnAnswerOfTwoHundredIsLoggedAsThankedAndItsBodyDumped) {
    // The body holds an escape byte, which a terminal would act on. The dump has to show it as the
    // four characters \x1B, as the last expectation spells out.
    server_.route("/collect", LocalHttpServer::Reply::withStatus(200, "got it\x1b[2J"));
    // The dump goes to standard output and not to the log, so the capture has to begin before the
    // visit that causes it.
    testing::internal::CaptureStdout();
    start();
    ASSERT_TRUE(stepUntilAnswered());
    const std::string dumped = testing::internal::GetCapturedStdout();
    for (const char* line : {"POST test1 completed", "response code: 200",
                             "response code: HTTP Status Code: 200, tag = POST test1", "Success. Thank You"})
        EXPECT_TRUE(logged(line)) << line;
    EXPECT_FALSE(logged("response failed"));
    EXPECT_NE(dumped.find("Http Test, dump data: got it\\x1B[2J\n"), std::string::npos) << dumped;
}

// One way for the hit to fail. The code is the HTTP status, or 0 when no valid HTTP answer came
// back, and errorPart is text that the logged reason must contain.
struct FailedCase {
    const char* name;
    LocalHttpServer::Reply reply;
    // When set, the hit goes to a port that refuses connections and the reply is not used.
    bool refused;
    int code;
    const char* errorPart;
};

// GoogleTest finds this by the type of its argument and prints the case's name in place of its raw
// bytes.
void PrintTo(const FailedCase& failure, std::ostream* out) {
    *out << failure.name;
}

class TitleAnalyticsFailure : public TitleAnalytics, public testing::WithParamInterface<FailedCase> {};

// A failure changes nothing on screen and holds up no frame: the entrance goes on while the answer is away.
TEST_P(TitleAnalyticsFailure, IsLoggedAsFailedWithItsReasonAndTheScreenGoesOn) {
    const FailedCase& failure = GetParam();
    if (failure.refused) {
        // Replaces the server's address that the constructor set; it has to happen before start().
        AnalyticsSettings::overrideCollectionAddress("http://127.0.0.1:" +
                                                     std::to_string(LocalHttpServer::refusedPort()));
    } else {
        server_.route("/collect", failure.reply);
    }
    testing::internal::CaptureStdout();
    start();
    // This is real time, while stepSeconds() counts frames: 0.2 seconds at 60 a second is twelve
    // frames. A frame that waited for the stalled answer would show up here.
    const auto started = std::chrono::steady_clock::now();
    stepSeconds(0.2f);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << "twelve frames took too long";
    ASSERT_TRUE(stepUntilAnswered());
    const std::string dumped = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(logged("response code: " + std::to_string(failure.code)));
    EXPECT_TRUE(
        logged("response code: HTTP Status Code: " + std::to_string(failure.code) + ", tag = POST test1"));
    EXPECT_TRUE(logged("response failed"));
    const auto& lines = log().lines();
    // The reason's wording depends on the failure, so the line is found by its beginning and then
    // searched for the case's part.
    const auto reason = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("error buffer: ");
    });
    ASSERT_NE(reason, lines.end());
    EXPECT_NE(reason->find(failure.errorPart), std::string::npos) << *reason;
    EXPECT_FALSE(logged("Success. Thank You"));
    EXPECT_EQ(dumped.find("Http Test, dump data"), std::string::npos);

    stepSeconds(3);
    EXPECT_TRUE(title().Title_Tap_Enabled) << "the entrance ended as usual";
}

// Only NotFound gets a real status, 404; the other three end without one and log 0. The part
// "onnect" leaves out the first letter so that it matches with a capital or without.
INSTANTIATE_TEST_SUITE_P(
    Answers, TitleAnalyticsFailure,
    testing::Values(
        FailedCase{"NotFound", LocalHttpServer::Reply::withStatus(404, "none"), false, 404, "404"},
        FailedCase{"Refused", {}, true, 0, "onnect"},
        FailedCase{"Slow", LocalHttpServer::Reply::stall(), false, 0, "timed out"},
        FailedCase{"Garbage", LocalHttpServer::Reply::raw("not HTTP\r\n\r\n"), false, 0, "error buffer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleAnalytics, ABodyBeyondSixtyFourKibibytesIsCutThereAndSaidSo) {
    // 3 << 20 is 3,145,728 bytes, 48 times the 65,536 that may be dumped.
    server_.route("/collect", LocalHttpServer::Reply::large(3 << 20));
    testing::internal::CaptureStdout();
    start();
    ASSERT_TRUE(stepUntilAnswered());
    const std::string dumped = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(logged("Success. Thank You"));
    const std::string head = "Http Test, dump data: ";
    const std::size_t at = dumped.find(head);
    ASSERT_NE(at, std::string::npos);
    // The dumped body ends at the line break after it, so the distance from the end of the prefix
    // to that break is its length: 64 << 10, or 65,536.
    const std::size_t end = dumped.find('\n', at + head.size());
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(end - at - head.size(), 64u << 10);
    EXPECT_EQ(log().countContaining("cut after its first 65536 bytes"), 1);
}

}  // namespace

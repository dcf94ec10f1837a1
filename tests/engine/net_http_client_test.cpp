/*
 * Drives the engine's HTTP client against a small local server and checks what reaches the
 * response method, the listeners and the log. A test sets up routes, sends a request and then runs
 * frames by hand, since the scheduler's update and the pool's drain take the place of the
 * director's loop; each response lands in the fixture's list of deliveries. The client is shared
 * by the process, so it is shut down after each fixture test and the next use makes a new one.
 * Exit and library loading are checked in child processes, and libcurl's own failures by swapping
 * entries in the engine's table of calls.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "captured_log.h"
#include "engine/net/http_client.h"
#include "engine/schedule/scheduler.h"
#include "local_http_server.h"
#include "net/curl_library.h"
#include "scoped_application_info.h"

// libcurl failing where it can only fail for want of memory: these calls take the place of libcurl's own in
// the engine's table of them, and each fails while its flag is set.
namespace curl_faults {
// Atomic, so that a test can flip a flag whichever thread the client makes its libcurl calls on.
std::atomic<bool> multiInit{false};
std::atomic<bool> easyInit{false};
std::atomic<bool> multiPerform{false};

// The library's own functions, null until install() fills them in. decltype does not evaluate its
// operand, so only the types are taken here and nothing is called.
decltype(&curl_multi_init) realMultiInit = nullptr;
decltype(&curl_easy_init) realEasyInit = nullptr;
decltype(&curl_multi_perform) realMultiPerform = nullptr;

CURLM* multiInitUnlessFaulty() {
    return multiInit ? nullptr : realMultiInit();
}
CURL* easyInitUnlessFaulty() {
    return easyInit ? nullptr : realEasyInit();
}
// The faulty path leaves *running untouched and reports only through the return code.
CURLMcode multiPerformUnlessFaulty(CURLM* multi, int* running) {
    return multiPerform ? CURLM_OUT_OF_MEMORY : realMultiPerform(multi, running);
}

// Puts the calls above in place, once; false when libcurl cannot be loaded.
bool install() {
    // A static initialised by a lambda runs once, however many tests ask. A second run would save
    // the replacements as the "real" calls, and each would then call itself without end. A failure
    // to load is remembered as well.
    static const bool installed = [] {
        std::string why;
        engine::net::CurlCalls* calls = engine::net::curlCalls(why);
        if (!calls)
            return false;
        // Each exchange saves the library's pointer and puts the replacement in its place. The
        // table is never restored: with the flags off, the replacements pass straight through, so
        // later tests are not affected.
        realMultiInit = std::exchange(calls->multiInit, &multiInitUnlessFaulty);
        realEasyInit = std::exchange(calls->easyInit, &easyInitUnlessFaulty);
        realMultiPerform = std::exchange(calls->multiPerform, &multiPerformUnlessFaulty);
        return true;
    }();
    return installed;
}
}  // namespace curl_faults

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testing_support::CapturedLog;
using testing_support::LocalHttpServer;
using namespace std::chrono_literals;

// What a response method saw; it outlives the receiver, which the request may be the last to hold.
struct Delivery {
    // Stays 0 when no HTTP status came back, as with a refused connection or a timeout.
    long code = 0;
    bool succeeded = false;
    std::string errorText;
    std::string body;
    std::string tag;
    std::thread::id thread;
};

class Receiver : public engine::Ref {
  public:
    // Receivers now in existence. Tests read it to see whether a request still holds its target.
    static int alive;
    explicit Receiver(std::vector<Delivery>& deliveries) : deliveries_(deliveries) { ++alive; }
    ~Receiver() override { --alive; }

    void onResponse(HttpClient*, HttpResponse* response) {
        // Everything is copied out, because the tests look at a delivery after the response method
        // has returned.
        deliveries_.push_back(Delivery{response->responseCode(), response->succeeded(), response->errorText(),
                                       response->body(), response->request()->tag(),
                                       std::this_thread::get_id()});
    }

  private:
    // Belongs to the fixture. TearDown shuts the client down before the fixture's members are
    // destroyed, so a request left over cannot deliver into a list that is gone.
    std::vector<Delivery>& deliveries_;
};
int Receiver::alive = 0;

// Runs frames, as the director would, until `done` or a generous deadline.
template <class Done>
bool runFramesUntil(Done done) {
    // Far beyond the 2 s and 5 s timeouts that the fixture sets, so a request that merely times
    // out still ends as a response and not as a missed deadline.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Game time runs ahead of the clock here: each pass counts as 1/60 s but sleeps only 2 ms.
        engine::Scheduler::shared().update(1.0f / 60);
        // Autoreleased requests lose the pool's reference here. As done() is asked only after a
        // whole pass, a test that counts living objects sees them after the drain.
        engine::AutoreleasePool::shared().drain();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class HttpClientTest : public testing::Test {
  protected:
    void SetUp() override { client().setTimeouts(2s, 5s); }
    // Pending requests go with the client, so none can answer into the next test.
    void TearDown() override { HttpClient::shutdown(); }

    static HttpClient& client() { return HttpClient::shared(); }

    // Sends a GET whose response goes to a receiver that only the request holds.
    void send(const std::string& url, const std::string& tag = "POST test1") {
        auto* receiver = new Receiver(deliveries_);
        HttpRequest* request = HttpRequest::create();
        request->setUrl(url);
        request->setTag(tag);
        request->setResponseMethod(receiver, engine::method(&Receiver::onResponse));
        // The order matters: the request must hold the receiver before the reference from new is
        // given up, or the receiver would be destroyed at once. From here on it lives as long as
        // the request does.
        receiver->release();
        client().send(request);
    }

    std::optional<Delivery> fetch(const std::string& url) {
        // Counting from the present size lets a test fetch several times: with two deliveries
        // already there, the wait ends at the third, which back() then returns.
        const std::size_t before = deliveries_.size();
        send(url);
        if (!runFramesUntil([&] { return deliveries_.size() > before; }))
            return std::nullopt;
        return deliveries_.back();
    }

    LocalHttpServer server_;
    std::vector<Delivery> deliveries_;
};

TEST_F(HttpClientTest, AnAnswerWithABodyReachesTheResponseMethodOnTheMainThread) {
    server_.route("/collect", LocalHttpServer::Reply::withStatus(200, "Thank you"));
    // The Location is relative and carries a query, so the client has to resolve it against the
    // server's address and pass the query on unchanged.
    server_.route("/moved",
                  LocalHttpServer::Reply::raw("HTTP/1.1 301 Moved\r\nLocation: /collect?v=1&t=appview"
                                              "&sr=320x480\r\nContent-Length: 0\r\n\r\n"));
    const auto delivery = fetch(server_.url("/moved"));

    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->code, 200);
    EXPECT_TRUE(delivery->succeeded);
    EXPECT_EQ(delivery->errorText, "");
    EXPECT_EQ(delivery->body, "Thank you");
    EXPECT_EQ(delivery->tag, "POST test1");
    // The response method has to run on the thread that runs the frames, whatever thread the
    // transfer used.
    EXPECT_EQ(delivery->thread, std::this_thread::get_id());
    EXPECT_EQ(server_.lastTarget(), "/collect?v=1&t=appview&sr=320x480");
}

TEST_F(HttpClientTest, TheUserAgentIsTheApplicationsNameAndNoneWithoutOne) {
    server_.route("/collect", LocalHttpServer::Reply::withStatus(200, "Thank you"));
    {
        // The name holds only inside this block, so the second fetch below runs without one.
        const testing_support::ScopedApplicationInfo info(
            {.name = "Some game", .dataFolderName = "", .designSize = {}, .iconFile = ""});
        ASSERT_TRUE(fetch(server_.url("/collect")));
        EXPECT_EQ(server_.lastUserAgent(), "Some game");
    }
    ASSERT_TRUE(fetch(server_.url("/collect")));
    // nullopt means that the header was not sent at all, which is different from an empty one.
    EXPECT_EQ(server_.lastUserAgent(), std::nullopt);
}

TEST_F(HttpClientTest, EveryWayOfFailingEndsInAFailureWithAnErrorText) {
    // The stalled route would otherwise hold the test for the fixture's full 5 s.
    client().setTimeouts(2s, 300ms);
    server_.route("/missing", LocalHttpServer::Reply::withStatus(404, "no such page"));
    server_.route("/slow", LocalHttpServer::Reply::stall());
    server_.route("/huge", LocalHttpServer::Reply::large(5 << 20));
    server_.route("/garbage", LocalHttpServer::Reply::raw("this is not HTTP at all\r\n\r\n"));
    // Without a Content-Length the client cannot know the size beforehand: it has to notice that
    // these 2 MiB pass the 1 MiB limit while they arrive.
    server_.route("/unsized", LocalHttpServer::Reply::raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" +
                                                          std::string(2 << 20, 'x')));
    // A redirect must not lead from the web to a local file. The code stays 302, since that was
    // the last HTTP answer.
    server_.route("/to-file",
                  LocalHttpServer::Reply::raw("HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\n"
                                              "Content-Length: 0\r\n\r\n"));
    struct Case {
        std::string url;
        long code;
        std::string errorPart;
        std::string body;
    };
    // The error parts leave out first letters, as in "onnect" and "rotocol", so that a capital
    // makes no difference. A 404 keeps its body, while a body over the limit is dropped even
    // though its code is 200.
    const std::vector<Case> cases = {
        {server_.url("/missing"), 404, "404", "no such page"},
        {"http://127.0.0.1:" + std::to_string(LocalHttpServer::refusedPort()) + "/", 0, "onnect", ""},
        {server_.url("/slow"), 0, "timed out", ""},
        {server_.url("/huge"), 200, "larger than 1 MiB", ""},
        {server_.url("/unsized"), 200, "larger than 1 MiB", ""},
        {server_.url("/to-file"), 302, "file", ""},
        {server_.url("/garbage"), 0, "", ""},
        {"file:///etc/hostname", 0, "rotocol", ""},
        {"not a url", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Made anew for each case, so the count below covers one request only.
        CapturedLog log;
        const auto delivery = fetch(c.url);
        ASSERT_TRUE(delivery) << "no response came";
        EXPECT_FALSE(delivery->succeeded);
        EXPECT_EQ(delivery->code, c.code);
        EXPECT_NE(delivery->errorText, "");
        EXPECT_NE(delivery->errorText.find(c.errorPart), std::string::npos) << delivery->errorText;
        EXPECT_EQ(delivery->body, c.body);
        // One failure gives exactly one line in the log, neither silence nor a repeat.
        EXPECT_EQ(log.countContaining("failed"), 1);
    }
}

TEST_F(HttpClientTest, ABodyCutAtItsRequestsBoundIsAnAnswerOfThatManyBytesAndAShorterOneIsWhole) {
    server_.route("/huge", LocalHttpServer::Reply::large(5 << 20));
    server_.route("/unsized", LocalHttpServer::Reply::raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" +
                                                          std::string(2 << 20, 'x')));
    server_.route("/short", LocalHttpServer::Reply::withStatus(200, std::string(1000, 'y')));
    struct Case {
        std::string path;
        std::size_t length;
        bool cut;
    };
    for (const Case& c :
         {Case{"/huge", 64 << 10, true}, Case{"/unsized", 64 << 10, true}, Case{"/short", 1000, false}}) {
        SCOPED_TRACE(c.path);
        std::vector<std::pair<std::size_t, bool>> seen;
        struct CutReceiver : engine::Ref {
            std::vector<std::pair<std::size_t, bool>>* seen = nullptr;
            bool succeeded = false;
            void onResponse(HttpClient*, HttpResponse* response) {
                succeeded = response->succeeded() && response->responseCode() == 200;
                seen->emplace_back(response->body().size(), response->bodyWasCut());
            }
        };
        const engine::RefPtr<CutReceiver> receiver(new CutReceiver);
        // The RefPtr holds a reference of its own, so dropping the one from new leaves it as the
        // owner. This receiver has to outlive its request, as it is read after delivery.
        receiver->release();
        receiver->seen = &seen;
        HttpRequest* request = HttpRequest::create();
        request->setUrl(server_.url(c.path));
        // 64 << 10 is 65536 bytes. With a cut set, the long bodies that fail in the test above
        // succeed with their first 65536 bytes, and the 1000-byte body arrives whole and unmarked.
        request->setBodyCut(64 << 10);
        request->setResponseMethod(receiver.get(), engine::method(&CutReceiver::onResponse));
        client().send(request);
        ASSERT_TRUE(runFramesUntil([&] { return !seen.empty(); }));
        EXPECT_TRUE(receiver->succeeded);
        EXPECT_EQ(seen.front(), std::make_pair(c.length, c.cut));
    }
}

TEST_F(HttpClientTest, TheRequestKeepsItsTargetUntilDeliveryAndNoLonger) {
    server_.route("/collect", LocalHttpServer::Reply::withStatus(200, "ok"));
    send(server_.url("/collect"));
    engine::AutoreleasePool::shared().drain();  // the request now lives only in the client
    EXPECT_EQ(Receiver::alive, 1);
    EXPECT_EQ(client().pendingCount(), 1u);

    ASSERT_TRUE(runFramesUntil([&] { return !deliveries_.empty(); }));
    EXPECT_EQ(Receiver::alive, 0);
    EXPECT_EQ(client().pendingCount(), 0u);
}

TEST_F(HttpClientTest, FramesGoOnWhileTheServerIsSilentAndTheAnswerComesLater) {
    server_.route("/slow", LocalHttpServer::Reply::stall());
    send(server_.url("/slow"));
    // Waits until the server has the request, so that the frames below really run during an open
    // transfer.
    ASSERT_TRUE(runFramesUntil([&] { return server_.requestCount() == 1; }));
    // These frames do not sleep. If update() waited for the server, the stalled request would run
    // into its timeout and leave a failure in the deliveries.
    for (int frame = 0; frame < 20; ++frame)
        engine::Scheduler::shared().update(1.0f / 60);
    EXPECT_TRUE(deliveries_.empty());

    server_.releaseStalled();
    ASSERT_TRUE(runFramesUntil([&] { return !deliveries_.empty(); }));
    EXPECT_EQ(deliveries_[0].body, "late");
}

TEST_F(HttpClientTest, RequestsAreAnsweredInTurnAndAResponseMethodMaySendAnother) {
    server_.route("/a", LocalHttpServer::Reply::withStatus(200, "first"));
    server_.route("/b", LocalHttpServer::Reply::withStatus(200, "second"));
    send(server_.url("/a"), "a");
    send(server_.url("/b"), "b");
    // Both requests are sent before a frame runs, so the order of the deliveries shows the order
    // in which the client answers them.
    ASSERT_TRUE(runFramesUntil([&] { return deliveries_.size() == 2; }));
    EXPECT_EQ(deliveries_[0].tag, "a");
    EXPECT_EQ(deliveries_[1].tag, "b");

    struct Chain : engine::Ref {
        std::function<void()> next;
        void onResponse(HttpClient*, HttpResponse*) { next(); }
    };
    auto* chain = new Chain;
    // This sends from inside the response method, while the client is still delivering, so its
    // queue has to accept a new request at that moment.
    chain->next = [this] { send(server_.url("/a"), "chained"); };
    HttpRequest* request = HttpRequest::create();
    request->setUrl(server_.url("/b"));
    request->setResponseMethod(chain, engine::method(&Chain::onResponse));
    chain->release();
    client().send(request);
    ASSERT_TRUE(runFramesUntil([&] { return deliveries_.size() == 3; }));
    EXPECT_EQ(deliveries_[2].tag, "chained");
}

TEST_F(HttpClientTest, ListenersSeeSendsAndResponsesWithoutCredentialsOrQuery) {
    // A 404 is used because a failure is also logged, which puts that log line under the check for
    // secrets.
    server_.route("/collect", LocalHttpServer::Reply::withStatus(404, ""));
    std::vector<engine::HttpEvent> events;
    const int listener = HttpClient::addListener([&](const engine::HttpEvent& e) { events.push_back(e); });
    CapturedLog log;
    std::string url = server_.url("/collect?tid=UA-SECRET-1&cid=BrenvikUA-SECRET-1");
    url.insert(url.find("//") + 2, "player:SECRET@");
    ASSERT_TRUE(fetch(url));
    // The listener refers to the local vector, so it has to go before the test returns.
    HttpClient::removeListener(listener);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].op, engine::HttpOp::Send);
    EXPECT_EQ(events[0].url, server_.url("/collect"));
    EXPECT_EQ(events[0].tag, "POST test1");
    EXPECT_EQ(events[1].op, engine::HttpOp::Response);
    EXPECT_EQ(events[1].code, 404);
    EXPECT_FALSE(events[1].succeeded);
    EXPECT_EQ(log.countContaining("SECRET"), 0);
}

TEST_F(HttpClientTest, ShuttingDownWithARequestInFlightDropsItCleanly) {
    server_.route("/slow", LocalHttpServer::Reply::stall());
    send(server_.url("/slow"));
    ASSERT_TRUE(runFramesUntil([&] { return server_.requestCount() == 1; }));

    HttpClient::shutdown();
    // The request was made autoreleased: the frame's drain lets go of it, and then only the client could
    // still hold it (the server may have seen it before a frame ran).
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(Receiver::alive, 0);
    EXPECT_TRUE(deliveries_.empty());
    // A new client works as before.
    server_.route("/ok", LocalHttpServer::Reply::withStatus(200, "again"));
    const auto delivery = fetch(server_.url("/ok"));
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->body, "again");
}

TEST(HttpClientExit, TheProcessExitsCleanlyWithARequestInFlight) {
    // The threadsafe style starts the test program afresh for the child instead of only forking
    // it, which matters where threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs the destructors of static objects but not those of locals, so the server is
    // still stalling while the process tears down around the open request. A crash or another exit
    // code fails the test.
    EXPECT_EXIT(
        {
            LocalHttpServer server;
            server.route("/slow", LocalHttpServer::Reply::stall());
            HttpRequest* request = HttpRequest::create();
            request->setUrl(server.url("/slow"));
            HttpClient::shared().send(request);
            while (server.requestCount() == 0)
                std::this_thread::sleep_for(2ms);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

#ifdef __linux__
bool curlLoaded() {
    // Linux lists here every file mapped into the process, including libraries loaded while it
    // runs.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("/libcurl") != std::string::npos)
            return true;
    }
    return false;
}

// A run that sends nothing does not load libcurl (nor its TLS and other libraries); the first request does.
TEST(HttpClientLibrary, LibcurlIsLoadedByTheFirstRequestAndNotBefore) {
    // A fresh process is essential: an earlier test in this one may already have loaded libcurl,
    // and it would still be mapped.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only if libcurl was absent before the send and present once the
    // server had seen the request.
    EXPECT_EXIT(
        {
            LocalHttpServer server;
            server.route("/collect", LocalHttpServer::Reply::withStatus(200, "ok"));
            const bool before = curlLoaded();
            HttpRequest* request = HttpRequest::create();
            request->setUrl(server.url("/collect"));
            HttpClient::shared().send(request);
            while (server.requestCount() == 0)
                std::this_thread::sleep_for(2ms);
            std::exit(!before && curlLoaded() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
#endif

struct CurlFaultCase {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::atomic<bool>* fault;
    const char* errorText;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CurlFaultCase& c, std::ostream* out) {
    *out << c.name;
}

class HttpClientWithoutCurl : public HttpClientTest, public testing::WithParamInterface<CurlFaultCase> {
  protected:
    void SetUp() override {
        HttpClientTest::SetUp();
        ASSERT_TRUE(curl_faults::install()) << "libcurl cannot be loaded";
    }
    // Clears the flag here too, because a failed ASSERT leaves the test body before its own reset,
    // and the fault would then spread to later tests.
    void TearDown() override {
        *GetParam().fault = false;
        HttpClientTest::TearDown();
    }
};

TEST_P(HttpClientWithoutCurl, ARequestThatCannotRunFailsAtOnceAndTheNextOneRuns) {
    server_.route("/collect", LocalHttpServer::Reply::withStatus(200, "ok"));
    HttpClient::shutdown();  // the next client makes its handles anew
    *GetParam().fault = true;
    CapturedLog log;
    const auto delivery = fetch(server_.url("/collect"));
    ASSERT_TRUE(delivery) << "the request is still running";
    EXPECT_FALSE(delivery->succeeded);
    // The request never got as far as an HTTP answer, so there is no status to report.
    EXPECT_EQ(delivery->code, 0);
    EXPECT_EQ(delivery->errorText, GetParam().errorText);
    EXPECT_EQ(delivery->body, "");
    EXPECT_EQ(log.countContaining(std::string("failed: ") + GetParam().errorText), 1);

    *GetParam().fault = false;
    // The client made under the fault is dropped, so the next one makes its handles with libcurl
    // working again.
    HttpClient::shutdown();
    const auto again = fetch(server_.url("/collect"));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->succeeded);
    // Only the second request reached the server; the failed one ended before anything was sent.
    EXPECT_EQ(server_.requestCount(), 1);
}

// Each fault has its own text, so a case also shows which step failed: making the multi handle,
// making the request's handle or running the transfer.
INSTANTIATE_TEST_SUITE_P(
    Faults, HttpClientWithoutCurl,
    testing::Values(CurlFaultCase{"NoMultiHandle", &curl_faults::multiInit,
                                  "cannot start the transfer: libcurl could not make its multi handle"},
                    CurlFaultCase{"NoEasyHandle", &curl_faults::easyInit,
                                  "cannot start the transfer: libcurl could not make a handle"},
                    CurlFaultCase{"PerformFails", &curl_faults::multiPerform,
                                  "the transfer broke off: Out of memory"}),
    [](const testing::TestParamInfo<CurlFaultCase>& info) { return info.param.name; });

}  // namespace

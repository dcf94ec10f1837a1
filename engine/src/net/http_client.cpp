/*
 * Sends requests through a worker and hands the answers back on the thread that runs the
 * scheduler. send files the request in pending_ under a new serial and gives the worker a job with
 * plain values; tick then collects finished results, and deliver matches each to its request by
 * serial, tells the listeners and calls the request's response method. A null worker_ marks a
 * client that has been stopped. The shared client is made on first use and again after a shutdown.
 */
#include "engine/net/http_client.h"

#include "engine/base/application_info.h"
#include "engine/base/log.h"
#include "engine/base/methods.h"
#include "engine/schedule/scheduler.h"
#include "net/http_worker.h"
#include "net/url_for_logs.h"

namespace engine {
namespace {

ListenerList<HttpEvent>& listeners() {
    // Kept apart from the client, so listeners can be added before one exists and stay registered
    // across a shutdown.
    static ListenerList<HttpEvent> list;
    return list;
}

// Holds the shared client; at process exit it stops the worker so that no thread outlives main. The
// scheduler is made while this is being made, so that it is destroyed after this at exit.
struct SharedClient {
    SharedClient() { Scheduler::shared(); }
    ~SharedClient() { HttpClient::shutdown(); }
    HttpClient* client = nullptr;
};

SharedClient& sharedClient() {
    static SharedClient shared;
    return shared;
}

}  // namespace

HttpClient& HttpClient::shared() {
    SharedClient& shared = sharedClient();
    if (!shared.client)
        shared.client = new HttpClient;
    return *shared.client;
}

void HttpClient::shutdown() {
    // Cleared before the client is stopped, so a second shutdown, such as the one at exit, finds
    // nothing to do.
    HttpClient* client = std::exchange(sharedClient().client, nullptr);
    if (!client)
        return;
    client->stop();
    client->release();
}

int HttpClient::addListener(HttpListener listener) {
    return listeners().add(std::move(listener));
}

void HttpClient::removeListener(int id) {
    listeners().remove(id);
}

HttpClient::HttpClient() : worker_(std::make_unique<net::HttpWorker>()) {}

HttpClient::~HttpClient() {
    stop();
}

void HttpClient::stop() {
    if (!worker_)
        return;
    worker_.reset();
    Scheduler::shared().unschedule(method(&HttpClient::tick), this);
    // These requests get neither a response call nor a Response event.
    pending_.clear();
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    connectTimeout_ = connect;
    totalTimeout_ = total;
}

void HttpClient::send(HttpRequest* request) {
    if (!request || !worker_)
        return;
    const std::uint64_t serial = ++lastSerial_;
    pending_.emplace(serial, request);
    listeners().notify(HttpEvent{HttpOp::Send, request->tag(), net::urlForLogs(request->url()), 0, false});
    worker_->submit(
        net::HttpJob{serial, request->url(), applicationInfo().name, connectTimeout_, totalTimeout_,
                     request->bodyCut()});
    Scheduler::shared().schedule(method(&HttpClient::tick), this, 0, false);
}

void HttpClient::tick(float) {
    deliverResponses();
}

void HttpClient::deliverResponses() {
    if (!worker_)
        return;
    // A response method may shut the client down, which releases it in the middle of this loop.
    const RefPtr<HttpClient> keepAlive(this);
    for (net::HttpResult& result : worker_->takeFinished()) {
        deliver(result);
        if (!worker_)
            return;  // a response method shut the client down
    }
    if (pending_.empty())
        Scheduler::shared().unschedule(method(&HttpClient::tick), this);
}

void HttpClient::deliver(net::HttpResult& result) {
    const auto found = pending_.find(result.serial);
    if (found == pending_.end())
        return;
    // Taken out of the map before anyone is called, since a listener or response method may send
    // or shut down and so change pending_.
    const RefPtr<HttpRequest> request = std::move(found->second);
    pending_.erase(found);
    const std::string shownUrl = net::urlForLogs(request->url());
    if (!result.succeeded)
        log("http: GET %s failed: %s", shownUrl.c_str(), result.errorText.c_str());
    listeners().notify(HttpEvent{HttpOp::Response, request->tag(), shownUrl, result.code, result.succeeded});

    // The request gives up its target here; the local reference keeps the target alive until its
    // method returns.
    const RefPtr<Ref> target = request->takeTarget();
    const RefPtr<HttpResponse> response(new HttpResponse(request.get(), result.code, result.succeeded,
                                                         std::move(result.errorText), std::move(result.body),
                                                         result.bodyCut));
    response->release();  // hands the reference of new over to the RefPtr
    if (target && request->responseMethod())
        (target.get()->*request->responseMethod())(this, response.get());
}

}  // namespace engine

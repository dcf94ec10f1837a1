#include <emscripten/fetch.h>

#include <cstring>
#include <string>
#include <utility>

#include "engine/net/http_client.h"
#include "net/http_worker.h"

namespace engine::net {

// Where the fetches leave their results; closed when the worker goes, so that late ones are dropped.
struct FetchInbox {
    bool open = true;
    std::vector<HttpResult> finished;
};

namespace {

// What a fetch in flight carries to its callbacks.
struct Flight {
    std::shared_ptr<FetchInbox> inbox;
    std::uint64_t serial = 0;
    std::size_t bodyCut = 0;
};

HttpResult resultOf(const emscripten_fetch_t& fetch, const Flight& flight, bool transferred) {
    HttpResult result;
    result.serial = flight.serial;
    result.code = fetch.status;
    if (!transferred) {
        result.errorText = fetch.statusText[0] != '\0' && fetch.status != 0
                               ? "HTTP status " + std::to_string(fetch.status)
                               : "the browser could not fetch it";
        return result;
    }
    std::size_t size = static_cast<std::size_t>(fetch.numBytes);
    if (flight.bodyCut != 0 && size > flight.bodyCut) {
        size = flight.bodyCut;
        result.bodyCut = true;
    } else if (flight.bodyCut == 0 && size > HttpClient::kBodyLimit) {
        result.errorText = "response body larger than 1 MiB";
        return result;
    }
    result.body.assign(fetch.data, size);
    if (result.code < 200 || result.code > 299) {
        result.errorText = "HTTP status " + std::to_string(result.code);
    } else {
        result.succeeded = true;
    }
    return result;
}

void landed(emscripten_fetch_t* fetch, bool transferred) {
    auto* flight = static_cast<Flight*>(fetch->userData);
    if (flight->inbox->open)
        flight->inbox->finished.push_back(resultOf(*fetch, *flight, transferred));
    delete flight;
    emscripten_fetch_close(fetch);
}

void succeeded(emscripten_fetch_t* fetch) {
    landed(fetch, true);
}

// The browser calls a 404 an error too; it has a status, so it is an answer.
void failed(emscripten_fetch_t* fetch) {
    landed(fetch, fetch->status != 0);
}

}  // namespace

HttpWorker::HttpWorker() : inbox_(std::make_shared<FetchInbox>()) {}

HttpWorker::~HttpWorker() {
    inbox_->open = false;
}

// The browser sends its own user agent and follows redirects itself.
void HttpWorker::submit(HttpJob job) {
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(job.totalTimeout.count());
    attributes.onsuccess = succeeded;
    attributes.onerror = failed;
    attributes.userData = new Flight{inbox_, job.serial, job.bodyCut};
    emscripten_fetch(&attributes, job.url.c_str());
}

std::vector<HttpResult> HttpWorker::takeFinished() {
    return std::exchange(inbox_->finished, {});
}

}  // namespace engine::net

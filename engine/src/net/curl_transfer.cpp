#include "net/curl_transfer.h"

#include "engine/net/http_client.h"
#include "net/curl_library.h"

namespace engine::net {
namespace {

constexpr int kPollMilliseconds = 1000;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

// What a transfer gathers as it runs.
struct Received {
    std::size_t cutAt = 0;  // keep this much and stop; 0: fail beyond the client's limit
    std::string body;
    bool overLimit = false;
    bool cut = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& received = *static_cast<Received*>(user);
    const std::size_t bytes = size * count;
    if (received.cutAt != 0 && received.body.size() + bytes > received.cutAt) {
        received.body.append(data, received.cutAt - received.body.size());
        received.cut = true;
        return 0;  // makes curl stop with a write error, which the cut turns into an answer
    }
    if (received.body.size() + bytes > HttpClient::kBodyLimit) {
        received.overLimit = true;
        return 0;  // makes curl stop with a write error
    }
    received.body.append(data, bytes);
    return bytes;
}

// The first option libcurl refuses, or CURLE_OK.
CURLcode configure(const CurlCalls& curl, CURL* easy, const HttpJob& job, Received& received,
                   char* errorBuffer) {
    CURLcode code = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK)
            code = curl.easySetopt(easy, option, value);
    };
    set(CURLOPT_ERRORBUFFER, errorBuffer);
    set(CURLOPT_URL, job.url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(job.totalTimeout.count()));
    if (job.bodyCut == 0)
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::kBodyLimit));
    set(CURLOPT_NOSIGNAL, 1L);
    if (!job.userAgent.empty())
        set(CURLOPT_USERAGENT, job.userAgent.c_str());
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, &received);
    return code;
}

HttpResult failure(const HttpJob& job, const std::string& why) {
    HttpResult result;
    result.serial = job.serial;
    result.errorText = why;
    return result;
}

std::string describe(const CurlCalls& curl, CURLcode code, const Received& received,
                     const char* errorBuffer) {
    if (received.overLimit || code == CURLE_FILESIZE_EXCEEDED)
        return "response body larger than 1 MiB";
    if (errorBuffer[0] != '\0')
        return errorBuffer;
    return curl.easyStrerror(code);
}

HttpResult finish(const CurlCalls& curl, const HttpJob& job, CURL* easy, CURLcode code, Received& received,
                  const char* errorBuffer) {
    HttpResult result;
    result.serial = job.serial;
    curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &result.code);
    // A body cut where the request asked is a whole answer.
    if (code == CURLE_WRITE_ERROR && received.cut)
        code = CURLE_OK;
    result.bodyCut = received.cut;
    if (code != CURLE_OK) {
        result.errorText = describe(curl, code, received, errorBuffer);
    } else if (result.code < 200 || result.code > 299) {
        result.errorText = "HTTP status " + std::to_string(result.code);
    } else {
        result.succeeded = true;
    }
    if (!received.overLimit)
        result.body = std::move(received.body);
    return result;
}

// Drives the transfer until it ends, `stop` becomes true or libcurl cannot carry on.
HttpResult run(const CurlCalls& curl, CURLM* multi, const HttpJob& job, CURL* easy, Received& received,
               const char* errorBuffer, const std::atomic<bool>& stop) {
    int running = 1;
    while (running > 0 && !stop) {
        CURLMcode step = curl.multiPerform(multi, &running);
        if (step == CURLM_OK && running > 0)
            step = curl.multiPoll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        if (step != CURLM_OK)
            return failure(job, std::string("the transfer broke off: ") + curl.multiStrerror(step));
    }
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;  // what is left when the worker stopped first
    int remaining = 0;
    while (CURLMsg* message = curl.multiInfoRead(multi, &remaining)) {
        if (message->msg == CURLMSG_DONE)
            code = message->data.result;
    }
    return finish(curl, job, easy, code, received, errorBuffer);
}

}  // namespace

// Made on the thread that makes the client (the main thread, at the first request), which loads libcurl
// then: libcurl's global set-up is not thread-safe on every build, and what it sets up is the main thread's.
CurlTransfer::CurlTransfer() : curl_(curlCalls(why_)), multi_(curl_ ? curl_->multiInit() : nullptr) {}

CurlTransfer::~CurlTransfer() {
    if (multi_)
        curl_->multiCleanup(multi_);
}

void CurlTransfer::wake() {
    if (multi_)
        curl_->multiWakeup(multi_);
}

HttpResult CurlTransfer::get(const HttpJob& job, const std::atomic<bool>& stop) {
    if (!curl_)
        return failure(job, "cannot start the transfer: " + why_);
    if (!multi_)
        return failure(job, "cannot start the transfer: libcurl could not make its multi handle");
    CURL* easy = curl_->easyInit();
    if (!easy)
        return failure(job, "cannot start the transfer: libcurl could not make a handle");
    Received received;
    received.cutAt = job.bodyCut;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResult result;
    if (const CURLcode refused = configure(*curl_, easy, job, received, errorBuffer); refused != CURLE_OK) {
        result = failure(job, std::string("cannot start the transfer: ") + curl_->easyStrerror(refused));
    } else if (const CURLMcode added = curl_->multiAddHandle(multi_, easy); added != CURLM_OK) {
        result = failure(job, std::string("cannot start the transfer: ") + curl_->multiStrerror(added));
    } else {
        result = run(*curl_, multi_, job, easy, received, errorBuffer, stop);
        curl_->multiRemoveHandle(multi_, easy);
    }
    curl_->easyCleanup(easy);
    return result;
}

}  // namespace engine::net

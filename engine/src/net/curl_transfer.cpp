#include "net/curl_transfer.h"

#include "engine/net/http_client.h"

namespace engine::net {
namespace {

constexpr int kPollMilliseconds = 1000;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

// What a transfer gathers as it runs.
struct Received {
    std::string body;
    bool overLimit = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& received = *static_cast<Received*>(user);
    const std::size_t bytes = size * count;
    if (received.body.size() + bytes > HttpClient::kBodyLimit) {
        received.overLimit = true;
        return 0;  // makes curl stop with a write error
    }
    received.body.append(data, bytes);
    return bytes;
}

void configure(CURL* easy, const HttpJob& job, Received& received, char* errorBuffer) {
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(job.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::kBodyLimit));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (!job.userAgent.empty())
        curl_easy_setopt(easy, CURLOPT_USERAGENT, job.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
}

std::string describe(CURLcode code, const Received& received, const char* errorBuffer) {
    if (received.overLimit || code == CURLE_FILESIZE_EXCEEDED)
        return "response body larger than 1 MiB";
    if (errorBuffer[0] != '\0')
        return errorBuffer;
    return curl_easy_strerror(code);
}

HttpResult finish(const HttpJob& job, CURL* easy, CURLcode code, Received& received,
                  const char* errorBuffer) {
    HttpResult result;
    result.serial = job.serial;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.code);
    if (code != CURLE_OK) {
        result.errorText = describe(code, received, errorBuffer);
    } else if (result.code < 200 || result.code > 299) {
        result.errorText = "HTTP status " + std::to_string(result.code);
    } else {
        result.succeeded = true;
    }
    if (!received.overLimit)
        result.body = std::move(received.body);
    return result;
}

}  // namespace

// libcurl's global set-up is not thread-safe on every build; do it once, before the first handle.
CURLM* newMultiHandle() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
    return curl_multi_init();
}

CurlTransfer::CurlTransfer() : multi_(newMultiHandle()) {}

CurlTransfer::~CurlTransfer() {
    curl_multi_cleanup(multi_);
}

void CurlTransfer::wake() {
    curl_multi_wakeup(multi_);
}

HttpResult CurlTransfer::get(const HttpJob& job, const std::atomic<bool>& stop) {
    CURL* easy = curl_easy_init();
    Received received;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    configure(easy, job, received, errorBuffer);
    curl_multi_add_handle(multi_, easy);

    int running = 1;
    while (running > 0 && !stop) {
        curl_multi_perform(multi_, &running);
        if (running > 0)
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;  // what is left when the worker stopped first
    int remaining = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        if (message->msg == CURLMSG_DONE)
            code = message->data.result;
    }
    HttpResult result = finish(job, easy, code, received, errorBuffer);
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    return result;
}

}  // namespace engine::net

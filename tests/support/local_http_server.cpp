/*
 * Answers HTTP requests on a loopback socket from a thread of its own. serve accepts a client,
 * handle reads its request head, picks the reply for the path and sends it, and the connection is
 * closed before the next client is accepted. The test's thread and the server's share the routes
 * and the latest request's details under mutex_, and the flags and the counter as atomics. Waits
 * on a socket are cut into short polls, so that the thread notices stopping_ and the destructor
 * can join it.
 */
#include "local_http_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace testing_support {
namespace {

// The longest single poll, and so about how long a waiting thread takes to notice stopping_ or
// released_.
constexpr int kPollMilliseconds = 10;
// Checked before each read, so a head can pass it by up to one 4096-byte buffer before it is given
// up.
constexpr std::size_t kLargestRequest = 64 * 1024;

// Statuses other than 200 and 404 get the placeholder phrase "Status"; the number is what counts
// to a client.
std::string statusLine(int status) {
    const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Status";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
}

std::string response(int status, const std::string& body) {
    return statusLine(status) + "Content-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The target of the request line "GET /path HTTP/1.1".
std::string requestTarget(const std::string& head) {
    // For "GET /a?b=1 HTTP/1.1" the target starts at 4 and the next space is at 10, which gives
    // "/a?b=1".
    const std::size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

// The value of the header `lowerName` (whose name is matched in any case), without the spaces around it.
std::optional<std::string> headerValue(const std::string& head, const std::string& lowerName) {
    // The head must hold the blank line, as readRequest ensures. The last header's line ends at
    // `end`, so the step after it goes past `end` and stops the loop.
    const std::size_t end = head.find("\r\n\r\n");
    for (std::size_t line = head.find("\r\n") + 2; line < end; line = head.find("\r\n", line) + 2) {
        const std::size_t colon = head.find(':', line);
        const std::size_t lineEnd = head.find("\r\n", line);
        // The colon found belongs to a later line, or there is none (npos), so this line is no
        // header.
        if (colon > lineEnd)
            continue;
        std::string name = head.substr(line, colon - line);
        // The lambda takes unsigned char because tolower is undefined for negative char values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (name != lowerName)
            continue;
        // With an empty value the forward search stops at the '\r' and the backward one at the
        // colon, so first > last, and the result is an empty string and not nullopt.
        const std::size_t first = head.find_first_not_of(' ', colon + 1);
        const std::size_t last = head.find_last_not_of(' ', lineEnd - 1);
        return first > last ? std::string() : head.substr(first, last - first + 1);
    }
    return std::nullopt;
}

int listenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Zeroed, so the port is 0 and the kernel picks a free one; getsockname then reads back which.
    // Test programs running side by side thus do not fight over a port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "the test server cannot listen on 127.0.0.1";
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

LocalHttpServer::Reply LocalHttpServer::Reply::withStatus(int status, std::string body) {
    return Reply{Kind::Status, status, std::move(body), 0};
}
LocalHttpServer::Reply LocalHttpServer::Reply::raw(std::string bytes) {
    return Reply{Kind::Raw, 0, std::move(bytes), 0};
}
LocalHttpServer::Reply LocalHttpServer::Reply::stall() {
    return Reply{Kind::Stall, 200, "late", 0};
}
LocalHttpServer::Reply LocalHttpServer::Reply::large(std::size_t size) {
    // Only the length is kept; sendLarge makes the bytes as it sends them.
    return Reply{Kind::Large, 200, {}, size};
}

LocalHttpServer::LocalHttpServer() : listener_(listenOnLoopback(port_)), thread_([this] { serve(); }) {}

// The thread must have ended before the listener closes, or it could poll a closed descriptor, or
// one whose number has been reused.
LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

// `path` has no query, since handle cuts it off before the lookup. A second call for the same path
// replaces the reply.
void LocalHttpServer::route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

std::string LocalHttpServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

// Nothing resets the flag, so stalled requests that come later are answered at once.
void LocalHttpServer::releaseStalled() {
    released_ = true;
}

std::optional<std::string> LocalHttpServer::lastUserAgent() const {
    std::lock_guard lock(mutex_);
    return lastUserAgent_;
}

std::string LocalHttpServer::lastTarget() const {
    std::lock_guard lock(mutex_);
    return lastTarget_;
}

// Listens for a moment to have the kernel choose a free port, then closes it, so that connecting
// there is refused.
int LocalHttpServer::refusedPort() {
    int port = 0;
    close(listenOnLoopback(port));
    return port;
}

// poll also reports errors and hang-ups as ready, so true does not promise data: the recv or send
// that follows finds out. A timeout or an interrupted poll goes round again.
bool LocalHttpServer::waitFor(int fd, short events) const {
    while (!stopping_) {
        pollfd entry{fd, events, 0};
        if (poll(&entry, 1, kPollMilliseconds) > 0)
            return true;
    }
    return false;
}

void LocalHttpServer::serve() {
    while (waitFor(listener_, POLLIN)) {
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // The client may be gone again between the poll and the accept; the server just waits for
        // the next one.
        if (client < 0)
            continue;
        handle(client);
        close(client);
    }
}

void LocalHttpServer::handle(int client) {
    std::string head;
    // A request that breaks off is neither counted nor remembered.
    if (!readRequest(client, head))
        return;
    const std::string target = requestTarget(head);
    ++requests_;
    Reply reply = Reply::withStatus(404, "no such page");
    {
        // The reply is copied under the lock and sent after it is released, so a stalled or slow
        // client does not block route() or the getters in the test's thread.
        std::lock_guard lock(mutex_);
        lastTarget_ = target;
        lastUserAgent_ = headerValue(head, "user-agent");
        const std::string path = target.substr(0, target.find('?'));
        if (const auto found = routes_.find(path); found != routes_.end())
            reply = found->second;
    }
    switch (reply.kind) {
        case Reply::Kind::Status:
            sendAll(client, response(reply.status, reply.bytes));
            break;
        case Reply::Kind::Raw:
            sendAll(client, reply.bytes);
            break;
        case Reply::Kind::Stall:
            stall(client);
            break;
        case Reply::Kind::Large:
            sendLarge(client, reply.size);
            break;
    }
}

// Reads in pieces until the blank line has arrived. Body bytes that come in the same piece stay in
// `request`; no more are read.
bool LocalHttpServer::readRequest(int client, std::string& request) {
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (request.size() > kLargestRequest || !waitFor(client, POLLIN))
            return false;
        const ssize_t received = recv(client, buffer, sizeof buffer, 0);
        // Zero means that the client closed the connection, a negative value an error.
        if (received <= 0)
            return false;
        request.append(buffer, static_cast<std::size_t>(received));
    }
    return true;
}

bool LocalHttpServer::sendAll(int client, const std::string& bytes) const {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!waitFor(client, POLLOUT))
            return false;
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client's
        // hang-up into an error return; otherwise SIGPIPE would end the test program.
        const ssize_t written = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

void LocalHttpServer::sendLarge(int client, std::size_t size) const {
    std::string head = statusLine(200) + "Content-Length: " + std::to_string(size) + "\r\n\r\n";
    if (!sendAll(client, head))
        return;
    const std::string chunk(64 * 1024, 'x');
    // The last chunk is cut to what remains: a size of 100000 goes out as 65536 and then 34464
    // bytes.
    for (std::size_t sent = 0; sent < size; sent += chunk.size()) {
        if (!sendAll(client, chunk.substr(0, std::min(chunk.size(), size - sent))))
            return;
    }
}

// Holds the connection open, answering nothing, until the client hangs up or the test releases it.
void LocalHttpServer::stall(int client) {
    char buffer[256];
    while (!released_) {
        pollfd entry{client, POLLIN, 0};
        if (stopping_)
            return;
        // Whatever the client still sends is read and dropped; only a closed or failed connection
        // ends the wait here.
        if (poll(&entry, 1, kPollMilliseconds) > 0 && recv(client, buffer, sizeof buffer, 0) <= 0)
            return;
    }
    sendAll(client, response(200, "late"));
}

}  // namespace testing_support

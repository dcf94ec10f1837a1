#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace testing_support {

// A small real HTTP server on 127.0.0.1 for the HTTP client's tests. It serves one connection at a time on
// its own thread and answers each path with a reply set up by the test; other paths get 404.
class LocalHttpServer {
  public:
    struct Reply {
        enum class Kind { Status, Raw, Stall, Large };
        Kind kind = Kind::Status;
        int status = 200;
        std::string bytes;
        std::size_t size = 0;

        // A whole response with this status and body.
        static Reply withStatus(int status, std::string body);
        // These bytes as they stand, then the connection closes.
        static Reply raw(std::string bytes);
        // Reads the request and answers nothing until the client gives up or releaseStalled() is called,
        // after which it answers 200 "late".
        static Reply stall();
        // A 200 response with a body of `size` bytes.
        static Reply large(std::size_t size);
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void route(const std::string& path, Reply reply);
    // "http://127.0.0.1:<port>" followed by the path and query.
    std::string url(const std::string& target) const;
    void releaseStalled();
    int requestCount() const { return requests_.load(); }
    // The request target (path and query) of the latest request.
    std::string lastTarget() const;
    // The User-Agent header of the latest request; none when it sent none.
    std::optional<std::string> lastUserAgent() const;

    // A port on 127.0.0.1 that nothing listens on.
    static int refusedPort();

  private:
    void serve();
    void handle(int client);
    // The request line and headers, up to the blank line; false when the client stops first.
    bool readRequest(int client, std::string& head);
    // Waits until fd can be read or written; false when the server stops first.
    bool waitFor(int fd, short events) const;
    bool sendAll(int client, const std::string& bytes) const;
    void sendLarge(int client, std::size_t size) const;
    void stall(int client);

    int port_ = 0;  // before listener_, which sets it
    int listener_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> released_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::string lastTarget_;
    std::optional<std::string> lastUserAgent_;
    std::thread thread_;  // last: it starts serving once everything else is in place
};

}  // namespace testing_support

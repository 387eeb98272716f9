#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the web request tests. Each
// connection gets one reply and is closed. It stops on destruction, or by
// itself after kLifetime, and never serves more than kMaxConnections.
//
//   POST /echo          the body back; X-Echo-Token / X-Echo-Content-Type
//   GET  /missing       404 with a body
//   GET  /slow?ms=N     answers after N ms (at most 5 s)
//   GET  /binary        bytes 0..255 twice; X-Seen-Accept
//   GET  /redirect      302 to /hello
//   GET  /loop          302 to itself
//   GET  /redirect-away 302 to SetRedirectTarget's address
//   GET  /stall         Content-Length 4000, sends 1000 bytes, then holds
//   GET  /endless       a body without end and without a length
//   GET  /endless-sized the same, announced as a terabyte
//   GET  /endless-headers header lines without end
//   GET  anything else  200 "GET <target>"; X-Test-Header: yes

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::test {

class TestHttpServer {
public:
    static constexpr std::chrono::seconds kLifetime{30};
    static constexpr int kMaxConnections = 400;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    bool Listening() const { return listenFd_ >= 0; }
    int Port() const { return port_; }
    std::string Url(std::string_view path) const;
    void SetRedirectTarget(std::string location);
    int RequestsSeen() const { return requestsSeen_.load(); }
    // Bytes the endless replies got into the socket, over all connections.
    long long BytesStreamed() const { return bytesStreamed_.load(); }
    void Stop();

    // A loopback port with nothing listening on it.
    static int ClosedPort();

private:
    struct Request {
        std::string method;
        std::string target;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::string Header(std::string_view name) const;
    };

    void AcceptLoop();
    void Serve(int fd);
    bool ReadRequest(int fd, Request& request);
    void Reply(int fd, const Request& request);
    bool SendAll(int fd, std::string_view data);
    // Sleeps in small steps until the time is up, the client hangs up or the
    // server stops.
    void Hold(int fd, std::chrono::milliseconds duration);
    // Sends `unit` over and over until the client hangs up or the server stops.
    void Stream(int fd, std::string_view unit);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requestsSeen_{0};
    std::atomic<long long> bytesStreamed_{0};
    std::mutex mutex_;
    std::string redirectTarget_;
    std::vector<std::thread> connections_;
    std::thread acceptThread_;
};

}  // namespace engine::test

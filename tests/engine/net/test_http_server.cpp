#include "engine/net/test_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace engine::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t kMaxRequestBytes = 4 * 1024 * 1024;

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); });
}

int BindLoopback() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int PortOf(int fd) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return 0;
    return ntohs(addr.sin_port);
}

std::string Response(int status, std::string_view reason, std::string_view body,
                     const std::vector<std::string>& extraHeaders = {}) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n";
    for (const auto& h : extraHeaders) out += h + "\r\n";
    out += "\r\n";
    out += body;
    return out;
}

}  // namespace

std::string TestHttpServer::Request::Header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (SameName(n, name)) return v;
    }
    return {};
}

TestHttpServer::TestHttpServer() {
    listenFd_ = BindLoopback();
    if (listenFd_ < 0) return;
    if (::listen(listenFd_, 64) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return;
    }
    port_ = PortOf(listenFd_);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer() { Stop(); }

void TestHttpServer::Stop() {
    stop_ = true;
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    for (auto& t : connections) t.join();
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
    }
}

std::string TestHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void TestHttpServer::SetRedirectTarget(std::string location) {
    std::lock_guard lock(mutex_);
    redirectTarget_ = std::move(location);
}

int TestHttpServer::ClosedPort() {
    int fd = BindLoopback();
    if (fd < 0) return 1;
    int port = PortOf(fd);
    ::close(fd);  // bound but never listened: connections are refused
    return port;
}

void TestHttpServer::AcceptLoop() {
    const auto deadline = Clock::now() + kLifetime;
    int accepted = 0;
    while (!stop_ && Clock::now() < deadline && accepted < kMaxConnections) {
        pollfd pfd{listenFd_, POLLIN, 0};
        if (::poll(&pfd, 1, 20) <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        ++accepted;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] {
            Serve(fd);
            ::close(fd);
        });
    }
}

void TestHttpServer::Serve(int fd) {
    Request request;
    if (!ReadRequest(fd, request)) return;
    ++requestsSeen_;
    Reply(fd, request);
    ::shutdown(fd, SHUT_WR);
}

bool TestHttpServer::ReadRequest(int fd, Request& request) {
    const auto deadline = Clock::now() + 3s;
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    char buffer[16384];
    while (!stop_ && Clock::now() < deadline && data.size() < kMaxRequestBytes) {
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 20) <= 0) continue;
        ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(got));
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::string_view head(data.data(), headerEnd);
            std::size_t lineEnd = head.find("\r\n");
            std::string_view first = head.substr(0, lineEnd);
            std::size_t sp1 = first.find(' ');
            std::size_t sp2 = first.find(' ', sp1 + 1);
            if (sp1 == std::string_view::npos || sp2 == std::string_view::npos) return false;
            request.method = std::string(first.substr(0, sp1));
            request.target = std::string(first.substr(sp1 + 1, sp2 - sp1 - 1));
            while (lineEnd != std::string_view::npos) {
                std::size_t start = lineEnd + 2;
                lineEnd = head.find("\r\n", start);
                std::string_view line = head.substr(start, lineEnd == std::string_view::npos ? head.npos : lineEnd - start);
                std::size_t colon = line.find(':');
                if (colon == std::string_view::npos) continue;
                std::string_view value = line.substr(colon + 1);
                while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
                request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
            }
            contentLength = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
        }
    }
    if (headerEnd == std::string::npos || data.size() < headerEnd + 4 + contentLength) return false;
    request.body = data.substr(headerEnd + 4, contentLength);
    return true;
}

bool TestHttpServer::SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void TestHttpServer::Hold(int fd, std::chrono::milliseconds duration) {
    const auto until = Clock::now() + std::min<std::chrono::milliseconds>(duration, 5s);
    while (!stop_ && Clock::now() < until) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 5) > 0) {
            char byte;
            if (::recv(fd, &byte, 1, MSG_PEEK) <= 0) return;  // client hung up
        }
    }
}

void TestHttpServer::Stream(int fd, std::string_view unit) {
    std::size_t offset = 0;
    while (!stop_) {
        pollfd pfd{fd, POLLOUT, 0};
        if (::poll(&pfd, 1, 20) <= 0) continue;
        if (pfd.revents & (POLLERR | POLLHUP)) return;
        ssize_t sent = ::send(fd, unit.data() + offset, unit.size() - offset, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (sent <= 0) return;
        bytesStreamed_ += sent;
        offset = (offset + static_cast<std::size_t>(sent)) % unit.size();
    }
}

void TestHttpServer::Reply(int fd, const Request& request) {
    std::string_view target = request.target;
    std::string_view path = target.substr(0, target.find('?'));
    if (request.method == "POST" && path == "/echo") {
        SendAll(fd, Response(200, "OK", request.body,
                             {"X-Echo-Token: " + request.Header("X-Token"),
                              "X-Echo-Content-Type: " + request.Header("Content-Type")}));
    } else if (path == "/missing") {
        SendAll(fd, Response(404, "Not Found", "no such page"));
    } else if (path == "/slow") {
        std::size_t eq = target.find("ms=");
        long ms = eq == std::string_view::npos ? 1000 : std::strtol(target.data() + eq + 3, nullptr, 10);
        Hold(fd, std::chrono::milliseconds(ms));
        SendAll(fd, Response(200, "OK", "slow"));
    } else if (path == "/binary") {
        std::string body;
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 256; ++i) body.push_back(static_cast<char>(i));
        }
        SendAll(fd, Response(200, "OK", body,
                             {"Content-Type: application/octet-stream", "X-Seen-Accept: " + request.Header("Accept")}));
    } else if (path == "/redirect") {
        SendAll(fd, Response(302, "Found", "", {"Location: /hello"}));
    } else if (path == "/loop") {
        SendAll(fd, Response(302, "Found", "", {"Location: /loop"}));
    } else if (path == "/redirect-away") {
        std::string location;
        {
            std::lock_guard lock(mutex_);
            location = redirectTarget_;
        }
        SendAll(fd, Response(302, "Found", "", {"Location: " + location}));
    } else if (path == "/endless" || path == "/endless-sized") {
        std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (path == "/endless-sized") head += "Content-Length: 1000000000000\r\n";
        if (SendAll(fd, head + "\r\n")) Stream(fd, std::string(64 * 1024, 'z'));
    } else if (path == "/endless-headers") {
        if (SendAll(fd, "HTTP/1.1 200 OK\r\n")) Stream(fd, "X-Filler: " + std::string(1000, 'h') + "\r\n");
    } else if (path == "/stall") {
        std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 4000\r\nConnection: close\r\n\r\n";
        if (SendAll(fd, head + std::string(1000, 'x'))) Hold(fd, 5s);
    } else {
        SendAll(fd, Response(200, "OK", request.method + " " + request.target,
                             {"Content-Type: text/plain", "X-Test-Header: yes"}));
    }
}

}  // namespace engine::test

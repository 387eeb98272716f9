#include "support/test_server.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

#include "data/base64.h"
#include "support/reply_encipher.h"

namespace testsupport {
namespace {

constexpr size_t kTooLargeBytes = 2 * 1024 * 1024;

std::string Envelope(nlohmann::ordered_json envelope) { return envelope.dump(); }

}  // namespace

TestServer::TestServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Post(R"(/api/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        {
            std::lock_guard lock(mutex_);
            seen_.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body});
        }
        if (answer_ == Answer::NeverFinishes) {
            response.set_content_provider(
                1000, "application/json", [this](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset == 0) sink.write("{\"code\":0,", 10);
                    // Hold until the client gives up or the server stops.
                    while (!stopping_ && sink.is_writable())
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    return false;
                });
            return;
        }
        if (answer_ == Answer::Redirect) {
            response.set_redirect(kRedirectTarget, 302);
            return;
        }
        int status = 200;
        std::string body = Reply(name, status);
        response.status = status;
        response.set_content(body, "application/json");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server could not bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be missed and the loop never end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestServer::~TestServer() {
    stopping_ = true;
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string TestServer::BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api/"; }

void TestServer::SetPayload(const std::string& requestName, nlohmann::ordered_json payload) {
    std::lock_guard lock(mutex_);
    payloads_[requestName] = std::move(payload);
}

std::vector<TestServer::Seen> TestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

std::string TestServer::Reply(const std::string& requestName, int& status) {
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    {
        std::lock_guard lock(mutex_);
        if (auto it = payloads_.find(requestName); it != payloads_.end()) payload = it->second;
    }
    const std::string data = Encipher(payload.dump());
    switch (answer_.load()) {
        case Answer::Valid: break;
        case Answer::NotFound: status = 404; return "no such thing";
        case Answer::EmptyBody: return "";
        case Answer::CapitalSuccess: return Envelope({{"code", 0}, {"msg", "Success"}, {"data", data}});
        case Answer::NonZeroCode: return Envelope({{"code", 1}, {"msg", "success"}, {"data", data}});
        case Answer::MissingCode: return Envelope({{"msg", "success"}, {"data", data}});
        case Answer::BadBase64: return Envelope({{"code", 0}, {"msg", "success"}, {"data", "%%not*base64%%"}});
        case Answer::ShortCipher:
            return Envelope({{"code", 0}, {"msg", "success"}, {"data", Base64::Encode(std::string(20, 'A'))}});
        case Answer::BadPadding: {
            // One whole block whose last plain byte, 0, is no PKCS7 padding.
            const std::string block = std::string(15, 'x') + '\0';
            return Envelope({{"code", 0}, {"msg", "success"}, {"data", Encipher(block, kKey, false)}});
        }
        case Answer::NullPayload: return Envelope({{"code", 0}, {"msg", "success"}, {"data", Encipher("null")}});
        case Answer::NeverFinishes:
        case Answer::Redirect: break;
        case Answer::TooLarge: return std::string(kTooLargeBytes, ' ');
    }
    return Envelope({{"code", 0}, {"msg", "success"}, {"data", data}});
}

std::string TestServer::Encipher(const std::string& plain, const std::string& key, bool pad) {
    return EncipherReply(plain, key, pad);
}

}  // namespace testsupport

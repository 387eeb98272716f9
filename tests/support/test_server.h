#pragma once
// A game server of our own for the server tests: 127.0.0.1 on a free port,
// speaking the game's protocol with a test key (never a real one). Every
// request name answers with the payload set for it, in the way the chosen
// Answer says; the requests it saw are kept for the test to look at.
//
//   testsupport::TestServer server;
//   server.SetPayload("getAdId", {{"ironsoure", {{"app_key", "k"}}}});
//   ServerApiConfig::SetBaseAddress(server.BaseAddress());

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}

namespace testsupport {

class TestServer {
public:
    // 16 letters and digits, the tests' own.
    static constexpr const char* kKey = "TestOnlyKey0123x";
    // Where the redirect answer points: with a password that no log may show.
    static constexpr const char* kRedirectTarget = "https://mirror:hunter2-never-logged@mirror.example/api/getAdId";

    enum class Answer {
        Valid,           // code 0, "success", the payload enciphered
        NotFound,        // HTTP 404 with the body "no such thing"
        EmptyBody,       // 200 and nothing
        CapitalSuccess,  // "Success" in place of "success"
        NonZeroCode,     // code 1
        MissingCode,     // no code member at all
        BadBase64,       // data that is not Base64
        ShortCipher,     // 20 bytes: not whole blocks
        BadPadding,      // whole blocks whose padding is wrong
        NullPayload,     // deciphers to the text null
        NeverFinishes,   // announces a body, sends part, then holds
        TooLarge,        // a body of 2 MiB
        Redirect,        // 302 to kRedirectTarget, no body
    };

    struct Seen {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>/api/"
    std::string BaseAddress() const;

    void SetAnswer(Answer answer) { answer_ = answer; }
    void SetPayload(const std::string& requestName, nlohmann::ordered_json payload);
    std::vector<Seen> Requests() const;

    // AES-128-ECB with PKCS7 padding, then Base64, as the server enciphers.
    // Without padding the plain text must be whole blocks.
    static std::string Encipher(const std::string& plain, const std::string& key = kKey, bool pad = true);

private:
    std::string Reply(const std::string& requestName, int& status);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<Answer> answer_{Answer::Valid};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, nlohmann::ordered_json> payloads_;
    std::vector<Seen> seen_;
};

}  // namespace testsupport

/*
 * Runs the HTTP connector against a real server in the test process and collects what comes back.
 * SetUp writes the test server's key and address into settings shared by the whole process, then
 * builds the bus, the connector and the listener; TearDown undoes this, so tests stay independent.
 * Replies arrive while frames run, so a test sends a request, calls StepUntil or StepUntilCalls,
 * and then reads the recorded calls.
 */
#pragma once
// A fresh world with the game's own test server, the event bus and an HTTP
// connector with short limits, and a listener that records its calls.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "foundation/game_event_manager.h"
#include "services/http_connector.h"
#include "services/http_listener.h"
#include "services/server_api_config.h"
#include "services/server_message_models.h"
#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace servicestest {

class RecordingListener : public engine::Component, public IHttpListener {
    ENGINE_COMPONENT(RecordingListener)

public:
    // One callback of either kind. A success keeps code 0 and a failure keeps data empty, so
    // succeeded is what tells them apart.
    struct Call {
        int messageId = 0;
        bool succeeded = false;
        int code = 0;
        ServerDictionary data;
    };
    void OnMessage(int messageId, const ServerDictionary& data) override {
        calls.push_back({messageId, true, 0, data});
    }
    void OnErrorMessage(int messageId, int code) override { calls.push_back({messageId, false, code, {}}); }

    std::vector<Call> calls;
};

class ServerTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() {
        // Loopback only: a proxy from the environment must not see test traffic.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            ::unsetenv(name);
    }

    // The base class goes first, since the objects need its world. server_ is a member and so
    // already exists here, with its address known.
    void SetUp() override {
        EngineTest::SetUp();
        // Kept so that a test may change the platform name freely; TearDown puts it back.
        platform_ = engine::Application::PlatformName();
        ServerMessageModels::RESPONSE_DATA_KEY = testsupport::TestServer::kKey;
        ServerApiConfig::SetBaseAddress(server_.BaseAddress());
        engine::GameObject::Create("bus")->AddComponent<GameEventManager>();
        connector_ = engine::GameObject::Create("connector")->AddComponent<HttpConnector>();
        // Short limits let a test see a timeout well within StepUntil's default of five seconds.
        connector_->connectTimeoutSeconds = 1.0;
        connector_->totalTimeoutSeconds = 0.5;
        listener_ = engine::GameObject::Create("listener")->AddComponent<RecordingListener>();
    }

    // The world goes before the settings are reset, and server_ lives until the fixture itself is
    // destroyed. The key has to end up empty, as the cipher test checks that it starts so.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetPlatformName(platform_);
        ServerMessageModels::RESPONSE_DATA_KEY.clear();
        ServerApiConfig::SetBaseAddress("");
    }

    // Frames, with the worker given time between them, until `done` holds.
    template <class Predicate>
    bool StepUntil(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The predicate is asked first, so no frame runs if it already holds.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a predicate fulfilled by the last frame counts even when the time is
        // up.
        return done();
    }
    // At least count, because one frame may bring several calls. A test that needs an exact number
    // has to check the size itself.
    bool StepUntilCalls(size_t count) { return StepUntil([&] { return listener_->calls.size() >= count; }); }

    // Log lines at warning level or above.
    int Complaints() const {
        return log_.Count(engine::LogLevel::Warning) + log_.Count(engine::LogLevel::Error);
    }

    testsupport::TestServer server_;
    HttpConnector* connector_ = nullptr;
    RecordingListener* listener_ = nullptr;

private:
    std::string platform_;
};

}  // namespace servicestest

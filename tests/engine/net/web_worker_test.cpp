/*
 * Runs WebRequest against the fixture's local server and watches state, progress and callbacks
 * from the test thread. Send starts a transfer, and its end becomes visible once that thread pumps
 * MainThreadDispatcher, so the tests either pump until a condition holds or hold the pump back to
 * show that nothing has changed yet. Callbacks write into locals captured by reference, which
 * therefore have to live until the request has ended.
 */
#include "engine/net/web_worker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/web_test_fixture.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;
using State = AsyncOperation::State;
using namespace std::chrono_literals;

using WebWorkerTest = WebTestFixture;

TEST_F(WebWorkerTest, CompletionArrivesOnlyThroughRunPendingOnTheCallingThread) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    std::thread::id callbackThread;
    int calls = 0;
    request->OnCompleted([&](AsyncOperation&) {
        callbackThread = std::this_thread::get_id();
        ++calls;
    });
    request->Send();

    // Let the worker finish the whole transfer without pumping.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (server_.RequestsSeen() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    // RequestsSeen tells that the server got the request, not that the reply is back, so this
    // pause gives the reply time to arrive and be queued.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(calls, 0);
    // Queued work shows that the request above is unfinished for want of a pump, not because the
    // transfer is slow.
    EXPECT_GT(MainThreadDispatcher::PendingCount(), 0u);

    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
}

TEST_F(WebWorkerTest, ProgressRisesWithArrivingBytesAndAbortStopsMidRequest) {
    // The server sends 1000 of 4000 promised bytes, then holds the line.
    auto request = WebRequest::Get(server_.Url("/stall"));
    std::vector<State> ends;
    request->OnCompleted([&](AsyncOperation& op) { ends.push_back(op.GetState()); });
    request->Send();
    EXPECT_EQ(request->Progress(), 0.0f);

    // 1000 of 4000 bytes is 0.25, where progress stays while the server holds the line; the upper
    // limit of 0.3 catches progress that runs ahead of the bytes.
    ASSERT_TRUE(PumpUntil([&] { return request->Progress() >= 0.25f; }));
    EXPECT_LT(request->Progress(), 0.3f);
    EXPECT_FALSE(request->IsDone());

    request->Abort();
    // Far below the default 30 s: the abort has to end the stalled transfer itself.
    ASSERT_TRUE(PumpUntilDone(*request, 2s));
    EXPECT_EQ(request->GetState(), State::Aborted);
    // Comparing the whole vector checks both the final state and that the callback ran once.
    EXPECT_EQ(ends, std::vector<State>{State::Aborted});
    EXPECT_THAT(request->Error(), HasSubstr("aborted"));
    EXPECT_TRUE(Warnings().empty());  // the caller chose this: not a failure

    request->Abort();  // ended already: no second completion
    MainThreadDispatcher::RunPending();
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(WebWorkerTest, AbortBeforeSendEndsItWithoutContactingTheServer) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    request->Abort();
    EXPECT_FALSE(request->IsDone());  // ends through the dispatcher like any other
    request->Send();                  // refused with a warning

    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->GetState(), State::Aborted);
    EXPECT_EQ(Warnings().size(), 1u);
    // Gives a request sent by mistake time to reach the server before the count is read.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server_.RequestsSeen(), 0);
}

TEST_F(WebWorkerTest, AbortAfterSuccessChangesNothing) {
    auto request = WebRequest::Get(server_.Url("/done"));
    request->Send();
    ASSERT_TRUE(PumpUntilDone(*request));
    request->Abort();
    MainThreadDispatcher::RunPending();
    EXPECT_EQ(request->GetState(), State::Succeeded);
    EXPECT_EQ(request->Text(), "GET /done");
}

TEST_F(WebWorkerTest, DroppedRequestStillRunsToItsCallback) {
    std::string body;
    // Running marks "no callback yet"; the pump below waits for it to be replaced.
    State end = State::Running;
    {
        auto request = WebRequest::Get(server_.Url("/orphan"));
        request->OnCompleted([&](AsyncOperation& op) {
            end = op.GetState();
            body = std::string(static_cast<WebRequest&>(op).Text());
        });
        // The test's handle ends with this block, before any pump, so the pending request must
        // stay alive without it. That is also why the callback copies the text out.
        request->Send();
    }
    ASSERT_TRUE(PumpUntil([&] { return end != State::Running; }));
    EXPECT_EQ(end, State::Succeeded);
    EXPECT_EQ(body, "GET /orphan");
}

TEST_F(WebWorkerTest, ManyConcurrentRequestsEachGetTheirOwnReply) {
    constexpr int kRequests = 64;
    std::vector<std::string> bodies(kRequests);
    int done = 0;
    for (int i = 0; i < kRequests; ++i) {
        // Every fourth one waits a little, so replies arrive out of order.
        std::string path = (i % 4 == 0 ? "/slow?ms=100&i=" : "/item/") + std::to_string(i);
        auto request = i % 2 ? WebRequest::Get(server_.Url(path))
                             : WebRequest::Post(server_.Url("/echo"), "body " + std::to_string(i), "text/plain");
        // The index is captured by value because the loop moves on before the callbacks run. They
        // run on the pumping thread, so the slots and the counter need no lock.
        request->OnCompleted([&, i](AsyncOperation& op) {
            auto& req = static_cast<WebRequest&>(op);
            bodies[i] = req.Succeeded() ? std::string(req.Text()) : "failed: " + req.Error();
            ++done;
        });
        request->Send();
    }
    ASSERT_TRUE(PumpUntil([&] { return done == kRequests; }, 10s));
    for (int i = 0; i < kRequests; ++i) {
        // Odd requests get their path back and even ones their posted body: 5 gives "GET /item/5",
        // 6 gives "body 6".
        std::string expected = i % 2 ? (i % 4 == 0 ? "slow" : "GET /item/" + std::to_string(i))
                                     : "body " + std::to_string(i);
        EXPECT_EQ(bodies[i], expected) << "request " << i;
    }
}

TEST_F(WebWorkerTest, ShutdownAbortsRequestsInFlightAndALaterSendStartsAgain) {
    auto stalled = WebRequest::Get(server_.Url("/stall"));
    auto slow = WebRequest::Get(server_.Url("/slow?ms=3000"));
    stalled->Send();
    slow->Send();
    // Both must have reached the server, or Shutdown might meet requests that are not yet in
    // flight.
    ASSERT_TRUE(PumpUntil([&] { return server_.RequestsSeen() == 2; }));

    WebRequest::Shutdown();
    EXPECT_FALSE(WebWorker::IsRunning());
    // One pump is enough: the aborted completions are already queued when Shutdown returns.
    MainThreadDispatcher::RunPending();
    EXPECT_EQ(stalled->GetState(), State::Aborted);
    EXPECT_EQ(slow->GetState(), State::Aborted);

    auto again = WebRequest::Get(server_.Url("/again"));
    again->Send();
    ASSERT_TRUE(PumpUntilDone(*again));
    EXPECT_EQ(again->Text(), "GET /again");
}

}  // namespace
}  // namespace engine::test

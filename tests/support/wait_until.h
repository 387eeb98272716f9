#pragma once
// Waiting for work on other threads: `turn` runs (the main thread's
// hand-overs, a frame, or nothing) with a 1 ms sleep after it until `done`,
// for at most `limit`. False when the limit passed first.

#include <chrono>
#include <thread>

namespace testsupport {

template <class Done, class Turn>
bool WaitUntil(Done done, Turn turn, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        turn();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport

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

// Frames until `done`, where a thread may be what it waits for: at least
// `minTurns` turns (a frame budget a quiet machine needs), and past them for
// as long as `limit` of the wall clock allows, since on a busy machine the
// thread may wait for a core while the frames run on. `turn` sleeps itself
// if the thread needs a moment.
template <class Done, class Turn>
bool TurnsUntil(Done done, Turn turn, long long minTurns,
                std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (long long i = 0; !done(); ++i) {
        if (i >= minTurns && std::chrono::steady_clock::now() > deadline) return false;
        turn();
    }
    return true;
}

// Turns until `done`, at most `turns`: for work the test drives itself (the
// stand-in services under DrivenServices) with no other thread taking part,
// so the count is exact whatever the machine's load.
template <class Done, class Turn>
bool StepsUntil(Done done, Turn turn, long long turns) {
    for (long long i = 0; i < turns && !done(); ++i) turn();
    return done();
}

}  // namespace testsupport

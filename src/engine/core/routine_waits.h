#pragma once
// The waits a routine can co_await for time and frames:
//
//   co_await engine::NextFrame();                 // the next frame's Update()
//   co_await engine::EndOfFrame();                // this frame's UpdateEndOfFrame()
//   co_await engine::WaitForSeconds(1.5f);        // scaled game time
//   co_await engine::WaitForSecondsRealtime(1);   // unscaled time
//   co_await engine::WaitUntil([&] { return loaded; });
//   co_await engine::WaitWhile([&] { return busy; });
// A condition that owns memory (captures a shared pointer or a string by
// value) goes in a named wait, `WaitUntil wait(...); co_await wait;`: GCC 12
// may destroy the temporaries of a co_await expression twice.
//
// A wait begun in frame N (engine::Time::FrameCount()) is never resumed by
// frame N's Update(), so every one of them takes at least one frame except
// EndOfFrame, which resumes at the end of the frame it was begun in (or of the
// next frame when begun during UpdateEndOfFrame() itself).
// Awaiting another routine or an AsyncOperation is declared in routine.h.

#include <coroutine>
#include <functional>

namespace engine {

namespace detail {
struct RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

// Marks the types a routine may co_await as they are.
struct RoutineWaitTag {};
}  // namespace detail

class NextFrame : public detail::RoutineWaitTag {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoroutine routine) const;
    void await_resume() const noexcept {}
};

class EndOfFrame : public detail::RoutineWaitTag {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoroutine routine) const;
    void await_resume() const noexcept {}
};

// Resumes in the first Update() whose Time::TotalTime() has reached the time
// at the wait plus the seconds. Zero behaves like NextFrame; a time scale of 0
// holds it until the scale is raised again.
class WaitForSeconds : public detail::RoutineWaitTag {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoroutine routine) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// Like WaitForSeconds on Time::UnscaledTime(): pauses do not hold it.
class WaitForSecondsRealtime : public detail::RoutineWaitTag {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoroutine routine) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// The condition is checked once per frame in Update(), from the frame after
// the wait on; it lives in the routine's frame while the routine waits.
class WaitUntil : public detail::RoutineWaitTag {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineCoroutine routine) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

class WaitWhile : public detail::RoutineWaitTag {
public:
    explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineCoroutine routine) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

}  // namespace engine

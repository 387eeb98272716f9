#pragma once
// Real X11 video for the window tests: the test environment asks every
// test for SDL's dummy driver, so a window test switches to x11 while it
// runs and back afterwards. Without a display it reports why, for a skip.

#include <optional>
#include <string>

namespace testsupport {

class X11Video {
public:
    X11Video() = default;
    X11Video(const X11Video&) = delete;
    X11Video& operator=(const X11Video&) = delete;
    ~X11Video() { Stop(); }

    // Empty when x11 video runs; otherwise the reason it cannot.
    std::string Start();
    void Stop();

private:
    std::optional<std::string> savedDriver_;
    bool started_ = false;
};

}  // namespace testsupport

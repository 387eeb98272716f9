#pragma once
// QuitSignals: the signals that ask a program to end (Ctrl-C, a closing
// terminal, a session's end: SIGINT, SIGHUP, SIGTERM) are caught while the
// frame loop runs and read by it as a quit, so the way out saves as a
// closed window does.

namespace engine {

class QuitSignals {
public:
    // Catches them from now on; Restore puts back what was there before.
    static void Install();
    static void Restore();
    // One of them came since Install.
    static bool Received();
};

}  // namespace engine

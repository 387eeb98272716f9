#include "engine/app/quit_signals.h"

#include <signal.h>

#include <array>
#include <atomic>

namespace engine {
namespace {

constexpr std::array kQuitSignals = {SIGINT, SIGHUP, SIGTERM};

// Any thread may take the signal; a lock-free atomic is safe in a handler.
std::atomic<bool> g_received{false};
static_assert(std::atomic<bool>::is_always_lock_free);
bool g_installed = false;
std::array<struct sigaction, kQuitSignals.size()> g_before{};

void OnQuitSignal(int) { g_received = true; }

}  // namespace

void QuitSignals::Install() {
    if (g_installed) return;
    g_installed = true;
    g_received = false;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // A sleep or read cut short by the signal carries on.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kQuitSignals.size(); ++i) sigaction(kQuitSignals[i], &action, &g_before[i]);
}

void QuitSignals::Restore() {
    if (!g_installed) return;
    g_installed = false;
    for (size_t i = 0; i < kQuitSignals.size(); ++i) sigaction(kQuitSignals[i], &g_before[i], nullptr);
}

bool QuitSignals::Received() { return g_received; }

}  // namespace engine

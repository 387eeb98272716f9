#pragma once
// InternetReachability: what the device reports for its internet
// connection. The desktop stand-in answers "local area network" when the
// machine has a default route and "not reachable" when it has none: a read
// of the kernel's route tables, no network traffic, cheap enough for the
// main thread. Tests put in their own.

#include <memory>

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class InternetReachability {
public:
    virtual ~InternetReachability() = default;
    virtual NetworkReachability Read() = 0;

    static NetworkReachability Current();
    // Replaces the source (nullptr puts the desktop one back, as a fresh
    // engine world does).
    static void SetCurrent(std::shared_ptr<InternetReachability> source);
};

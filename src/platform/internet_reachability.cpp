/*
 * Current asks whichever source sits in one replaceable slot. The desktop source reads the tables
 * afresh on each call, so a route change shows at the next read. A default route means packets
 * have somewhere to go, not that a remote host answers.
 */
#include "platform/internet_reachability.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/service_slot.h"

namespace {

// /proc/net/route: a line whose destination is 00000000 on an interface that
// is up. /proc/net/ipv6_route: destination all zeros with prefix length 00
// on an interface other than loopback.
bool HasDefaultRoute() {
    std::ifstream v4("/proc/net/route");
    std::string line;
    std::getline(v4, line);  // header
    while (std::getline(v4, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway;
        unsigned flags = 0;
        // Flags are hexadecimal: 0003 has the lowest bit set and passes, 0002 does not. A line too
        // short to parse fails the extraction and is skipped.
        if (fields >> iface >> destination >> gateway >> std::hex >> flags && destination == "00000000" &&
            (flags & 0x1u))
            return true;
    }
    std::ifstream v6("/proc/net/ipv6_route");
    while (std::getline(v6, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, skip, iface;
        fields >> destination >> prefix;
        // Two fields are read above and seven skipped here, which leaves the interface name as the
        // tenth. A short line leaves iface empty and is rejected below.
        for (int i = 0; i < 7 && fields >> skip; ++i) {
        }
        fields >> iface;
        if (destination == std::string(32, '0') && prefix == "00" && !iface.empty() && iface != "lo") return true;
    }
    return false;
}

class DesktopReachability : public InternetReachability {
public:
    NetworkReachability Read() override {
        // Without the kernel's tables (not Linux) the desktop counts as online.
        std::error_code error;
        // The error_code overload does not throw; a failed check yields false and so also counts
        // as online.
        if (!std::filesystem::exists("/proc/net/route", error)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        return HasDefaultRoute() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                 : NetworkReachability::NotReachable;
    }
};

std::shared_ptr<InternetReachability>& Slot() {
    return platform_detail::ServiceSlot<InternetReachability, DesktopReachability>();
}

}  // namespace

NetworkReachability InternetReachability::Current() { return Slot()->Read(); }

void InternetReachability::SetCurrent(std::shared_ptr<InternetReachability> source) {
    Slot() = source ? std::move(source) : std::make_shared<DesktopReachability>();
}

#pragma once
// The analytics front with its service side, ready from the start, over a
// desktop analytics stand-in whose names tests read back. Install after the
// fixture's world reset, before the code under test sends.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "platform/desktop_analytics_service.h"

namespace testsupport {

class AnalyticsProbe {
public:
    // On `host` when given (a scene's kept object), else on an object of its own.
    void Install(engine::GameObject* host = nullptr);

    // The names the analytics service received, in order.
    std::vector<std::string> Sent() const;
    DesktopAnalyticsService& Service() const { return *service_; }

private:
    std::shared_ptr<DesktopAnalyticsService> service_;
};

}  // namespace testsupport

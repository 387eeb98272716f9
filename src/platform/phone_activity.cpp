/*
 * Answers activity methods called by name with fixed desktop results; a name a call does not know
 * comes back as a failed Result that carries it. The activity in use sits in one slot, which
 * Current reads and SetCurrent replaces.
 */
#include "platform/phone_activity.h"

#include "platform/service_slot.h"

namespace {

class DesktopActivity : public PhoneActivity {
public:
    engine::Result<bool> CallBool(std::string_view method) override {
        if (method == "IsCompileInstallReferrer") return false;
        return engine::Fail("the desktop activity has no method " + std::string(method));
    }
    engine::Result<std::string> CallString(std::string_view method) override {
        return engine::Fail("the desktop activity has no method " + std::string(method));
    }
    engine::Result<void> Call(std::string_view method) override {
        if (method == "StartLocalService") return {};
        return engine::Fail("the desktop activity has no method " + std::string(method));
    }
};

std::shared_ptr<PhoneActivity>& Slot() { return platform_detail::ServiceSlot<PhoneActivity, DesktopActivity>(); }

}  // namespace

// The slot keeps ownership, so fetch the pointer again after SetCurrent or a world reset.
PhoneActivity* PhoneActivity::Current() { return Slot().get(); }

void PhoneActivity::SetCurrent(std::shared_ptr<PhoneActivity> activity) { Slot() = std::move(activity); }

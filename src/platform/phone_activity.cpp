#include "platform/phone_activity.h"

#include "engine/core/world.h"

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

std::shared_ptr<PhoneActivity>& Slot() {
    static std::shared_ptr<PhoneActivity> current = std::make_shared<DesktopActivity>();
    static const bool hooked =
        (engine::World::AddResetHook([] { current = std::make_shared<DesktopActivity>(); }), true);
    (void)hooked;
    return current;
}

}  // namespace

PhoneActivity* PhoneActivity::Current() { return Slot().get(); }

void PhoneActivity::SetCurrent(std::shared_ptr<PhoneActivity> activity) { Slot() = std::move(activity); }

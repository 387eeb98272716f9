#include "platform/social_sdk.h"

#include "engine/core/world.h"
#include "platform/desktop_social_sdk.h"

namespace {

std::shared_ptr<SocialSdk>& Slot() {
    static std::shared_ptr<SocialSdk> current = std::make_shared<DesktopSocialSdk>();
    static const bool hooked =
        (engine::World::AddResetHook([] { current = std::make_shared<DesktopSocialSdk>(); }), true);
    (void)hooked;
    return current;
}

}  // namespace

std::shared_ptr<SocialSdk> SocialSdk::Current() { return Slot(); }

void SocialSdk::SetCurrent(std::shared_ptr<SocialSdk> sdk) { Slot() = std::move(sdk); }

/*
 * Reads and replaces the SDK through one slot; Current shares ownership, so a replaced SDK lives
 * while callers hold it.
 */
#include "platform/social_sdk.h"

#include "platform/desktop_social_sdk.h"
#include "platform/service_slot.h"

namespace {

std::shared_ptr<SocialSdk>& Slot() { return platform_detail::ServiceSlot<SocialSdk, DesktopSocialSdk>(); }

}  // namespace

std::shared_ptr<SocialSdk> SocialSdk::Current() { return Slot(); }

void SocialSdk::SetCurrent(std::shared_ptr<SocialSdk> sdk) { Slot() = std::move(sdk); }

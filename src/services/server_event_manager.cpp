/*
 * Passes a name through RemoveSpaces once and sends the result to whichever of the two sinks has
 * an instance, so one missing sink does not stop the other.
 */
#include "services/server_event_manager.h"

#include "services/analysis_event_manager.h"
#include "services/fb_sdk_instance.h"
#include "services/fire_base_controller.h"

void ServerEventManager::Awake() {
    if (!instance_) instance_ = this;
}

void ServerEventManager::SendEvent(std::string_view name) const {
    const std::string clean = RemoveSpaces(name);
    if (FireBaseController* analytics = FireBaseController::GetInstance()) analytics->SendEvent(clean);
    if (FBSdkInstance* social = FBSdkInstance::GetInstance()) social->SendEvent(clean);
}

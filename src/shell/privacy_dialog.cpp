/*
 * Both ways to the policy page end in OpenPolicyUrl, which logs and returns unless IsPolicyUrl
 * accepts the address. Agreeing sets a mark in the user data and hides the notice.
 */
#include "shell/privacy_dialog.h"

#include "data/user_data_container.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "foundation/web_address.h"
#include "services/log_instance.h"

bool PrivacyDialog::IsPolicyUrl(const std::string& address) { return IsWebAddress(address, "https://"); }

void PrivacyDialog::OnClickPrivacy() { OpenPolicyUrl(privacyPolicyUrl); }

void PrivacyDialog::OpenPolicyUrl(const std::string& address) {
    if (!IsPolicyUrl(address)) {
        engine::Log::Warning("[PrivacyDialog] Refused to open the privacy policy \"" + address +
                             "\": privacy.policyUrl in settings.json must be an https address.");
        return;
    }
    engine::Application::OpenUrl(address);
}

void PrivacyDialog::OnClickAgree() {
    // Missing user data does not keep the player at the notice: only the mark is lost, and the
    // object is hidden all the same.
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_agreePrivacyMark = true;
    else engine::Log::Warning("[PrivacyDialog] No user data to record the consent in; it is asked again next time.");
    GetGameObject()->SetActive(false);
    LogInstance::Log("PrivacyDialog::OnClickAgree() ", 1);
}

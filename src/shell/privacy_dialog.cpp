#include "shell/privacy_dialog.h"

#include "data/user_data_container.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "services/log_instance.h"

bool PrivacyDialog::IsPolicyUrl(const std::string& address) {
    static constexpr std::string_view kScheme = "https://";
    if (address.rfind(kScheme, 0) != 0) return false;
    std::string_view rest = std::string_view(address).substr(kScheme.size());
    if (rest.empty() || rest[0] == '/' || rest[0] == ':' || rest[0] == '@') return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\\') return false;
    return true;
}

void PrivacyDialog::OnClickPrivacy() {
    if (!IsPolicyUrl(privacyPolicyUrl)) {
        engine::Log::Warning("[PrivacyDialog] Refused to open the privacy policy \"" + privacyPolicyUrl +
                             "\": set privacyPolicyUrl to an https address.");
        return;
    }
    engine::Application::OpenUrl(privacyPolicyUrl);
}

void PrivacyDialog::OnClickAgree() {
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_agreePrivacyMark = true;
    else engine::Log::Warning("[PrivacyDialog] No user data to record the consent in; it is asked again next time.");
    GetGameObject()->SetActive(false);
    LogInstance::Log("PrivacyDialog::OnClickAgree() ", 1);
}

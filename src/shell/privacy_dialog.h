#pragma once
// PrivacyDialog: the privacy notice on the hub's m_privacyDialog. Its link
// button opens the configured policy address in the system browser; its
// agree button records the player's consent and closes the notice.

#include <string>

#include "engine/core/component.h"

class PrivacyDialog : public engine::Component {
    ENGINE_COMPONENT(PrivacyDialog)

public:
    // Only https addresses with a host are opened; anything else is refused
    // with a log line, so a bad setting can never start another program.
    void OnClickPrivacy();
    void OnClickAgree();
    static bool IsPolicyUrl(const std::string& address);
    // The one opener of the policy address (the settings popup's link too).
    static void OpenPolicyUrl(const std::string& address);

    // From the game's settings file, set when the scene is built.
    std::string privacyPolicyUrl;

protected:
    bool WantsUpdates() const override { return false; }
};

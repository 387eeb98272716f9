/*
 * Checks the address on each click and passes it to the platform only if it is accepted.
 */
#include "ui/open_link_button.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "ui/button_listener.h"

namespace Qev {

bool OpenLinkButton::IsOpenableUrl(const std::string& address) {
    std::string rest;
    if (address.rfind("https://", 0) == 0) rest = address.substr(8);
    else if (address.rfind("http://", 0) == 0) rest = address.substr(7);
    else return false;
    if (rest.empty() || rest[0] == '/') return false;
    // Unsigned, because a signed char would make non-ASCII bytes negative and the test would
    // refuse them.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void OpenLinkButton::Start() {
    AddClickListener(this, "[OpenLinkButton]", [](OpenLinkButton& self) { self.OnClick(); });
}

void OpenLinkButton::OnClick() {
    if (!IsOpenableUrl(url)) {
        engine::Log::Warning("[OpenLinkButton] Refused to open \"" + url + "\" on " + GetGameObject()->Name() +
                             ": only http and https addresses are opened.");
        return;
    }
    engine::Application::OpenUrl(url);
}

}  // namespace Qev

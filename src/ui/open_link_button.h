#pragma once
// Qev::OpenLinkButton: opens the web address in url whenever the button on
// its object is clicked (the listener is added when it first starts). Only
// http and https addresses are handed to the platform's opener, which runs
// without a shell.

#include <string>

#include "engine/core/component.h"

namespace Qev {

class OpenLinkButton : public engine::Component {
    ENGINE_COMPONENT(OpenLinkButton)

    std::string url;

    // True for an http or https address with something after the scheme
    // and no blanks or control characters.
    static bool IsOpenableUrl(const std::string& address);

protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnClick();
};

}  // namespace Qev

// Link buttons hand only http and https addresses to the platform's opener.

#include "engine/app/application.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_fixture.h"
#include "ui/open_link_button.h"

using engine::LogLevel;

namespace {

// Taps one link button with a range of addresses and checks which of them reach the application's
// opener. Both the last opened address and the log are kept between taps, so they are cleared
// before each one.
class OpenLinkButtonTest : public pointertest::PointerTest {
protected:
    void TearDown() override {
        engine::Application::Reset();
        PointerTest::TearDown();
    }
};

TEST_F(OpenLinkButtonTest, ClickOpensOnlyHttpAndHttpsAddresses) {
    engine::GameObject* go = Box(Root(), "privacy", {300, 500}, {100, 60});
    go->AddComponent<engine::Button>();
    auto* link = go->AddComponent<Qev::OpenLinkButton>();
    Frame();
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme must be lower case, something must follow it, and a space or line break anywhere
    // refuses the whole address.
    for (Case c : {Case{"https://example.org/privacy?lang=en", true}, Case{"http://example.org", true},
                   Case{"mailto:team@example.org", false}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"https://", false},
                   Case{"https://example.org/a b", false}, Case{"https://example.org/\n--x", false},
                   Case{"HTTPS://example.org", false}, Case{"", false}}) {
        engine::Application::Reset();
        log_.Clear();
        link->url = c.url;
        // The centre of the 100 x 60 box placed at (300, 500).
        Tap({350, 530});
        SCOPED_TRACE(c.url);
        // After the reset, an empty string means that nothing was opened.
        EXPECT_EQ(engine::Application::LastOpenedUrl(), c.opened ? c.url : "");
        EXPECT_EQ(log_.Has(LogLevel::Warning, "[OpenLinkButton] Refused to open"), !c.opened);
    }
}

}  // namespace

// The privacy notice: the policy link opens https addresses only, and the
// agree button records the consent, closes the notice and logs it.

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "hub_fixture.h"
#include "shell/privacy_dialog.h"

using namespace hubtest;
using engine::LogLevel;

namespace {

// Drives the privacy notice from inside the hub fixture: SetUp builds the dialog, hangs it in the
// hub's slot and runs a frame before a test touches it. One test calls the link handler with a
// table of addresses and compares the application's last opened address with a marker. The other
// lets the hub show the notice, agrees, and reads the stored consent, the dialog's active state
// and the log.
class PrivacyDialogTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        hub_->m_privacyDialog = Dialog<PrivacyDialog>("privacy");
        privacy_ = On<PrivacyDialog>(hub_->m_privacyDialog);
        Step();
    }
    PrivacyDialog* privacy_ = nullptr;
};

TEST_F(PrivacyDialogTest, PolicyLinkOpensOnlyHttpsAddresses) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://dovikshome.example/privacy", true},
        {"https://dovikshome.example/privacy?lang=en#top", true},
        {"http://dovikshome.example/privacy", false},
        {"HTTPS://dovikshome.example/privacy", false},
        {"mailto:privacy@dovikshome.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///privacy", false},
        {"https://dovikshome.example/a b", false},
        {"https://dovikshome.example/\n--help", false},
        {"https://dovikshome.example/\"; rm -rf ~", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A refusal is seen as this marker still standing; without it, the address left by the row
        // before would be compared.
        engine::Application::OpenUrl("https://before.example/");
        // Cleared so that a warning from an earlier refused row cannot count for this one.
        log_.Clear();
        privacy_->privacyPolicyUrl = c.url;
        privacy_->OnClickPrivacy();
        EXPECT_EQ(engine::Application::LastOpenedUrl(), c.opens ? c.url : "https://before.example/");
        EXPECT_EQ(log_.Has(LogLevel::Warning, "[PrivacyDialog] Refused to open the privacy policy"), !c.opens);
    }
}

TEST_F(PrivacyDialogTest, HubShowsItAndAgreeRecordsTheConsentAndCloses) {
    hub_->ShowPrivacyDialog();
    EXPECT_TRUE(hub_->m_privacyDialog->ActiveSelf());
    privacy_->OnClickAgree();
    EXPECT_TRUE(user_->m_agreePrivacyMark);
    EXPECT_FALSE(hub_->m_privacyDialog->ActiveSelf());
    EXPECT_TRUE(Logged("PrivacyDialog::OnClickAgree() "));
}

}  // namespace

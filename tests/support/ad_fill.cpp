#include "support/ad_fill.h"

#include "platform/admob_sdk.h"
#include "platform/topon_sdk.h"

namespace testsupport {

namespace {

void ForBoth(const AdScript& script) {
    AdmobSdk::Current()->Scripts().SetDefault(script);
    TopOnSdk::Current()->Scripts().SetDefault(script);
}

}  // namespace

void NoAdFill() {
    AdScript script;
    script.load = AdLoadOutcome::Fails;
    // Failures also answer after 0.05 seconds.
    script.answerSeconds = 0.05;
    ForBoth(script);
}

void QuickAdFill(double seconds) {
    AdScript script;
    script.answerSeconds = seconds;
    ForBoth(script);
}

}  // namespace testsupport

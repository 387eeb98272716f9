#pragma once
// Scripts both stand-in ad networks for the tests of this world.

namespace testsupport {

// No network has an ad: every load fails. Whole-game tests start so, as a
// player whom no network serves, unless they want ads on screen.
void NoAdFill();
// Every load answers in `seconds` (the networks' own default is slower).
void QuickAdFill(double seconds = 0.05);

}  // namespace testsupport

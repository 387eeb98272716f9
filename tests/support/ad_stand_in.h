#pragma once
// The stand-in ad layer of a dialog test: the shipped ad ids with a
// presenter the test drives, then an ad manager on networks that fill
// quickly or not at all. The fixture holds a DrivenServices, so the
// networks answer on exact frames.

#include <memory>

#include "ads/ads_manager.h"
#include "support/fake_presenter.h"

namespace testsupport {

// The shipped ad ids, and a hand-driven presenter made the current one.
std::shared_ptr<FakePresenter> UseFakeAdPresenter();
// Scripts both networks (quick fill, or none) and adds an ad manager with
// no show limit; the caller steps until it has what it waits for.
AdsManager* StartAdsManager(bool filled);

}  // namespace testsupport

/*
 * Runs one ad at a time from Present to Close, with a per-frame Tick counting down in between.
 * Reaching zero reports the ad as watched but leaves the panel up; only closing it ends the
 * presentation. The callbacks are held here and given up on closing, so none fires twice for one
 * ad.
 */
#include "platform/ad_panel_presenter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

using namespace engine;

AdPanelPresenter::AdPanelPresenter() {
    // The hook captures this presenter, so the destructor has to remove it.
    hook_ = World::AddPhaseHook(FramePhase::Input, [this] { Tick(); });
}

AdPanelPresenter::~AdPanelPresenter() {
    World::RemovePhaseHook(hook_);
    // The close button calls back into this presenter; it must not outlive it.
    panel_.Destroy();
    banner_.Destroy();
}

bool AdPanelPresenter::Present(const AdPresentation& presentation, AdPresentationCallbacks callbacks) {
    if (IsPresenting()) {
        Log::Warning("Ad panel: an ad is already on screen; \"" + presentation.unitId + "\" is not shown.");
        return false;
    }
    if (!panel_.Built()) panel_.Build([this] { Close(); });
    callbacks_ = std::move(callbacks);
    presenting_ = true;
    watched_ = false;
    // Zero, negative, infinite or NaN lengths become 0: the panel opens in its finished state and
    // the next Tick reports the ad as watched, unless it is closed first.
    total_ = std::isfinite(presentation.seconds) && presentation.seconds > 0 ? presentation.seconds : 0;
    remaining_ = total_;
    panel_.Show(presentation);
    panel_.SetRemaining(remaining_, total_);
    return true;
}

bool AdPanelPresenter::IsPresenting() const { return presenting_ && panel_.Built(); }

void AdPanelPresenter::Tick() {
    if (!presenting_) return;
    if (!panel_.Built()) {
        // The world was reset under it: nothing is on screen to finish.
        presenting_ = false;
        // Dropped without being called: neither onWatched nor onClosed fires here.
        callbacks_ = {};
        return;
    }
    if (Input::GetKeyDown(Key::Escape)) {
        Input::ConsumeKeyDown(Key::Escape);
        // Closing before the countdown ends calls onClosed alone, as Close drops onWatched.
        Close();
        return;
    }
    if (watched_) return;
    remaining_ = std::max(0.0f, remaining_ - Time::UnscaledDeltaTime());
    panel_.SetRemaining(remaining_, total_);
    if (remaining_ > 0) return;
    watched_ = true;
    if (callbacks_.onWatched) {
        // Moved to a local first, since the callback may close this ad or present another and so
        // replace callbacks_ while it runs.
        auto onWatched = std::move(callbacks_.onWatched);
        onWatched();
    }
}

void AdPanelPresenter::Close() {
    if (!presenting_) return;
    // Cleared before onClosed runs; otherwise a Present from inside that callback would be turned
    // down.
    presenting_ = false;
    panel_.Hide();
    // Taken out first: the callback may well present the next ad.
    auto onClosed = std::move(callbacks_.onClosed);
    callbacks_ = {};
    if (onClosed) onClosed();
}

void AdPanelPresenter::ShowBanner(const std::string& network, const std::string& unitId) {
    (void)unitId;
    banner_.Show(network);
}

void AdPanelPresenter::HideBanner() { banner_.Hide(); }

bool AdPanelPresenter::IsBannerVisible() const { return banner_.Visible(); }

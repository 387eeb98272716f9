#include "rewards/reward_video_wait.h"

#include "ads/ads_manager.h"

bool RewardVideoWait::Paid() {
    if (state_ == State::None) return false;
    state_ = State::None;
    return true;
}

bool RewardVideoWait::EndedUnpaid() {
    if (state_ != State::Showing) return false;
    // The ad manager keeps its fade screen up from the show until it has
    // handed out the reward or seen the close, in the same step.
    AdsManager* ads = AdsManager::GetInstance();
    if (ads && ads->m_isFadeScreenShow) return false;
    state_ = State::ClosedUnpaid;
    return true;
}

#pragma once
// RewardVideoWait: follows the rewarded video a dialog started for a pick,
// from its show to its reward. A video closed before its reward sends the
// dialog nothing, so a dialog that locked its controls for the video asks
// this each frame and frees them once the ad is off the screen unpaid. A
// reward with no pick waiting for it is not this dialog's to pay.

class RewardVideoWait {
public:
    void Started() { state_ = State::Showing; }
    void Reset() { state_ = State::None; }
    // Takes the reward for the pick; false when no pick awaits one. A reward
    // may still come after the close.
    bool Paid();

    // True once, in the first frame after the show in which the ad is off
    // the screen and no reward came for it.
    bool EndedUnpaid();

private:
    enum class State { None, Showing, ClosedUnpaid };
    State state_ = State::None;
};

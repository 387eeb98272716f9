#pragma once
// ContnyEffectDialog: the praise for a run of correct words, a popup
// registered as "contny". Each showing sets the grade picture of the streak
// (Good at two words up to Outstanding at seven), counts the grade in the
// saved praise counters and leaves again a second later. Past seven the
// streak starts over at one.

#include "engine/ui/image.h"
#include "ui/popup.h"

class ContnyEffectDialog : public Qev::Popup {
    ENGINE_COMPONENT(ContnyEffectDialog)

public:
    static constexpr float kShowSeconds = 1.0f;

    // Sets the grade, then hides the popup kShowSeconds after the latest praise.
    void LoadData();
    void StartEffect();
    // Hides the popup as cancelled; nothing when it is not showing.
    void HideEffect();
    int OpenCount() const { return openCount_; }

private:
    int openCount_ = 0;
};

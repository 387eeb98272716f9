/*
 * Tap handlers for the guide's three steps: each first asks TakeStep for its zero-based index and
 * does nothing when refused, then records the step and moves the guide on.
 */
#include "guide/user_guide_chat_dialog.h"

#include "data/user_data_container.h"

void UserGuideChatDialog::OnClickStep_One() {
    if (!TakeStep(0)) return;
    m_curStep = 1;
    UserDataContainer* user = UserDataContainer::Instance();
    if (user && user->m_levelStart_2) {
        // Cleared here, so this branch runs once per set flag.
        user->m_levelStart_2 = false;
        user->m_showGuideMark = false;  // stored with the next save
        HideGuide();
        return;
    }
    StartGuide();
}

void UserGuideChatDialog::OnClickStep_Two() {
    if (!TakeStep(1)) return;
    m_curStep = 2;
    HideHand(1);
    WaitThenResume(kWaitSeconds);
}

void UserGuideChatDialog::OnClickStep_Three() {
    if (!TakeStep(2)) return;
    HideGuide();
    m_curStep = 3;
}

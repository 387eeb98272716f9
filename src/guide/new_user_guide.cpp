#include "guide/new_user_guide.h"

void NewUserGuide::OpenDialog() {
    GetGameObject()->SetActive(true);
    m_stepNum = 1;
}

void NewUserGuide::CloseNewUserGuide() {
    m_stepNum = -1;
    if (m_tipObj) m_tipObj->SetActive(false);
    GetGameObject()->SetActive(false);
}

void NewUserGuide::SetGuideEff(bool on) {
    if (m_tipObj) m_tipObj->SetActive(on);
    if (m_lineObj) m_lineObj->SetActive(on);
}

#include "guide/home_story.h"

#include "ads/ad_show_facade.h"
#include "screens/level_complete_popup.h"
#include "screens/not_enough_star_dialog.h"
#include "screens/ui_controller.h"
#include "ui/screen_manager.h"

void HomeStory::ShowHomeScene(bool bg, bool door, bool window, bool picture, bool firetable, bool fire, bool carpet,
                              bool desk, bool seat, bool lamp, bool person) {
    m_marks = {bg, door, window, picture, firetable, fire, carpet, desk, seat, lamp, person};
    ShowDialog();
}

void HomeStory::OnClickBtnNext() {
    CloseDialog();
    // A popup that is not showing plays as the main screen's button does.
    if (Lumora::LevelCompletePopup* popup = Lumora::LevelCompletePopup::GetInstance()) {
        popup->OnPlayNextClicked();
        return;
    }
    if (UIController* ui = UIController::Instance()) ui->OnMainScreenPlayClicked();
}

void HomeStory::OnClickBtnBack() {
    if (Lumora::LevelCompletePopup* popup = Lumora::LevelCompletePopup::GetInstance()) popup->OnBackClicked();
    CloseDialog();
    if (Qev::ScreenManager::Exists()) Qev::ScreenManager::Instance()->Home();
    AdShowFacade::GetInstance()->ShowInterstitial(AdPlacement::ATD_NONE);
}

void HomeStory::ShowNotEnoughStarDialog(int missingStars) {
    if (auto* notice = m_notEnoughStarDialog ? m_notEnoughStarDialog->GetComponent<NotEnoughStarDialog>() : nullptr)
        notice->OpenDialog(missingStars);
}

void HomeStory::HideDialog() { CloseDialog(); }

void HomeStory::ControlFyingSnow(bool on) {
    if (m_snowObj) m_snowObj->SetActive(on);
}
